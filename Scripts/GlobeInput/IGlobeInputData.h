#pragma once

#include "GlobeInput/ExpectedPositionConstraint.h"

namespace Quorvel::GlobeInput {

// The data of a globe expectation: at least what a press may hit.
class IGlobeInputData {
public:
    virtual ~IGlobeInputData() = default;
    virtual ExpectedPositionConstraint PositionConstraint() const = 0;
};

// A bare constraint as expectation data; converts both ways, so callers pass the constraint.
class PositionConstraintData final : public IGlobeInputData {
public:
    PositionConstraintData(ExpectedPositionConstraint constraint = ExpectedPositionConstraint::Nowhere)
        : constraint_(constraint) {}
    ExpectedPositionConstraint PositionConstraint() const override { return constraint_; }
    operator ExpectedPositionConstraint() const { return constraint_; }

private:
    ExpectedPositionConstraint constraint_;
};

}  // namespace Quorvel::GlobeInput
