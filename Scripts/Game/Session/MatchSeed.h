#pragma once

#include <cstdint>

#include "Game/Session/IGameSessionDescription.h"

namespace Quorvel::Game::Session {

// The seed of the one random source every roll of a match draws from. A new match takes it from
// its description's bytes (who plays what, with the opponents' rolls the menu drew from its own
// seeded source), so a seed gives the same match; a continued match takes it from the saved
// text, so it draws on instead of replaying the draws its match started with.
std::uint32_t MatchSeed(const IGameSessionDescription& description);

}  // namespace Quorvel::Game::Session
