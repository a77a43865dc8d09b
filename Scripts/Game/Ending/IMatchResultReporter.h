#pragma once

#include "Progression/MatchResult.h"

namespace Quorvel::Game::Ending {

// Told once when the match has ended, with how it ended for the local player.
class IMatchResultReporter {
public:
    virtual ~IMatchResultReporter() = default;
    virtual void OnMatchResult(const Progression::MatchResult& result) = 0;
};

}  // namespace Quorvel::Game::Ending
