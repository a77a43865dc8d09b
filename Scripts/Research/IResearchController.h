#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "GameActions/IGameAction.h"
#include "Nations/INation.h"
#include "mvrp/Command/ICommand.h"

namespace Quorvel::Research {

// Starts researches and answers whether one can start.
class IResearchController {
public:
    virtual ~IResearchController() = default;
    // The research's action (a running one when the superpower already researches it), or
    // null when it cannot start.
    virtual std::shared_ptr<GameActions::IGameAction> StartResearch(
        const std::shared_ptr<Nations::INation>& startingNation, const std::string& researchName) = 0;
    virtual bool IsResearchAvailable(std::string_view name, int superpowerId) = 0;
};

// Makes the command of the advert that finishes the focused research.
class IResearchAdsProvider {
public:
    virtual ~IResearchAdsProvider() = default;
    virtual std::shared_ptr<Quor::MVRP::Command::ICommand> CreateResearchAdsCommand() = 0;
};

}  // namespace Quorvel::Research
