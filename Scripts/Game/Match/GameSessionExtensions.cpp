/*
 * Answers common questions about a session's local player and selects that player's idle nations.
 * The other two functions build on LocalPlayer, which turns an index outside the player list into
 * null.
 */
#include "Game/Match/GameSessionExtensions.h"

namespace Quorvel::Game::Session {

std::shared_ptr<IPlayer> GameSessionExtensions::LocalPlayer(IGameSession& session) {
    const auto& players = session.Players();
    const int index = session.LocalPlayerIndex();
    // The negative test comes first, so the cast to an unsigned type sees just valid values.
    if (index < 0 || static_cast<std::size_t>(index) >= players.Count()) {
        return nullptr;
    }
    return players[static_cast<std::size_t>(index)];
}

std::optional<int> GameSessionExtensions::GetPlayerSuperpowerId(IGameSession& session) {
    auto player = LocalPlayer(session);
    auto superpower = player ? player->Superpower() : nullptr;
    if (!superpower || !superpower->StaticData()) {
        return std::nullopt;
    }
    return superpower->StaticData()->SuperpowerId();
}

// Returns false, with the selection untouched, when there is no local player. True does not mean
// something was selected: without a superpower or idle nations the selection ends up empty.
bool GameSessionExtensions::SelectAllIdleNations(IGameSession& session) {
    auto player = LocalPlayer(session);
    if (!player) {
        return false;
    }
    auto superpower = player->Superpower();
    auto& selection = session.SelectedNations();
    selection.Clear();
    if (superpower) {
        for (const auto& nation : superpower->Nations()) {
            if (nation && !nation->Activity()) {
                selection.Add(nation);
            }
        }
    }
    return true;
}

}  // namespace Quorvel::Game::Session
