/*
 * Carries the match result to the ending window as its opening properties.
 */
#pragma once

#include "Progression/MatchResult.h"
#include "UiSystem/IWindowProperties.h"

namespace Quorvel::Game::Ending {

// What the ending window is opened with.
class GameEndingProperties final : public UiSystem::WindowProperties {
public:
    // Leaves the result default-constructed, for opening the window without a finished match's
    // data.
    GameEndingProperties() = default;
    explicit GameEndingProperties(Progression::MatchResult result) : result_(std::move(result)) {}
    const Progression::MatchResult& Result() const { return result_; }

private:
    Progression::MatchResult result_;
};

}  // namespace Quorvel::Game::Ending
