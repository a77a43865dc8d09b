/*
 * Fills a match's container: the match model, the interaction state machine, the time service, the
 * session's and the world's kinds, the random source, the offence and the end of the match. The
 * bindings made here record factories that run when an object is resolved, so a factory may ask
 * for a type bound further down. Those marked NonLazy are made without anyone asking for them. The
 * order of the Install calls still matters, because it fixes the saved format. Several services
 * are optional; they are looked up with TryResolve and have a fallback.
 */
#include "Game/MatchKinds/MatchKindsInstaller.h"

#include <utility>

#include "Ability/AbilitiesInstaller.h"
#include "Audio/GameplayAudioSettings.h"
#include "Cities/CityInstaller.h"
#include "Constructions/ConstructionsInstaller.h"
#include "Cooldowns/CooldownsInstaller.h"
#include "Countries/CountryKind.h"
#include "Expanding/ExpansionInstaller.h"
#include "Game/Countdown/CountdownController.h"
#include "Game/Ending/MatchEndInstaller.h"
#include "Game/Match/GameSessionController.h"
#include "Game/Match/GameSessionKinds.h"
#include "Game/Pause/GameplayPauseKind.h"
#include "Game/Pause/SystemPauseTracker.h"
#include "Game/PlayTime/PlayTimeKind.h"
#include "Game/Session/ISession.h"
#include "Game/Session/MatchSeed.h"
#include "Game/StateOfWar/StateOfWarKind.h"
#include "Game/TimeManipulation/FastForwardToggleCommand.h"
#include "Game/TimeManipulation/TimeManipulationService.h"
#include "GameActions/GameActionInstaller.h"
#include "Nations/NationsInstaller.h"
#include "Research/ResearchInstaller.h"
#include "Rockets/AreaOfEffect/AreaOfEffectKinds.h"
#include "Rockets/Defenders/DefenderKind.h"
#include "Rockets/Offenders/OffenderKind.h"
#include "Rockets/Offenders/OffendersHitHistoryKind.h"
#include "Rockets/Offenders/OffensiveRocketsInstaller.h"
#include "SpatialTargetActions/SpatialTargetActionKind.h"
#include "Superpowers/Abilities/AbilityKinds.h"
#include "Superpowers/SuperpowerInstaller.h"
#include "data-management/Generated/Tables.h"
#include "data-management/IDataRepositoryReader.h"
#include "engine/Application/Application.h"
#include "engine/Random/RandomSource.h"
#include "time/Update/UpdateManager.h"

namespace Quorvel::Game::MatchKinds {

MatchKindsInstaller::MatchKindsInstaller(std::shared_ptr<Globe::IGlobeInfo> globe,
                                         std::shared_ptr<Countries::DamageSystem::IDamagePointMesh> pointMesh,
                                         std::shared_ptr<Cities::CitiesData> cities,
                                         std::function<void(Quor::DI::Container&)> interactionStates)
    : globe_(std::move(globe)),
      pointMesh_(std::move(pointMesh)),
      cities_(std::move(cities)),
      interactionStates_(std::move(interactionStates)) {}

void MatchKindsInstaller::InstallBindings(Quor::DI::Container& container) {
    // The match model, then the interaction state machine that starts with it.
    container.Install(Session::Generated::GameSessionInstallerBase{});
    container.Bind<State::WeaponTypeToSessionStateMapping>().AsSingle(
        [](Quor::DI::Container&) { return std::make_shared<State::WeaponTypeToSessionStateMapping>(); });
    // ResolveAll runs when the repository is made, not here, so it picks up the states that
    // interactionStates_ binds below; a state bound after that moment would not be in it.
    container.Bind<State::GameSessionStateRepository>().AsSingle([](Quor::DI::Container& c) {
        return std::make_shared<State::GameSessionStateRepository>(c.ResolveAll<State::IGameSessionState>());
    });
    // One controller answers to three types: its own, the interface the features use, and
    // IDisposable for its clean-up.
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
    // Calling an empty std::function throws, so an installer built without this argument skips the
    // step and binds no states here.
    if (interactionStates_) {
        interactionStates_(container);
    }
    // The one setter of the time scale in a match.
    container.Bind<TimeManipulation::TimeManipulationService>()
        .AsSingle([](Quor::DI::Container& c) {
            using Tables = Quor::DataManagement::Generated::Tables;
            // The fast-forward factor comes from the game settings table. Without a reader it is
            // 1.0, which as a time scale changes nothing.
            auto reader = c.TryResolve<Quor::DataManagement::IDataRepositoryReader>();
            const float fastForward =
                reader ? reader->Read(Tables::GAME_SETTINGS, Tables::GameSettings::Headers::BASE_FAST_FORWARD)
                             .GetFloat(1.0f)
                       : 1.0f;
            // These use Resolve, not TryResolve: the pause, the storages and the reporter have to
            // be bound by the time the service is made. The reporter's binding comes near the end
            // of this method.
            return TimeManipulation::TimeManipulationService::Create(
                c.Resolve<Quor::QuorTime::TimeControl::ITimeManager>(),
                c.Resolve<Quor::QuorTime::TimeControl::IPause>(), fastForward,
                c.Resolve<TimeManipulation::TimeManipulationService::SuperpowerStorage>(),
                c.Resolve<TimeManipulation::TimeManipulationService::SessionStorage>(),
                c.Resolve<TimeManipulation::ITimeManipulationReporter>());
        })
        .As<TimeManipulation::ITimeManipulationService>()
        .As<IGameInitializable>()
        .As<Quor::Reactive::IDisposable>()
        .NonLazy();

    // The match session's kinds.
    container.Install(GameActions::GameActionInstaller{});
    // Moving a line in this run, or putting a new saved kind between two others, shifts the type
    // index of each saved storage after it, and existing saves no longer match. A new saved kind
    // therefore goes behind the last one, as areas of effect and defenders did.
    container.Install(Session::PlayerInstaller{});
    container.Install(Superpowers::SuperpowerInstaller{});
    container.Install(Countries::CountryInstaller{});
    container.Install(Rockets::Offenders::OffenderInstaller{});
    container.Install(SpatialTargetActions::Generated::SpatialTargetActionInstallerBase{});
    container.Install(Cooldowns::CooldownsInstaller{});
    // The research jobs and the superpowers' research, with the tree and its controller.
    container.Install(Research::ResearchInstaller{});
    container.Install(Ability::AbilitiesInstaller{});
    container.Install(Pause::GameplayPauseInstaller{});
    container.Install(Rockets::Offenders::OffenderHitHistoryInstaller{});
    container.Install(PlayTime::PlayTimeInstaller{});
    container.Install(StateOfWar::Generated::StateOfWarInstallerBase{});
    // The round-start countdown, over the state of war.
    container.Bind<Countdown::CountdownController>()
        .AsSingle([](Quor::DI::Container& c) {
            // Without audio settings the countdown gets a delay of 0.0; otherwise its delay is the
            // one stored with those settings.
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
    // Kinds that joined after the saved format was fixed, in the order they joined.
    container.Install(Rockets::AreaOfEffect::AreaOfEffectInstaller{});
    container.Install(Rockets::Defenders::DefenderInstaller{});
    // The one random source every roll of the match draws from (the Dravel spread, the
    // interceptors' hits), seeded from the match.
    container.Bind<Engine::RandomSource>().As<Engine::IRandomSource>().AsSingle([](Quor::DI::Container& c) {
        // Null may come from each step: no storage, no session, or a session without a
        // description. The default seed is used then, so such matches start from the same seed.
        // The source is made once, so the session has to be in its storage before the first
        // resolve; one that arrives later does not reseed it.
        const auto sessions = c.TryResolve<Quor::MVRP::Storage::ISingletonStorage<Session::ISession>>();
        const auto session = sessions ? sessions->Value() : nullptr;
        const auto description = session ? session->GameSessionDescription() : nullptr;
        return std::make_shared<Engine::RandomSource>(description ? Session::MatchSeed(*description)
                                                                  : Engine::MersenneTwister::default_seed);
    });
    // The offence over those kinds: launches, the Dravel salvo and its notifier, and the
    // resolution of every offender, restored ones included.
    container.Install(Rockets::Offenders::OffensiveRocketsInstaller{});

    // What shows the match's speed, and the saves and pauses the application's callbacks ask for.
    container.Bind<TimeManipulation::ITimeManipulationReporter>().AsSingle([](Quor::DI::Container& c) {
        // The window may be absent, and the reporter then gets null. The reporter itself must be
        // bound, because TimeManipulationService resolves it unconditionally.
        return std::make_shared<TimeManipulation::TimeManipulationReporter>(
            c.TryResolve<UiSystem::IGameWindow>());
    });
    // Binds the command's factory, not a command; the time service and the session controller are
    // resolved when that factory is made.
    container.Bind<TimeManipulation::FastForwardToggleCommand::Factory>().AsSingle(
        [](Quor::DI::Container& c) {
            return std::make_shared<TimeManipulation::FastForwardToggleCommand::Factory>(
                c.Resolve<TimeManipulation::ITimeManipulationService>(),
                c.Resolve<Session::IGameSessionController>());
        });
    // The lambda names its return type because its branches return pointers to different classes,
    // from which no single type could be deduced.
    container.Bind<Pause::ISystemPauseTracker>()
        .AsSingle([](Quor::DI::Container& c) -> std::shared_ptr<Pause::ISystemPauseTracker> {
            auto application = c.TryResolve<Engine::Application>();
            // With no application there are no callbacks to follow; the null tracker fills the
            // place, so GameplayPauseController can still resolve ISystemPauseTracker.
            if (!application) {
                return std::make_shared<Pause::NullSystemPauseTracker>();
            }
            auto tracker = std::make_shared<Pause::SystemPauseTracker>(*application);
            // SerializationRequest is resolved on this branch alone, so a match without an
            // application does not need it for the tracker. Init runs before the tracker is handed
            // to anyone.
            tracker->Init(c.Resolve<Serialization::SerializationRequest>());
            return tracker;
        })
        .NonLazy();
    // How the match ends, and what its end stops and shows.
    container.Install(Ending::MatchEndInstaller{});
}

}  // namespace Quorvel::Game::MatchKinds
