#pragma once

namespace Quorvel::UiSystem {

// How pact talks ended, as their banner tells it.
enum class TalksResult { Completed = 0, Failed = 1, Cancelled = 2 };

// The outcome of talks for the diplomacy window's banner: the superpower it names (the receiver
// of the local player's talks, or the leaver of a pact) by catalogue id.
struct DiplomacyAnnouncementData {
    TalksResult Result = TalksResult::Completed;
    int ParticipantId = -1;
};

}  // namespace Quorvel::UiSystem
