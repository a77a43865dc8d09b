#pragma once

#include <vector>

namespace Quorvel::Data::ScriptableData {

struct Keyframe {
    float Time = 0.0f;
    float Value = 0.0f;
    float InTangent = 0.0f;   // slope arriving at the key
    float OutTangent = 0.0f;  // slope leaving the key
};

// A curve through keyframes: cubic Hermite between neighbouring keys with their tangents, constant
// before the first key and after the last. An infinite tangent makes the segment a step that holds
// the earlier key's value. An empty curve is 0 everywhere.
class AnimationCurve {
public:
    AnimationCurve() = default;
    // Keys are ordered by time; keys with equal times keep their given order.
    explicit AnimationCurve(std::vector<Keyframe> keys);

    const std::vector<Keyframe>& Keys() const { return keys_; }
    float Evaluate(float time) const;

private:
    std::vector<Keyframe> keys_;
};

}  // namespace Quorvel::Data::ScriptableData
