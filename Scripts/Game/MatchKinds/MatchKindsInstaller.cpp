#include "Game/MatchKinds/MatchKindsInstaller.h"

#include <utility>

#include "Cities/CityInstaller.h"
#include "Constructions/ConstructionsInstaller.h"
#include "Cooldowns/CooldownsInstaller.h"
#include "Countries/CountryKind.h"
#include "Expanding/ExpansionInstaller.h"
#include "Game/StateOfWar/StateOfWarModel.h"
#include "GameActions/GameActionInstaller.h"
#include "Nations/NationsInstaller.h"
#include "SpatialTargetActions/SpatialTargetActionKind.h"
#include "Superpowers/Abilities/AbilityKinds.h"
#include "Superpowers/SuperpowerInstaller.h"

namespace Quorvel::Game::MatchKinds {

MatchKindsInstaller::MatchKindsInstaller(std::shared_ptr<Globe::IGlobeInfo> globe,
                                         std::shared_ptr<Countries::DamageSystem::IDamagePointMesh> pointMesh,
                                         std::shared_ptr<Cities::CitiesData> cities)
    : globe_(std::move(globe)), pointMesh_(std::move(pointMesh)), cities_(std::move(cities)) {}

void MatchKindsInstaller::InstallBindings(Quor::DI::Container& container) {
    // The match session's kinds.
    container.Install(GameActions::GameActionInstaller{});
    container.Install(Superpowers::SuperpowerInstaller{});
    container.Install(Countries::CountryInstaller{});
    container.Install(SpatialTargetActions::Generated::SpatialTargetActionInstallerBase{});
    container.Install(Cooldowns::CooldownsInstaller{});
    container.Install(Superpowers::Abilities::Generated::AbilityInstallerBase{});
    container.Install(StateOfWar::Generated::StateOfWarInstallerBase{});
    container.Install(Constructions::ConstructionsInstaller{});
    // The world's kinds.
    container.Install(Nations::NationsInstaller(globe_, pointMesh_));
    container.Install(Expanding::ExpansionInstaller{});
    container.Install(Cities::CityInstaller(cities_));
}

}  // namespace Quorvel::Game::MatchKinds
