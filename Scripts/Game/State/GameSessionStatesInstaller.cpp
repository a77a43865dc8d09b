/*
 * Registers one factory per interaction state with the container, and each factory gathers that
 * state's collaborators from the container it is handed. Services a state cannot work without go
 * through Resolve; optional ones go through TryResolve and may reach the state as null. Wiring
 * that several states share sits in helpers: one for the selection states, one for the superweapon
 * states and one for the targeting states. The superweapon states combine two of them, since they
 * are targeting states with extra services.
 */
#include "Game/State/GameSessionStatesInstaller.h"

#include <memory>

#include "Countries/ICountryController.h"
#include "Game/State/GameSessionDiplomacyState.h"
#include "Game/State/GameSessionDravelState.h"
#include "Game/State/GameSessionExpandState.h"
#include "Game/State/GameSessionIdleState.h"
#include "Game/State/GameSessionSelectResearchState.h"
#include "Game/State/GameSessionSingleAttackState.h"
#include "Game/State/GameSessionSuperweaponAttackState.h"
#include "Game/State/GameSessionUIOpenState.h"
#include "Rockets/View/AttackMarkers.h"

namespace Quorvel::Game::State {

namespace {

// Builds a state whose constructor begins with the seven selection services, as that of
// GameSessionUIOpenState does. Whatever the caller passes as extra follows them in the same order,
// so a new shared service must be added to the constructors of both states built here.
template <class TState, class... Extra>
std::shared_ptr<TState> MakeSelectionState(Quor::DI::Container& c, Extra&&... extra) {
    // Arguments are matched by position, with the match storage before the session storage;
    // reordering a constructor means reordering this list.
    auto state = std::make_shared<TState>(
        c.Resolve<StateServices::TapInput>(), c.Resolve<StateServices::OptionInput>(),
        c.TryResolve<Hotkeys::IMultiselectReporter>(), c.Resolve<Globe::IGlobeInfo>(),
        c.Resolve<StateServices::MatchStorage>(), c.Resolve<StateServices::SessionStorage>(),
        c.Resolve<Nations::INationsController>(), std::forward<Extra>(extra)...);
    // The overrides are not a constructor argument, so they are set before the state leaves the
    // factory. Without bound overrides the setter receives null.
    state->SetBotOverrides(c.TryResolve<Bots::IBotOverrides>());
    return state;
}

// Each call resolves the services again and returns a fresh struct, which the calling factory
// moves into its state; the two superweapon states share the services but not the struct.
GameSessionSuperweaponUseState::SuperweaponServices SuperweaponServices(Quor::DI::Container& c) {
    // Designated initialisers must keep the order in which the struct declares its fields. The
    // inputs and the superpower storage are dereferenced without a check by the state, so they use
    // Resolve; the range drawer and the provider are tested before use and may be null.
    return {
        .SuperweaponInput = c.Resolve<StateServices::HoldInput>(),
        .UIInput = c.Resolve<StateServices::OptionInput>(),
        .RangeDrawer = c.TryResolve<Superweapons::ISuperweaponRangeDrawer>(),
        .SuperweaponProvider = c.TryResolve<Superweapons::SuperweaponControllerProvider>(),
        .SuperpowersStorage = c.Resolve<GameSessionSuperweaponUseState::SuperpowerStorage>(),
    };
}

}  // namespace

// The marker is a parameter because it differs between callers: the Dravel state passes the Dravel
// marker, the others the Attack one. It is null when no markers are bound.
AttackStateServices GameSessionStatesInstaller::TargetingServices(
    Quor::DI::Container& c, std::shared_ptr<Rockets::View::IAttackIndicator> attackIndicator) {
    return AttackStateServices{
        .SessionStorage = c.Resolve<StateServices::SessionStorage>(),
        .AttackIndicator = std::move(attackIndicator),
        .GameSessionStorage = c.Resolve<StateServices::MatchStorage>(),
        .TapInput = c.Resolve<StateServices::TapInput>(),
        .NationsController = c.Resolve<Nations::INationsController>(),
        .Globe = c.Resolve<Globe::IGlobeInfo>(),
        .MultiselectReporter = c.TryResolve<Hotkeys::IMultiselectReporter>(),
        .HotkeyMonitor = c.TryResolve<Hotkeys::IHotkeyMonitor>(),
        .TrajectoryRendererCollection = c.TryResolve<Trajectories::ITrajectoryRenderer>(),
        .Keys = c.TryResolve<Engine::Input>(),
    };
}

// The factories capture nothing and look everything up through their own parameter, so none of
// them depends on this call's reference staying alive.
void GameSessionStatesInstaller::InstallBindings(Quor::DI::Container& container) {
    // In the match's order of the states.
    container.Bind<GameSessionSingleAttackState>()
        .AsSingle([](Quor::DI::Container& c) {
            // The markers are one optional bundle: without it, both the aim marker and the
            // out-of-range indicator below become null.
            const auto markers = c.TryResolve<Rockets::View::AttackMarkers>();
            // The data reader is dereferenced and passed by reference, so the state gains no
            // ownership of it through this argument.
            return std::make_shared<GameSessionSingleAttackState>(
                TargetingServices(c, markers ? markers->Attack : nullptr),
                *c.Resolve<Quor::DataManagement::IDataRepositoryReader>(),
                SingleAttackServices{
                    .AttackInput = c.Resolve<StateServices::HoldInput>(),
                    .OutOfRangeIndicator = markers ? markers->OutOfRange : nullptr,
                    .RangeDrawer = c.TryResolve<Rockets::View::IRocketRangeDrawer>(),
                    .DefendMarker = c.TryResolve<Rockets::Defenders::IManualDefendMarker>(),
                    .TrajectorizationStrategy = c.TryResolve<Trajectories::ITrajectorizationStrategy>(),
                    .OffendersRepository = c.Resolve<Rockets::IOffendersRepository>(),
                    .OffendersStorage =
                        c.Resolve<Quor::MVRP::Storage::IEntitiesStorage<Rockets::Offenders::IOffender>>(),
                    .SuperpowersStorage =
                        c.Resolve<Quor::MVRP::Storage::IEntitiesStorage<Superpowers::ISuperpower>>(),
                    .RadialMenu = c.TryResolve<GlobeInput::IRadialMenu>(),
                });
        })
        .As<IGameSessionState>();
    // Takes its own Dravel marker from the bundle, while the attack and superweapon states use the
    // Attack one.
    container.Bind<GameSessionDravelState>()
        .AsSingle([](Quor::DI::Container& c) {
            const auto markers = c.TryResolve<Rockets::View::AttackMarkers>();
            // The targeting services bring the tap input; the second struct adds the hold gesture
            // and the option input, so this state is given all three.
            return std::make_shared<GameSessionDravelState>(
                TargetingServices(c, markers ? markers->Dravel : nullptr),
                GameSessionDravelState::DravelServices{
                    .HoldInput = c.Resolve<StateServices::HoldInput>(),
                    .UIInput = c.Resolve<StateServices::OptionInput>(),
                    .OffendersController = c.Resolve<Rockets::Offenders::IOffensiveRocketsController>(),
                    .SuperpowersStorage = c.Resolve<GameSessionDravelState::SuperpowerStorage>(),
                    .TrajectorizationStrategy = c.TryResolve<Trajectories::ITrajectorizationStrategy>(),
                    .DravelViewService = c.TryResolve<Globe::IDravelViewService>(),
                },
                *c.Resolve<Quor::DataManagement::IDataRepositoryReader>());
        })
        .As<IGameSessionState>();
    // This state reports SuperweaponPending. The attack variant below derives from it but reports
    // AttackSuperweaponPending, and it has to: GameSessionStateRepository throws when two bound
    // states return the same type.
    container.Bind<GameSessionSuperweaponUseState>()
        .AsSingle([](Quor::DI::Container& c) {
            const auto markers = c.TryResolve<Rockets::View::AttackMarkers>();
            return std::make_shared<GameSessionSuperweaponUseState>(
                TargetingServices(c, markers ? markers->Attack : nullptr), SuperweaponServices(c),
                *c.Resolve<Quor::DataManagement::IDataRepositoryReader>());
        })
        .As<IGameSessionState>();
    container.Bind<GameSessionSuperweaponAttackState>()
        .AsSingle([](Quor::DI::Container& c) {
            const auto markers = c.TryResolve<Rockets::View::AttackMarkers>();
            // The strategy may be null. A hold then still shows the marker and the range, because
            // SuperweaponStart prepares those before it checks whether a flight path can be drawn.
            return std::make_shared<GameSessionSuperweaponAttackState>(
                TargetingServices(c, markers ? markers->Attack : nullptr), SuperweaponServices(c),
                c.TryResolve<Trajectories::ITrajectorizationStrategy>(),
                *c.Resolve<Quor::DataManagement::IDataRepositoryReader>());
        })
        .As<IGameSessionState>();
    container.Bind<GameSessionExpandState>()
        .AsSingle([](Quor::DI::Container& c) {
            // Built without the targeting services, so it receives no aim marker, trajectory
            // renderer or data reader; the country controller and the expansion storage are
            // required instead.
            return std::make_shared<GameSessionExpandState>(GameSessionExpandState::Services{
                .Input = c.Resolve<StateServices::TapInput>(),
                .UIInput = c.Resolve<StateServices::OptionInput>(),
                .SessionStorage = c.Resolve<StateServices::MatchStorage>(),
                .Globe = c.Resolve<Globe::IGlobeInfo>(),
                .NationsController = c.Resolve<Nations::INationsController>(),
                .CountryController = c.Resolve<Countries::ICountryController>(),
                .ExpansionsStorage = c.Resolve<GameSessionExpandState::ExpansionStorage>(),
                .TutorialTrigger = c.TryResolve<Tutorial::ITutorialTrigger>(),
                .RadialMenu = c.TryResolve<GlobeInput::IRadialMenu>(),
                .HotkeyMonitor = c.TryResolve<Hotkeys::IHotkeyMonitor>(),
            });
        })
        .As<IGameSessionState>()
        .As<Quor::Reactive::IDisposable>();
    // No extras are passed, so the seven shared services are the whole constructor list of this
    // state.
    container.Bind<GameSessionIdleState>()
        .AsSingle([](Quor::DI::Container& c) { return MakeSelectionState<GameSessionIdleState>(c); })
        .As<IGameSessionState>()
        .As<Quor::Reactive::IDisposable>();
    container.Bind<GameSessionUIOpenState>()
        .AsSingle([](Quor::DI::Container& c) {
            // The extras follow the tail of the constructor: menu, time manipulation, tutorial
            // trigger, hotkey monitor. Time manipulation is required because Enter and Exit call
            // it unchecked, while the other three are tested for null before use.
            return MakeSelectionState<GameSessionUIOpenState>(
                c, c.TryResolve<GlobeInput::IRadialMenu>(),
                c.Resolve<TimeManipulation::ITimeManipulationService>(),
                c.TryResolve<Tutorial::ITutorialTrigger>(), c.TryResolve<Hotkeys::IHotkeyMonitor>());
        })
        .As<IGameSessionState>()
        .As<Quor::Reactive::IDisposable>();
    container.Bind<GameSessionSelectResearchState>()
        .AsSingle([](Quor::DI::Container& c) {
            // The window manager and the tutorial trigger may be null here; the inputs, the match
            // storage and the time manipulation may not be left unbound.
            return std::make_shared<GameSessionSelectResearchState>(GameSessionSelectResearchState::Services{
                .Input = c.Resolve<StateServices::TapInput>(),
                .UIInput = c.Resolve<StateServices::OptionInput>(),
                .SessionStorage = c.Resolve<StateServices::MatchStorage>(),
                .UiManager = c.TryResolve<UiSystem::IWindowVisibilityManager>(),
                .Trigger = c.TryResolve<Tutorial::ITutorialTrigger>(),
                .TimeManipulation = c.Resolve<TimeManipulation::ITimeManipulationService>(),
            });
        })
        .As<IGameSessionState>();
    container.Bind<GameSessionDiplomacyState>()
        .AsSingle([](Quor::DI::Container& c) {
            // Receives no tap or hold input, only the option input and, when bound, the window
            // manager.
            return std::make_shared<GameSessionDiplomacyState>(
                c.Resolve<StateServices::OptionInput>(), c.TryResolve<UiSystem::IWindowVisibilityManager>());
        })
        .As<IGameSessionState>();
}

}  // namespace Quorvel::Game::State
