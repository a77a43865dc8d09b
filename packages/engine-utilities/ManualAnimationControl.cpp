/*
 * Poses an object from a clip on demand, with no playback of its own. The graph made in the
 * constructor serves each Sample until Dispose drops it.
 */
#include "engine-utilities/ManualAnimationControl.h"

#include <algorithm>
#include <stdexcept>

#include "engine/Scene/GameObject.h"

namespace Quorvel::Utilities {

ManualAnimationControl::ManualAnimationControl(Engine::Animator& animator,
                                               std::shared_ptr<const Engine::AnimationClip> clip)
    : clipLength_(clip ? clip->Length() : 0.0f) {
    if (!clip) {
        throw std::invalid_argument("ManualAnimationControl needs a clip");
    }
    // The weak reference does not keep the animator alive, which is why Sample has to lock and
    // check it.
    graph_ = std::make_unique<Graph>(Graph{animator.weak_from_this(), std::move(clip)});
}

void ManualAnimationControl::Sample(float progress) {
    auto output = graph_ ? graph_->output.lock() : nullptr;
    if (!output || output->IsDestroyed() || !output->HasGameObject()) {
        return;
    }
    // NaN becomes 0, like a progress below the start.
    const float clamped = progress > 0.0f ? std::min(progress, 1.0f) : 0.0f;
    graph_->time = clamped * clipLength_;
    graph_->playable->Evaluate(output->GetGameObject(), graph_->time);
}

void ManualAnimationControl::Dispose() {
    graph_.reset();
}

}  // namespace Quorvel::Utilities
