#pragma once

#include "Progression/MatchResult.h"

namespace Quorvel::Game::Ending {

// The ending window's hidden message, told of a lost or won match before the window opens.
class IHiddenMessagePresenter {
public:
    virtual ~IHiddenMessagePresenter() = default;
    virtual void OnGameFinished(const Progression::MatchResult& result) = 0;
};

}  // namespace Quorvel::Game::Ending
