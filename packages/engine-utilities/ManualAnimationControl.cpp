#include "engine-utilities/ManualAnimationControl.h"

#include <algorithm>
#include <stdexcept>

#include "engine/Scene/GameObject.h"

namespace Quorvel::Utilities {

ManualAnimationControl::ManualAnimationControl(Engine::Animator& animator,
                                               std::shared_ptr<const Engine::AnimationClip> clip)
    : _clipLength(clip ? clip->Length() : 0.0f) {
    if (!clip) {
        throw std::invalid_argument("ManualAnimationControl needs a clip");
    }
    _graph = std::make_unique<Graph>(Graph{animator.weak_from_this(), std::move(clip)});
}

void ManualAnimationControl::Sample(float progress) {
    auto output = _graph ? _graph->output.lock() : nullptr;
    if (!output || output->IsDestroyed() || !output->HasGameObject()) {
        return;
    }
    // NaN becomes 0, like a progress below the start.
    const float clamped = progress > 0.0f ? std::min(progress, 1.0f) : 0.0f;
    _graph->time = clamped * _clipLength;
    _graph->playable->Evaluate(output->GetGameObject(), _graph->time);
}

void ManualAnimationControl::Dispose() {
    _graph.reset();
}

}  // namespace Quorvel::Utilities
