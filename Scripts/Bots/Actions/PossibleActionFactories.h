#pragma once

#include <memory>
#include <vector>

#include "Bots/Actions/BotPossibleAction.h"
#include "Bots/IBot.h"
#include "Bots/Perception/INationValuePerceptionFactory.h"
#include "Bots/Perception/NationImaginaryState.h"
#include "Data/StaticData.h"
#include "Globe/IGlobeInfo.h"
#include "Rockets/IRocketsRepository.h"

namespace Quorvel::Bots::Actions {

using ActionList = std::vector<std::shared_ptr<IActionValuePerception>>;

// Taking a neighbouring country, valued as the bot perceived that country, per second of expanding.
class PossibleExpansionsFactory {
public:
    PossibleExpansionsFactory(std::shared_ptr<Globe::IGlobeInfo> globe,
                              std::shared_ptr<const Data::StaticData> data);

    // Nothing for a busy origin; otherwise one candidate per neighbour, in adjacency order, that
    // the origin may expand into now and the bot has perceived.
    ActionList Create(IBot& self, const std::shared_ptr<Nations::INation>& origin) const;

private:
    std::shared_ptr<Globe::IGlobeInfo> globe_;
    std::shared_ptr<const Data::StaticData> data_;
};

// One more ready rocket of each type the superpower can build, valued as the change it makes to
// the nation's perceived worth per second of its first-level build time.
class PossibleConstructionFactory {
public:
    PossibleConstructionFactory(std::shared_ptr<Perception::INationValuePerceptionFactory> perceptions,
                                std::shared_ptr<Rockets::IRocketsRepository> rockets,
                                std::shared_ptr<Perception::NationImaginaryState::Repository> images);

    // Nothing for a busy nation or one whose silos are full. `current` is the nation as the bot
    // saw it at its last perception tick.
    ActionList Create(IBot& self, const Nations::INation& nation,
                      const Perception::INationValuePerception& current,
                      const std::vector<Rockets::WeaponType>& availableRockets) const;

private:
    std::shared_ptr<Perception::INationValuePerceptionFactory> perceptions_;
    std::shared_ptr<Rockets::IRocketsRepository> rockets_;
    std::shared_ptr<Perception::NationImaginaryState::Repository> images_;
};

}  // namespace Quorvel::Bots::Actions
