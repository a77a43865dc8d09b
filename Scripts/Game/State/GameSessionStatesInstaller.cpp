#include "Game/State/GameSessionStatesInstaller.h"

#include <memory>

#include "Game/State/GameSessionIdleState.h"
#include "Game/State/GameSessionUIOpenState.h"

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

void GameSessionStatesInstaller::InstallBindings(Quor::DI::Container& container) {
    container.Bind<GameSessionIdleState>()
        .AsSingle([](Quor::DI::Container& c) { return MakeSelectionState<GameSessionIdleState>(c); })
        .As<IGameSessionState>()
        .As<Quor::Reactive::IDisposable>();
    container.Bind<GameSessionUIOpenState>()
        .AsSingle([](Quor::DI::Container& c) {
            return MakeSelectionState<GameSessionUIOpenState>(
                c, c.Resolve<GlobeInput::IRadialMenu>(),
                c.Resolve<TimeManipulation::ITimeManipulationService>(),
                c.TryResolve<Tutorial::ITutorialTrigger>(), c.Resolve<Hotkeys::IHotkeyMonitor>());
        })
        .As<IGameSessionState>()
        .As<Quor::Reactive::IDisposable>();
}

}  // namespace Quorvel::Game::State
