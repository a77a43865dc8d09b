#pragma once

#include <functional>
#include <string>

namespace Quorvel::Engine {

class GameObject;

// An animation: a length in seconds and the pose it gives an object at a time.
class AnimationClip {
public:
    using Pose = std::function<void(GameObject& target, float time)>;

    AnimationClip(std::string name, float length, Pose pose)
        : name_(std::move(name)), length_(length), pose_(std::move(pose)) {}

    const std::string& Name() const { return name_; }
    float Length() const { return length_; }
    // Poses the object as the clip shows it at `time` seconds.
    void Evaluate(GameObject& target, float time) const {
        if (pose_) {
            pose_(target, time);
        }
    }

private:
    std::string name_;
    float length_;
    Pose pose_;
};

}  // namespace Quorvel::Engine
