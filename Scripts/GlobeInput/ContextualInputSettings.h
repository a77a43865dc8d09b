#pragma once

#include <vector>

#include "GlobeInput/IContextualInputSettings.h"

namespace Quorvel::GlobeInput {

struct ConstraintMaskPair {
    ExpectedPositionConstraint Constraint = ExpectedPositionConstraint::Nowhere;
    int Layer = 0;  // layer mask
};

// The authored cast settings of the game scene.
class ContextualInputSettings final : public IContextualInputSettings {
public:
    ContextualInputSettings(int clickableMask, float sphereCastRadius,
                            std::vector<ConstraintMaskPair> mapping)
        : clickableMask_(clickableMask), sphereCastRadius_(sphereCastRadius), mapping_(std::move(mapping)) {}

    float SphereCastRadius() const override { return sphereCastRadius_; }
    // AnyPhysicalObject: every clickable layer; Nowhere: none; otherwise the layers of every
    // pair whose constraint bits all lie within the asked ones.
    int GetMaskForConstraint(ExpectedPositionConstraint constraint) const override;

private:
    int clickableMask_;
    float sphereCastRadius_;
    std::vector<ConstraintMaskPair> mapping_;
};

}  // namespace Quorvel::GlobeInput
