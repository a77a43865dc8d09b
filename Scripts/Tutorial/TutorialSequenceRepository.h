#pragma once

#include <vector>

#include "Tutorial/TutorialSequenceHolder.h"
#include "data-management/IDataRepositoryReader.h"

namespace Quorvel::Tutorial {

// The authored tutorial sequences.
class TutorialSequenceRepository {
public:
    explicit TutorialSequenceRepository(std::vector<TutorialSequenceHolder> sequences)
        : sequences_(std::move(sequences)) {}

    // The sequences of the "Tutorial" table: each page names the page that follows it
    // ("Next", empty at the end); a page that no other page names as next starts a
    // sequence. Sequences keep the table order of their first pages. A page name that is
    // not a tutorial page is logged and ends its sequence; a loop is cut where it closes.
    static TutorialSequenceRepository FromDataTable(
        const Quor::DataManagement::IDataRepositoryReader& reader);

    // The pages of the first sequence whose first page is `firstElement`; empty when none.
    std::vector<TutorialStepId> GetSequenceByFirstElement(TutorialStepId firstElement) const;
    const std::vector<TutorialSequenceHolder>& Sequences() const { return sequences_; }

private:
    std::vector<TutorialSequenceHolder> sequences_;
};

}  // namespace Quorvel::Tutorial
