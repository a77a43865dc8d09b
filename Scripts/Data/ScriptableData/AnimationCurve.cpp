/*
 * Sorts the keys once at construction so that Evaluate can find the segment around a time by
 * binary search. Times outside the keys are answered first, and the rest are blended from two
 * neighbours.
 */
#include "Data/ScriptableData/AnimationCurve.h"

#include <algorithm>
#include <cmath>

namespace Quorvel::Data::ScriptableData {

AnimationCurve::AnimationCurve(std::vector<Keyframe> keys) : keys_(std::move(keys)) {
    std::stable_sort(keys_.begin(), keys_.end(),
                     [](const Keyframe& a, const Keyframe& b) { return a.Time < b.Time; });
}

float AnimationCurve::Evaluate(float time) const {
    if (keys_.empty()) {
        return 0.0f;
    }
    if (!(time > keys_.front().Time)) {  // also NaN
        return keys_.front().Value;
    }
    if (time >= keys_.back().Time) {
        return keys_.back().Value;
    }
    // First key later than `time`; it exists and is not the first one.
    auto next = std::upper_bound(keys_.begin(), keys_.end(), time,
                                 [](float t, const Keyframe& key) { return t < key.Time; });
    const Keyframe& k1 = *next;
    const Keyframe& k0 = *(next - 1);
    const float span = k1.Time - k0.Time;
    // Tested before blending, since an infinite slope times a zero weight would give NaN.
    if (!std::isfinite(k0.OutTangent) || !std::isfinite(k1.InTangent)) {
        return k0.Value;
    }
    const float s = (time - k0.Time) / span;
    const float s2 = s * s;
    const float s3 = s2 * s;
    const float h00 = 2.0f * s3 - 3.0f * s2 + 1.0f;
    const float h10 = s3 - 2.0f * s2 + s;
    const float h01 = -2.0f * s3 + 3.0f * s2;
    const float h11 = s3 - s2;
    // Slopes are per unit of time while s runs from 0 to 1, hence the factor span. Keys (0, 0) and
    // (2, 10) with flat tangents give 5 at time 1.
    return h00 * k0.Value + h10 * span * k0.OutTangent + h01 * k1.Value + h11 * span * k1.InTangent;
}

}  // namespace Quorvel::Data::ScriptableData
