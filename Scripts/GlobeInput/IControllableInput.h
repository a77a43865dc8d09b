#pragma once

namespace Quorvel::GlobeInput {

// Resolves the pending expectation from outside.
template <class TSignal>
class IControllableInput {
public:
    virtual ~IControllableInput() = default;
    virtual void Fail() = 0;
    virtual void Pass(const TSignal& signal) = 0;
};

}  // namespace Quorvel::GlobeInput
