/*
 * Gathers a match's superpowers and bots, with superpower names as their labels, and resolves
 * graph ids to tile names. Init copies the superpowers already stored and then follows later
 * additions, while bots arrive only through their creation event. Both subscriptions last until
 * OnDestroy.
 */
#include "Development/BotsMonitor.h"

#include "Superpowers/ISuperpowerData.h"

namespace Quorvel::Development {

void BotsMonitor::Init(std::shared_ptr<Bots::DefaultBot::Factory> bots,
                       std::shared_ptr<SuperpowerStorage> superpowers,
                       std::shared_ptr<const Globe::IGlobeInfo> globe) {
    globe_ = std::move(globe);
    Superpowers.clear();
    SuperpowerLabels.clear();
    if (superpowers) {
        for (const auto& superpower : superpowers->Entities()) {
            if (superpower) {
                Superpowers.push_back(superpower);
                SuperpowerLabels.push_back(Label(*superpower));
            }
        }
        superpowerAdded_ = superpowers->Added().Subscribe(
            [this](const std::shared_ptr<Superpowers::ISuperpower>& added) { OnSuperpowerAdded(added); });
    }
    if (bots) {
        botCreated_ = bots->BotCreated.Subscribe(
            [this](const std::shared_ptr<Bots::DefaultBot>& bot) { OnBotCreated(bot); });
    }
}

std::string BotsMonitor::Label(const Superpowers::ISuperpower& superpower) {
    return superpower.StaticData() ? superpower.StaticData()->Name() : std::string();
}

void BotsMonitor::OnSuperpowerAdded(const std::shared_ptr<Superpowers::ISuperpower>& superpower) {
    if (!superpower) {
        return;
    }
    Superpowers.push_back(superpower);
    // Rebuilding every label keeps index i of both lists on the same superpower, and picks up a
    // name whose static data was absent earlier.
    SuperpowerLabels.clear();
    for (const auto& listed : Superpowers) {
        SuperpowerLabels.push_back(Label(*listed));
    }
}

void BotsMonitor::OnBotCreated(const std::shared_ptr<Bots::DefaultBot>& bot) {
    if (!bot) {
        return;
    }
    Bots.push_back(bot);
    // The label is looked up among the listed superpowers, so a bot's superpower has to be listed
    // before the bot is announced.
    if (const auto power = GetPowerById(bot->SuperpowerId())) {
        BotLabels.push_back(Label(*power));
    }
}

std::string BotsMonitor::GetTileName(int graphId) const {
    // With 3 tiles, ids 0 to 2 pass; a null tile entry also yields an empty name.
    if (!globe_ || graphId < 0 || static_cast<std::size_t>(graphId) >= globe_->Tiles().size() ||
        !globe_->Tiles()[graphId]) {
        return {};
    }
    return TileNameOf(globe_->Tiles()[graphId]->Name());
}

std::string BotsMonitor::TileNameOf(const std::string& objectName) {
    // The last underscore counts: "Tile_North_12" gives "12", and "Tile_" gives an empty string.
    const std::size_t cut = objectName.rfind('_');
    return cut == std::string::npos ? objectName : objectName.substr(cut + 1);
}

std::shared_ptr<Superpowers::ISuperpower> BotsMonitor::GetPowerById(int superpowerId) const {
    for (const auto& superpower : Superpowers) {
        // Entries need no null check, since null superpowers are never listed.
        if (superpower->StaticData() && superpower->StaticData()->SuperpowerId() == superpowerId) {
            return superpower;
        }
    }
    return nullptr;
}

void BotsMonitor::OnDestroy() {
    // The handlers capture a bare this, so they must not outlive the monitor.
    botCreated_.Dispose();
    superpowerAdded_.Dispose();
}

}  // namespace Quorvel::Development
