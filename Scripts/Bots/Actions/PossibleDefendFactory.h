#pragma once

#include <memory>
#include <unordered_map>
#include <vector>

#include "Bots/Actions/BotPossibleAction.h"
#include "Bots/Actions/PossibleActionFactories.h"
#include "Bots/IBot.h"
#include "Bots/Perception/CountryImaginaryState.h"
#include "Bots/Perception/INationValuePerceptionFactory.h"
#include "Bots/Superweapons/ISuperweaponActionsProvider.h"
#include "mvrp/Storage/IStorage.h"

namespace Quorvel::Bots::Actions {

// Interceptions of hostile rockets, each valued by the harm its forecast would do to the bot's
// nations; a stealth bomber on its way out is not seen. Not reentrant: the collections and the
// imagined countries are shared by every call.
class PossibleDefendFactory {
public:
    using OffenderStorage = Quor::MVRP::Storage::IEntitiesStorage<Rockets::Offenders::IOffender>;
    using NationStorage = Quor::MVRP::Storage::IEntitiesStorage<Nations::INation>;

    PossibleDefendFactory(std::shared_ptr<OffenderStorage> offenders, std::shared_ptr<NationStorage> nations,
                          std::shared_ptr<Perception::INationValuePerceptionFactory> perceptions,
                          std::shared_ptr<Perception::CountryImaginaryState::Repository> countries);

    // The superweapon defences first, then one candidate per own nation able to intercept and
    // threatening rocket.
    ActionList Create(IBot& self);
    // The impact of each threatening rocket found by the last Create.
    const Superweapons::PerceivedImpact& PerceivedImpact() const { return perceivedImpact_; }

private:
    Perception::GeneralValuePerception& ImpactOf(
        const std::shared_ptr<Rockets::Offenders::IOffender>& rocket);

    std::shared_ptr<Perception::CountryImaginaryState::Repository> countries_;
    std::shared_ptr<OffenderStorage> offenders_;
    std::shared_ptr<NationStorage> nations_;
    std::shared_ptr<Perception::INationValuePerceptionFactory> perceptions_;
    std::vector<std::shared_ptr<Rockets::Offenders::IOffender>> enemyOffenders_;
    std::vector<std::shared_ptr<Nations::INation>> ownNations_;
    std::unordered_map<int, std::shared_ptr<Nations::INation>> ownNationsLookup_;
    Superweapons::PerceivedImpact perceivedImpact_;
};

}  // namespace Quorvel::Bots::Actions
