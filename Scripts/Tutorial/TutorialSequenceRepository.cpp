/*
 * Turns the rows of the tutorial table into ordered chains of pages and finds a chain by its first
 * page. Loading takes two passes: the first collects the pages, their links and the set of pages
 * that are linked to; the second starts at each page outside that set and follows the links. The
 * second pass needs the complete set, since a later row may link to an earlier page.
 */
#include "Tutorial/TutorialSequenceRepository.h"

#include <algorithm>
#include <map>
#include <optional>
#include <set>

#include "PersistentData/TutorialStepId.h"
#include "data-management/Generated/Tables.h"
#include "logging/QuorLog.h"

namespace Quorvel::Tutorial {

using Quor::DataManagement::Generated::Tables;
using Utilities::Logging::QuorLog;

TutorialSequenceRepository TutorialSequenceRepository::FromDataTable(
    const Quor::DataManagement::IDataRepositoryReader& reader) {
    std::vector<TutorialStepId> pages;
    std::map<TutorialStepId, std::optional<TutorialStepId>> next;
    std::set<TutorialStepId> followers;
    for (const auto& instance : reader.GetInstances(Tables::TUTORIAL)) {
        const auto page = Quor::QuorUtilities::DataUtilities::EnumUtils::TryParse<TutorialStepId>(instance);
        if (!page) {
            QuorLog::Error("Tutorial table: unknown page " + instance);
            continue;
        }
        std::optional<TutorialStepId> following;
        const auto record = reader.Read(Tables::TUTORIAL, instance, Tables::Tutorial::Headers::NEXT);
        // A record without values and one whose first value is empty both mean that the page ends
        // its sequence, so neither is logged.
        if (!record.Values().empty() && !record.Values().front().empty()) {
            following = Quor::QuorUtilities::DataUtilities::EnumUtils::TryParse<TutorialStepId>(
                record.Values().front());
            if (!following) {
                QuorLog::Error("Tutorial table: unknown next page " + std::string(record.Values().front()) +
                               " of " + instance);
            }
        }
        // For rows that parse to the same page, the first one's link is kept and the page is
        // listed once.
        if (next.emplace(*page, following).second) {
            pages.push_back(*page);
        }
        if (following) {
            followers.insert(*following);
        }
    }

    std::vector<TutorialSequenceHolder> sequences;
    for (TutorialStepId first : pages) {
        // With A to B and B to C, the followers are B and C, so only A starts a sequence.
        if (followers.count(first) != 0) {
            continue;
        }
        std::vector<TutorialStepId> steps;
        std::set<TutorialStepId> seen;
        std::optional<TutorialStepId> current = first;
        // The insert fails on a page already visited, which ends the walk: A to B to C to B gives
        // A, B, C.
        while (current && seen.insert(*current).second) {
            steps.push_back(*current);
            // A linked page without a row of its own is still added, then ends the sequence.
            auto found = next.find(*current);
            current = found == next.end() ? std::nullopt : found->second;
        }
        sequences.emplace_back(std::move(steps));
    }
    return TutorialSequenceRepository(std::move(sequences));
}

std::vector<TutorialStepId> TutorialSequenceRepository::GetSequenceByFirstElement(
    TutorialStepId firstElement) const {
    auto found =
        std::find_if(sequences_.begin(), sequences_.end(), [&](const TutorialSequenceHolder& holder) {
            return !holder.Value().empty() && holder.Value().front() == firstElement;
        });
    return found == sequences_.end() ? std::vector<TutorialStepId>{} : found->Value();
}

}  // namespace Quorvel::Tutorial
