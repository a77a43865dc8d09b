#pragma once

#include "Data/ScriptableData/AnimationCurve.h"

namespace Quorvel::Data::ScriptableData {

// One authored curve (scale, fade, ascension, rotation) that its users evaluate.
class CurveScriptable {
public:
    explicit CurveScriptable(AnimationCurve curve = {}) : curve_(std::move(curve)) {}

    const AnimationCurve& Curve() const { return curve_; }

private:
    AnimationCurve curve_;
};

}  // namespace Quorvel::Data::ScriptableData
