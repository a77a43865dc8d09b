#pragma once

#include <functional>
#include <memory>

#include "Cities/CitiesData.h"
#include "Globe/DamageSystem/IDamagePointMesh.h"
#include "Globe/IGlobeInfo.h"
#include "di/Container.h"
#include "di/IInstaller.h"

namespace Quorvel::Game::MatchKinds {

// Binds the kinds of a match, with the features that run them, in one fixed order. The
// order of the saved storages is the type index of every block of a saved match, so it is
// part of the saved format: the match model first, then the match-session kinds in their
// listed order (game actions, players, superpowers, superpower ability containers,
// countries, offenders, spatial target actions, cooldowns, research jobs, superpowers' research, abilities,
// the hit history, the state of war, construction records), then the world's (nations, expansions, cities),
// then areas of effect and defenders. The game-session controller is bound right after the match model, so
// it starts as soon as the model is made, and the interaction states it moves between (given by the scene)
// right after it. The globe, its damage-point mesh and its cities are the ones the
// loaded globe carries. The offence comes last; it saves nothing of its own and needs the weapon tables and
// the trajectory provider bound by the scene.
class MatchKindsInstaller final : public Quor::DI::IInstaller {
public:
    MatchKindsInstaller(std::shared_ptr<Globe::IGlobeInfo> globe,
                        std::shared_ptr<Countries::DamageSystem::IDamagePointMesh> pointMesh,
                        std::shared_ptr<Cities::CitiesData> cities,
                        std::function<void(Quor::DI::Container&)> interactionStates = {});

    void InstallBindings(Quor::DI::Container& container) override;

private:
    std::shared_ptr<Globe::IGlobeInfo> globe_;
    std::shared_ptr<Countries::DamageSystem::IDamagePointMesh> pointMesh_;
    std::shared_ptr<Cities::CitiesData> cities_;
    std::function<void(Quor::DI::Container&)> interactionStates_;
};

}  // namespace Quorvel::Game::MatchKinds
