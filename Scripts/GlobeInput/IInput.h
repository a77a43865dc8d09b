#pragma once

#include <functional>

namespace Quorvel::GlobeInput {

// A one-shot expectation: armed with the data it waits for and two callbacks (either may be
// empty); dropping it runs neither.
template <class TConstraint, class TResult>
class IInput {
public:
    using PassCallback = std::function<void(const TResult&)>;
    using FailCallback = std::function<void()>;

    virtual ~IInput() = default;
    virtual void ExpectInput(const TConstraint& constraint, PassCallback onPassed, FailCallback onFailed) = 0;
    virtual void DropExpectation() = 0;
};

// Resolves the pending expectation from outside.
template <class TSignal>
class IControllableInput {
public:
    virtual ~IControllableInput() = default;
    virtual void Fail() = 0;
    virtual void Pass(const TSignal& signal) = 0;
};

}  // namespace Quorvel::GlobeInput
