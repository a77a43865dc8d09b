#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "Development/GameConsole.h"
#include "reactive/Subscription.h"

namespace Quorvel::Superpowers {
class ISuperpower;
}
namespace Quorvel::Bots {
class IBotOverrides;
}
namespace Quorvel::Diplomacy {
class IDiplomacyCheats;
}
namespace Quorvel::GameActions {
class IGameActionCheats;
}
namespace Quorvel::Countries {
class ICountryCheats;
}

namespace Quorvel::Development {

using SuperpowerList = std::vector<std::shared_ptr<Superpowers::ISuperpower>>;

struct NamedSuperpower {
    std::string Name;
    std::shared_ptr<Superpowers::ISuperpower> Power;
};

// What the cheats reach in a match.
struct CheatsServices {
    std::shared_ptr<Bots::IBotOverrides> BotOverrides;
    std::shared_ptr<Diplomacy::IDiplomacyCheats> Diplomacy;
    std::shared_ptr<GameActions::IGameActionCheats> GameActions;
    std::shared_ptr<Countries::ICountryCheats> Countries;
    // Every superpower of the match with its catalogue name, and those of the players.
    std::function<std::vector<NamedSuperpower>()> AllSuperpowers;
    std::function<SuperpowerList()> PlayersSuperpowers;
    std::function<std::shared_ptr<Superpowers::ISuperpower>()> LocalSuperpower;
    std::function<bool()> IsPeacePossible;
    // Empties every silo of every nation, one forced destruction at a time.
    std::function<void()> DisarmEveryone;
    // Finishes every research node of the superpower, those of superweapons too when asked.
    std::function<void(const std::shared_ptr<Superpowers::ISuperpower>&, bool withSuperweapons)> MaxResearch;
    // The send-logs button, when the scene has one.
    std::function<void(bool shown)> ShowSendLogsButton;
};

using CheatCommandHandler = std::function<std::string(const std::vector<std::string>& args)>;

struct CheatCommandData {
    CheatCommandHandler Handler;
    std::string Description;
    std::string ExampleUsage;
};

// The console's commands: a line's first word names the command (any case), the rest are its
// arguments; the reply goes back to the console in yellow.
class CheatsHandler {
public:
    CheatsHandler(std::shared_ptr<GameConsole> console, CheatsServices services);

    void AddCommand(const std::string& name, CheatCommandHandler handler, std::string description,
                    std::string exampleUsage);
    std::string ExecuteCommand(const std::string& name, const std::vector<std::string>& args);
    // The command names in registration order.
    const std::vector<std::string>& Commands() const { return order_; }
    bool DevMode() const { return devMode_; }

private:
    void OnInput(const std::string& entry);
    void RegisterCommands();
    std::shared_ptr<Superpowers::ISuperpower> FindPower(const std::string& name) const;
    // The send-logs button stands beside the console's: shown while that is neither stealthy nor
    // disabled, whichever of the two switches changed.
    void ShowSendLogsButton();

    std::shared_ptr<GameConsole> console_;
    CheatsServices services_;
    std::map<std::string, CheatCommandData> commands_;
    std::vector<std::string> order_;
    bool devMode_ = false;
    Quor::Reactive::Subscription input_;
};

}  // namespace Quorvel::Development
