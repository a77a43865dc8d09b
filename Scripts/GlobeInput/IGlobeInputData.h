#pragma once

#include <functional>
#include <utility>

#include "GlobeInput/ExpectedPositionConstraint.h"
#include "GlobeInput/InputSignal.h"

namespace Quorvel::GlobeInput {

// The data of a globe expectation (PositionConstraintData, AttackInputData).
class IGlobeInputData {
public:
    virtual ~IGlobeInputData() = default;
    virtual ExpectedPositionConstraint PositionConstraint() const = 0;
};

// A bare constraint; converts both ways so callers pass the constraint itself.
class PositionConstraintData final : public IGlobeInputData {
public:
    PositionConstraintData(
        ExpectedPositionConstraint constraint = ExpectedPositionConstraint::Nowhere)  // NOLINT
        : constraint_(constraint) {}
    operator ExpectedPositionConstraint() const { return constraint_; }  // NOLINT
    ExpectedPositionConstraint PositionConstraint() const override { return constraint_; }

private:
    ExpectedPositionConstraint constraint_;
};

// A press-and-hold expectation: how long the hold lasts, how far it may wander (gesture
// distance units), what runs when the press begins on an object the predicate accepts and
// what runs when the hold is given up. Either action may be empty; an empty predicate
// accepts every object.
class AttackInputData final : public IGlobeInputData {
public:
    using StartCallback = std::function<void(const InputSignal&)>;
    using InterruptCallback = std::function<void()>;
    using Predicate = std::function<bool(const Engine::GameObject&)>;

    AttackInputData() = default;
    AttackInputData(ExpectedPositionConstraint constraint, float minimumSeconds, float distanceThreshold,
                    StartCallback startAction = {}, InterruptCallback interruptAction = {},
                    Predicate validationPredicate = {})
        : constraint_(constraint),
          minimumSeconds_(minimumSeconds),
          distanceThreshold_(distanceThreshold),
          startAction_(std::move(startAction)),
          interruptAction_(std::move(interruptAction)),
          validationPredicate_(std::move(validationPredicate)) {}

    ExpectedPositionConstraint PositionConstraint() const override { return constraint_; }
    float AttackMinimumSeconds() const { return minimumSeconds_; }
    float AttackDistanceThreshold() const { return distanceThreshold_; }
    const StartCallback& StartAction() const { return startAction_; }
    const InterruptCallback& InterruptAction() const { return interruptAction_; }
    const Predicate& ValidationPredicate() const { return validationPredicate_; }

private:
    ExpectedPositionConstraint constraint_ = ExpectedPositionConstraint::Nowhere;
    float minimumSeconds_ = 0.0f;
    float distanceThreshold_ = 0.0f;
    StartCallback startAction_;
    InterruptCallback interruptAction_;
    Predicate validationPredicate_;
};

}  // namespace Quorvel::GlobeInput
