/*
 * Connects the pause model to the parts of the game that ask for a pause or show one. Control runs
 * in one direction: a window or hotkey fires a command, GameplayPauseController switches the pause
 * manager and the model, and the presenter, subscribed to the model's flag, updates the session
 * state and the pause window. The presenter does not set the flag itself. GameplayPauseKind
 * collects the presenter's collaborators from the container, and GameplayPauseInstaller binds that
 * kind and the controller that owns the commands.
 */
#pragma once

#include <memory>
#include <string>
#include <utility>

#include "Game/Match/IGameSessionController.h"
#include "Game/Pause/GameplayPauseController.h"
#include "Game/Pause/GameplayPauseModel.h"
#include "Hotkeys/IHotkeyMonitor.h"
#include "UiSystem/IGameWindow.h"
#include "UiSystem/IUiVisibilityManager.h"
#include "di/Container.h"
#include "di/IInstaller.h"
#include "mvrp/Installer/ModelKind.h"
#include "mvrp/Presenter/ReactivePresenter.h"

namespace Quorvel::Game::Pause {

// Binds the pause and resume commands to the windows and the Pause hotkey; a pause enters
// Idle and shows the pause window, a resume hides it. Missing windows, hotkeys or interface
// (a match without its screens) are left out.
class GameplayPauseReactivePresenter final
    : public Quor::MVRP::Presenter::ReactivePresenter<GameplayPauseModel> {
public:
    // Each pointer may be null; the presenter tests a view before using it.
    struct Views {
        std::shared_ptr<UiSystem::IGamePauseWindow> pauseWindow;
        std::shared_ptr<UiSystem::IGameWindow> gameWindow;
        std::shared_ptr<UiSystem::IUiVisibilityManager> ui;
        std::shared_ptr<Session::IGameSessionController> sessionController;
        std::shared_ptr<Hotkeys::IHotkeyMonitor> hotkeys;
    };

    GameplayPauseReactivePresenter(const std::shared_ptr<GameplayPauseModel>& model,
                                   std::shared_ptr<Quor::MVRP::Command::ICommand> pauseCommand,
                                   std::shared_ptr<Quor::MVRP::Command::ICommand> unpauseCommand, Views views)
        : ReactivePresenter(model),
          pauseCommand_(std::move(pauseCommand)),
          unpauseCommand_(std::move(unpauseCommand)),
          views_(std::move(views)) {}

    void BindDataSourceImpl(const std::shared_ptr<GameplayPauseModel>& model) override {
        // Without a model there is nothing to follow, so the commands are not handed out either.
        if (!model) {
            return;
        }
        const auto& pause = pauseCommand_;
        const auto& unpause = unpauseCommand_;
        if (views_.gameWindow) {
            views_.gameWindow->SetPauseGameCommand(pause);
        }
        if (views_.pauseWindow) {
            views_.pauseWindow->SetUnpauseGameCommand(unpause);
        }
        if (views_.hotkeys) {
            // One hotkey action serves both directions, and its group decides: Game carries the
            // pause command, Pause the resume command.
            views_.hotkeys->RegisterCommand(Hotkeys::HotkeyAction::Pause, Hotkeys::HotkeyGroup::Game, pause);
            views_.hotkeys->RegisterCommand(Hotkeys::HotkeyAction::Pause, Hotkeys::HotkeyGroup::Pause,
                                            unpause);
        }
        // The handler captures this, so its subscription is kept in the presenter's own
        // Subscriptions() and must not outlive the presenter.
        Subscriptions() +=
            model->_isPaused.Subscribe([this](const bool& paused) { OnPausedChanged(paused); });
    }

private:
    // The move to Idle comes first, so it has been requested before the window appears. A resume
    // asks for no transition; it just hides the window.
    void OnPausedChanged(bool paused) {
        if (paused && views_.sessionController) {
            views_.sessionController->TransitionToState(State::GameSessionStateType::Idle);
        }
        // Both are needed: the window supplies the id and the visibility manager acts on it. With
        // either missing, the pause still holds and only the display is skipped.
        if (views_.ui && views_.pauseWindow) {
            if (paused) {
                views_.ui->ShowUi(views_.pauseWindow->WindowId());
            } else {
                views_.ui->HideUi(views_.pauseWindow->WindowId());
            }
        }
    }

    std::shared_ptr<Quor::MVRP::Command::ICommand> pauseCommand_;
    std::shared_ptr<Quor::MVRP::Command::ICommand> unpauseCommand_;
    Views views_;
};

struct GameplayPauseKind : Quor::MVRP::Installer::ModelKindDefinition<IGameplayPause, GameplayPauseModel,
                                                                      GameplayPauseReactivePresenter> {
    // The controller owns the two commands, so it has to be bound; the five views are optional and
    // may be null. The initialiser list follows the field order of Views, so a new field needs its
    // lookup at the same position.
    static std::shared_ptr<GameplayPauseReactivePresenter> MakePresenter(
        Quor::DI::Container& c, const std::shared_ptr<GameplayPauseModel>& model) {
        auto controller = c.Resolve<GameplayPauseController>();
        return std::make_shared<GameplayPauseReactivePresenter>(
            model, controller->PauseGameplayCommand(), controller->UnpauseGameplayCommand(),
            GameplayPauseReactivePresenter::Views{
                c.TryResolve<UiSystem::IGamePauseWindow>(), c.TryResolve<UiSystem::IGameWindow>(),
                c.TryResolve<UiSystem::IUiVisibilityManager>(),
                c.TryResolve<Session::IGameSessionController>(), c.TryResolve<Hotkeys::IHotkeyMonitor>()});
    }
};

namespace Generated {
using GameplayPauseFactory = Quor::MVRP::Installer::ModelKind<GameplayPauseKind>::Factory;
using GameplayPauseStorage = Quor::MVRP::Installer::ModelKind<GameplayPauseKind>::Storage;
using GameplayPauseReactivePresenterFactory =
    Quor::MVRP::Installer::ModelKind<GameplayPauseKind>::PresenterFactory;
using GameplayPauseInstallerBase = Quor::MVRP::Installer::ModelKind<GameplayPauseKind>::Installer;
}  // namespace Generated

// The pause kind, then its controller (made at once).
class GameplayPauseInstaller final : public Quor::DI::IInstaller {
public:
    void InstallBindings(Quor::DI::Container& container) override {
        container.Install(Generated::GameplayPauseInstallerBase{});
        // The controller is made without being asked for, but only once its dependencies are
        // bound: in a match, ISystemPauseTracker is bound later, in MatchKindsInstaller. The
        // IInitializable alias matters as well, since the pause model does not exist until
        // Initialize runs.
        container.Bind<GameplayPauseController>()
            .AsSingle([](Quor::DI::Container& c) {
                return std::make_shared<GameplayPauseController>(
                    c.Resolve<Quor::MVRP::Model::IModelFactory<IGameplayPause>>(),
                    c.Resolve<Quor::QuorTime::TimeControl::IPause>(), c.Resolve<ISystemPauseTracker>());
            })
            .As<Quor::DI::IInitializable>()
            .As<Quor::Reactive::IDisposable>()
            .NonLazy();
    }
};

}  // namespace Quorvel::Game::Pause

// Instantiated once, in GameplayPauseKind.cpp.
QUOR_EXTERN_KIND_INSTALLER(Quorvel::Game::Pause::GameplayPauseKind);
