#pragma once

#include <memory>
#include <optional>

#include "Game/Match/IGameSession.h"

namespace Quorvel::Game::Session {

struct GameSessionExtensions {
    // The player at the local player index, or null while there is none (during set-up,
    // before the players are added, or with an index outside the list).
    static std::shared_ptr<IPlayer> LocalPlayer(IGameSession& session);
    // The catalogue id of the local player's superpower; none without a local player or
    // superpower.
    static std::optional<int> GetPlayerSuperpowerId(IGameSession& session);
    // Replaces the selection by every idle nation of the local player's superpower, in the
    // order of its nation list. Ignored (false, selection unchanged) while there is no
    // local player.
    static bool SelectAllIdleNations(IGameSession& session);
};

}  // namespace Quorvel::Game::Session
