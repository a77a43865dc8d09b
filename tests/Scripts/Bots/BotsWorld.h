/*
 * Gives tests a running match with the bots' services at hand as members. The base class builds
 * the scene and is handed the callback that installs the bots; the members are initialised after
 * it, so they can resolve from `scene` directly.
 */
#pragma once

#include <memory>

#include "Bots/BotsController.h"
#include "Bots/BotsInstaller.h"
#include "Bots/DefaultBot.h"
#include "Bots/Perception/NationImaginaryState.h"
#include "Bots/Perception/NationValuePerceptionFactory.h"
#include "Bots/Personalities/BotPersonalities.h"
#include "OffenceWorld.h"

namespace Quorvel::Testing {

// The offence's match on the octant globe (tile i borders i ^ 1, i ^ 2 and i ^ 4) with the bots
// installed after the match's kinds.
struct BotsWorld : OffenceWorld {
    // Passing false is for a test that loads a saved match into this world instead of starting a
    // new one.
    explicit BotsWorld(bool newMatch = true)
        : OffenceWorld(OctantGlobe(), RegularRows(), TestRockets(), TestStaticData(), newMatch, "", 0,
                       [](Quor::DI::Container& c) { c.Install(Bots::BotsInstaller{}); }) {}

    std::shared_ptr<Bots::Perception::INationValuePerceptionFactory> perceptions =
        scene->Resolve<Bots::Perception::INationValuePerceptionFactory>();
    std::shared_ptr<Bots::Perception::CountryImaginaryState::Repository> imaginedCountries =
        scene->Resolve<Bots::Perception::CountryImaginaryState::Repository>();
    std::shared_ptr<Bots::Perception::NationImaginaryState::Repository> imaginedNations =
        scene->Resolve<Bots::Perception::NationImaginaryState::Repository>();
    std::shared_ptr<Bots::IBotFactory> bots = scene->Resolve<Bots::IBotFactory>();
    // Shared with the scene's container, so tests reach the controller the match itself resolves.
    std::shared_ptr<Bots::BotsController> driver = scene->Resolve<Bots::BotsController>();
    // Biases of 1.
    Bots::Personalities::BalancedBotPersonality balanced;
};

}  // namespace Quorvel::Testing
