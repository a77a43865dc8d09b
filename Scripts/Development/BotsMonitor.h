#pragma once

#include <memory>
#include <string>
#include <vector>

#include "Bots/DefaultBot.h"
#include "Globe/IGlobeInfo.h"
#include "Superpowers/ISuperpower.h"
#include "engine/Scene/Component.h"
#include "mvrp/Storage/IStorage.h"
#include "reactive/Subscription.h"

namespace Quorvel::Development {

// Lists a match's bots and superpowers with their names, for looking at them while the match
// runs (the developer build puts one on an object of its own).
class BotsMonitor final : public Engine::Component {
public:
    using SuperpowerStorage = Quor::MVRP::Storage::IEntitiesStorage<Superpowers::ISuperpower>;

    std::vector<std::shared_ptr<Bots::IBotMemory>> Bots;
    // The superpower names of the bots, in the order the bots were made.
    std::vector<std::string> BotLabels;
    std::vector<std::shared_ptr<Superpowers::ISuperpower>> Superpowers;
    std::vector<std::string> SuperpowerLabels;

    void Init(std::shared_ptr<Bots::DefaultBot::Factory> bots, std::shared_ptr<SuperpowerStorage> superpowers,
              std::shared_ptr<const Globe::IGlobeInfo> globe);

    // The tile's name after its last "_", or the whole name without one; empty for no such tile.
    std::string GetTileName(int graphId) const;
    static std::string TileNameOf(const std::string& objectName);
    // The first listed superpower of that catalogue id (a bot's superpower id); null when none is.
    std::shared_ptr<Superpowers::ISuperpower> GetPowerById(int superpowerId) const;

    void OnDestroy() override;

private:
    void OnSuperpowerAdded(const std::shared_ptr<Superpowers::ISuperpower>& superpower);
    void OnBotCreated(const std::shared_ptr<Bots::DefaultBot>& bot);
    static std::string Label(const Superpowers::ISuperpower& superpower);

    std::shared_ptr<const Globe::IGlobeInfo> globe_;
    Quor::Reactive::Subscription botCreated_;
    Quor::Reactive::Subscription superpowerAdded_;
};

}  // namespace Quorvel::Development
