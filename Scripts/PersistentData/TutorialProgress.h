#pragma once

#include <vector>

#include "PersistentData/TutorialStepId.h"
#include "persistent-data/IPersistentData.h"

namespace Quorvel::Tutorial {

// The record of the "TutorialProgress" container: the first pages of the sequences
// already shown, in the order they were passed.
struct TutorialProgress : Quorvel::PersistentData::PersistentRecord<TutorialProgress> {
    std::vector<TutorialStepId> PassedSteps;

    TutorialProgress() = default;
    explicit TutorialProgress(std::vector<TutorialStepId> passedSteps)
        : PassedSteps(std::move(passedSteps)) {}

    static void DescribeFields(Quorvel::PersistentData::Converters::FieldList<TutorialProgress>& fields) {
        fields.Add("PassedSteps", &TutorialProgress::PassedSteps);
    }
};

}  // namespace Quorvel::Tutorial
