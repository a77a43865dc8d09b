#pragma once

#include <functional>

namespace Quorvel::GlobeInput {

// A one-shot expectation an interaction state arms on entry and drops on exit. Arming over a
// pending expectation fails the pending one first. Either callback may be empty.
template <class TConstraint, class TResult>
class IInput {
public:
    using PassCallback = std::function<void(const TResult&)>;
    using FailCallback = std::function<void()>;

    virtual ~IInput() = default;
    virtual void ExpectInput(TConstraint constraint, PassCallback onPassed, FailCallback onFailed) = 0;
    // Forgets the expectation; no callback runs.
    virtual void DropExpectation() = 0;
};

}  // namespace Quorvel::GlobeInput
