#pragma once

#include <memory>

#include "Cities/CitiesData.h"
#include "Globe/DamageSystem/IDamagePointMesh.h"
#include "Globe/IGlobeInfo.h"
#include "Rockets/RocketsRepository.h"
#include "di/Container.h"
#include "di/IInstaller.h"

namespace Quorvel::Game {

// Binds one match, in this order: its kinds with the features that run them and the offence
// (the order that fixes every saved type index), the weapon tables with the flight paths and the
// attack command, the superweapons, the bots and the world diplomacy, the saved-match writer and reader,
// then the set-up, the scene flow and the game window's set-up, each initialized in that order.
class GameSceneInstaller final : public Quor::DI::IInstaller {
public:
    // Without `rockets`, the weapon tables are read from the bound data repository.
    GameSceneInstaller(std::shared_ptr<Globe::IGlobeInfo> globe,
                       std::shared_ptr<Countries::DamageSystem::IDamagePointMesh> pointMesh,
                       std::shared_ptr<Cities::CitiesData> cities,
                       std::shared_ptr<Rockets::RocketsRepository> rockets = nullptr);

    void InstallBindings(Quor::DI::Container& container) override;

private:
    std::shared_ptr<Globe::IGlobeInfo> globe_;
    std::shared_ptr<Countries::DamageSystem::IDamagePointMesh> pointMesh_;
    std::shared_ptr<Cities::CitiesData> cities_;
    std::shared_ptr<Rockets::RocketsRepository> rockets_;
};

}  // namespace Quorvel::Game
