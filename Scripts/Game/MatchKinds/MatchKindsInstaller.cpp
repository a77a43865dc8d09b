#include "Game/MatchKinds/MatchKindsInstaller.h"

#include <utility>

#include "Audio/GameplayAudioSettings.h"
#include "Cities/CityInstaller.h"
#include "Constructions/ConstructionsInstaller.h"
#include "Cooldowns/CooldownsInstaller.h"
#include "Countries/CountryKind.h"
#include "Expanding/ExpansionInstaller.h"
#include "Game/Countdown/CountdownController.h"
#include "Game/Match/GameSessionController.h"
#include "Game/Match/GameSessionKinds.h"
#include "Game/StateOfWar/StateOfWarKind.h"
#include "GameActions/GameActionInstaller.h"
#include "Nations/NationsInstaller.h"
#include "SpatialTargetActions/SpatialTargetActionKind.h"
#include "Superpowers/Abilities/AbilityKinds.h"
#include "Superpowers/SuperpowerInstaller.h"
#include "time/Update/UpdateManager.h"

namespace Quorvel::Game::MatchKinds {

MatchKindsInstaller::MatchKindsInstaller(std::shared_ptr<Globe::IGlobeInfo> globe,
                                         std::shared_ptr<Countries::DamageSystem::IDamagePointMesh> pointMesh,
                                         std::shared_ptr<Cities::CitiesData> cities)
    : globe_(std::move(globe)), pointMesh_(std::move(pointMesh)), cities_(std::move(cities)) {}

void MatchKindsInstaller::InstallBindings(Quor::DI::Container& container) {
    // The match model, then the interaction state machine that starts with it.
    container.Install(Session::Generated::GameSessionInstallerBase{});
    container.Bind<State::WeaponTypeToSessionStateMapping>().AsSingle(
        [](Quor::DI::Container&) { return std::make_shared<State::WeaponTypeToSessionStateMapping>(); });
    container.Bind<State::GameSessionStateRepository>().AsSingle([](Quor::DI::Container& c) {
        return std::make_shared<State::GameSessionStateRepository>(c.ResolveAll<State::IGameSessionState>());
    });
    container.Bind<Session::GameSessionController>()
        .AsSingle([](Quor::DI::Container& c) {
            return std::make_shared<Session::GameSessionController>(
                c.Resolve<Session::GameSessionController::SessionStorage>(),
                c.Resolve<State::GameSessionStateRepository>(),
                c.Resolve<State::WeaponTypeToSessionStateMapping>());
        })
        .As<Session::IGameSessionController>()
        .As<Quor::Reactive::IDisposable>()
        .NonLazy();

    // The match session's kinds.
    container.Install(GameActions::GameActionInstaller{});
    container.Install(Session::PlayerInstaller{});
    container.Install(Superpowers::SuperpowerInstaller{});
    container.Install(Countries::CountryInstaller{});
    container.Install(SpatialTargetActions::Generated::SpatialTargetActionInstallerBase{});
    container.Install(Cooldowns::CooldownsInstaller{});
    container.Install(Superpowers::Abilities::Generated::AbilityInstallerBase{});
    container.Install(StateOfWar::Generated::StateOfWarInstallerBase{});
    // The round-start countdown, over the state of war.
    container.Bind<Countdown::CountdownController>()
        .AsSingle([](Quor::DI::Container& c) {
            auto audio = c.TryResolve<Audio::GameplayAudioSettings>();
            return std::make_shared<Countdown::CountdownController>(
                audio ? audio->gameStartDelay : 0.0f, c.Resolve<Quor::QuorTime::Update::UpdateManager>(),
                c.Resolve<Countdown::CountdownController::StateOfWarStorage>());
        })
        .As<IGameInitializable>()
        .As<Quor::Reactive::IDisposable>()
        .NonLazy();
    container.Install(Constructions::ConstructionsInstaller{});
    // The world's kinds.
    container.Install(Nations::NationsInstaller(globe_, pointMesh_));
    container.Install(Expanding::ExpansionInstaller{});
    container.Install(Cities::CityInstaller(cities_));
}

}  // namespace Quorvel::Game::MatchKinds
