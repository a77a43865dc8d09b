#pragma once

#include <cstddef>
#include <vector>

#include "PersistentData/TutorialStepId.h"

namespace Quorvel::Tutorial {

// The pages of one tutorial sequence, in showing order.
class TutorialSequenceHolder {
public:
    TutorialSequenceHolder() = default;
    explicit TutorialSequenceHolder(std::vector<TutorialStepId> steps) : steps_(std::move(steps)) {}

    const std::vector<TutorialStepId>& Value() const { return steps_; }
    TutorialStepId operator[](std::size_t index) const { return steps_.at(index); }

private:
    std::vector<TutorialStepId> steps_;
};

}  // namespace Quorvel::Tutorial
