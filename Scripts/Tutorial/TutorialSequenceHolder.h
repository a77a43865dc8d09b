#pragma once

#include <cstddef>
#include <vector>

#include "PersistentData/TutorialStepId.h"

namespace Quorvel::Tutorial {

// The pages of one tutorial sequence, in showing order.
class TutorialSequenceHolder {
public:
    TutorialSequenceHolder() = default;
    explicit TutorialSequenceHolder(std::vector<TutorialStepId> steps) : _steps(std::move(steps)) {}

    const std::vector<TutorialStepId>& Value() const { return _steps; }
    TutorialStepId operator[](std::size_t index) const { return _steps.at(index); }

private:
    std::vector<TutorialStepId> _steps;
};

}  // namespace Quorvel::Tutorial
