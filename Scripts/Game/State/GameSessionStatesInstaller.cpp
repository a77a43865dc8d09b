#include "Game/State/GameSessionStatesInstaller.h"

#include <memory>

#include "Game/State/GameSessionIdleState.h"
#include "Game/State/GameSessionSingleAttackState.h"
#include "Game/State/GameSessionUIOpenState.h"
#include "Rockets/View/AttackMarkers.h"

namespace Quorvel::Game::State {

namespace {

template <class TState, class... Extra>
std::shared_ptr<TState> MakeSelectionState(Quor::DI::Container& c, Extra&&... extra) {
    auto state = std::make_shared<TState>(
        c.Resolve<StateServices::TapInput>(), c.Resolve<StateServices::OptionInput>(),
        c.Resolve<Hotkeys::IMultiselectReporter>(), c.Resolve<Globe::IGlobeInfo>(),
        c.Resolve<StateServices::MatchStorage>(), c.Resolve<StateServices::SessionStorage>(),
        c.Resolve<Nations::INationsController>(), std::forward<Extra>(extra)...);
    state->SetBotOverrides(c.TryResolve<Bots::IBotOverrides>());
    return state;
}

}  // namespace

AttackStateServices GameSessionStatesInstaller::TargetingServices(
    Quor::DI::Container& c, std::shared_ptr<Rockets::View::IAttackIndicator> attackIndicator) {
    return AttackStateServices{
        .SessionStorage = c.Resolve<StateServices::SessionStorage>(),
        .AttackIndicator = std::move(attackIndicator),
        .GameSessionStorage = c.Resolve<StateServices::MatchStorage>(),
        .TapInput = c.Resolve<StateServices::TapInput>(),
        .NationsController = c.Resolve<Nations::INationsController>(),
        .Globe = c.Resolve<Globe::IGlobeInfo>(),
        .MultiselectReporter = c.Resolve<Hotkeys::IMultiselectReporter>(),
        .HotkeyMonitor = c.Resolve<Hotkeys::IHotkeyMonitor>(),
        .TrajectoryRendererCollection = c.TryResolve<Trajectories::ITrajectoryRenderer>(),
        .Keys = c.TryResolve<Engine::Input>(),
    };
}

void GameSessionStatesInstaller::InstallBindings(Quor::DI::Container& container) {
    container.Bind<GameSessionIdleState>()
        .AsSingle([](Quor::DI::Container& c) { return MakeSelectionState<GameSessionIdleState>(c); })
        .As<IGameSessionState>()
        .As<Quor::Reactive::IDisposable>();
    container.Bind<GameSessionUIOpenState>()
        .AsSingle([](Quor::DI::Container& c) {
            return MakeSelectionState<GameSessionUIOpenState>(
                c, c.TryResolve<GlobeInput::IRadialMenu>(),
                c.Resolve<TimeManipulation::ITimeManipulationService>(),
                c.TryResolve<Tutorial::ITutorialTrigger>(), c.Resolve<Hotkeys::IHotkeyMonitor>());
        })
        .As<IGameSessionState>()
        .As<Quor::Reactive::IDisposable>();
    container.Bind<GameSessionSingleAttackState>()
        .AsSingle([](Quor::DI::Container& c) {
            const auto markers = c.TryResolve<Rockets::View::AttackMarkers>();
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
}

}  // namespace Quorvel::Game::State
