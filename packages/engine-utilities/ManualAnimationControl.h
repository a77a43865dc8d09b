#pragma once

#include <memory>

#include "engine/Animation/AnimationClip.h"
#include "engine/Animation/Animator.h"
#include "reactive/IDisposable.h"

namespace Quorvel::Utilities {

// Plays one clip on an animated object only when told to: Sample(progress) shows the pose
// at that fraction of the clip (clamped to [0, 1]) in this very frame.
class ManualAnimationControl final : public Quor::Reactive::IDisposable {
public:
    ManualAnimationControl(Engine::Animator& animator, std::shared_ptr<const Engine::AnimationClip> clip);
    ManualAnimationControl(const ManualAnimationControl&) = delete;
    ManualAnimationControl& operator=(const ManualAnimationControl&) = delete;

    void Sample(float progress);
    // Destroys the graph; later samples do nothing.
    void Dispose() override;

    float ClipLength() const { return clipLength_; }

private:
    // The private graph: the animated object and the clip that drives it.
    struct Graph {
        std::weak_ptr<Engine::Component> output;
        std::shared_ptr<const Engine::AnimationClip> playable;
        float time = 0.0f;
    };
    std::unique_ptr<Graph> graph_;
    float clipLength_;
};

}  // namespace Quorvel::Utilities
