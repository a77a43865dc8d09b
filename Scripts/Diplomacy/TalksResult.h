#pragma once

#include <array>

#include "utilities/DataUtilities/EnumTable.h"

namespace Quorvel::Diplomacy {

// How talks of the local player ended, or that the player left a pact (Cancelled).
enum class TalksResult { Completed = 0, Failed = 1, Cancelled = 2 };

inline constexpr std::array<Quor::QuorUtilities::DataUtilities::EnumName<TalksResult>, 3> TalksResultNames{{
    {TalksResult::Completed, "Completed"},
    {TalksResult::Failed, "Failed"},
    {TalksResult::Cancelled, "Cancelled"},
}};
constexpr const auto& EnumNames(TalksResult) {
    return TalksResultNames;
}

// A pact result for the diplomacy window's banner: the result and the superpower's catalogue id.
struct DiplomacyAnnouncementData {
    Diplomacy::TalksResult TalksResult = Diplomacy::TalksResult::Completed;
    int ParticipantId = -1;
    friend bool operator==(const DiplomacyAnnouncementData&, const DiplomacyAnnouncementData&) = default;
};

}  // namespace Quorvel::Diplomacy
