/*
 * Ties the play-time interface, model and presenter into one kind and installs it with the
 * controller that advances it. The aliases name the parts that the kind template derives from the
 * definition. The installer adds the kind first, then the controller, whose factory resolves the
 * model's storage, the update manager and the frame loop.
 */
#pragma once

#include <memory>

#include "Game/PlayTime/PlayTimeController.h"
#include "Game/PlayTime/PlayTimeModel.h"
#include "di/Container.h"
#include "di/IInstaller.h"
#include "engine/Frame/FrameLoop.h"
#include "mvrp/Installer/ModelKind.h"
#include "mvrp/Presenter/ReactivePresenter.h"
#include "time/Update/UpdateManager.h"

namespace Quorvel::Game::PlayTime {

using PlayTimeReactivePresenter = Quor::MVRP::Presenter::EmptyReactivePresenter<PlayTimeModel>;

struct PlayTimeKind
    : Quor::MVRP::Installer::ModelKindDefinition<IPlayTime, PlayTimeModel, PlayTimeReactivePresenter> {};

namespace Generated {
using PlayTimeFactory = Quor::MVRP::Installer::ModelKind<PlayTimeKind>::Factory;
using PlayTimeStorage = Quor::MVRP::Installer::ModelKind<PlayTimeKind>::Storage;
using PlayTimeReactivePresenterFactory = Quor::MVRP::Installer::ModelKind<PlayTimeKind>::PresenterFactory;
using PlayTimeInstallerBase = Quor::MVRP::Installer::ModelKind<PlayTimeKind>::Installer;
}  // namespace Generated

// The play-time kind, then its controller (made at once).
class PlayTimeInstaller final : public Quor::DI::IInstaller {
public:
    void InstallBindings(Quor::DI::Container& container) override {
        container.Install(Generated::PlayTimeInstallerBase{});
        // The match set-up collects what is bound as IGameInitializable and calls Init on it,
        // which is how the controller gets its frames; without that binding the play time would
        // stand still.
        container.Bind<PlayTimeController>()
            .AsSingle([](Quor::DI::Container& c) {
                return std::make_shared<PlayTimeController>(
                    c.Resolve<PlayTimeController::PlayTimeStorage>(),
                    c.Resolve<Quor::QuorTime::Update::UpdateManager>(), c.Resolve<Engine::FrameLoop>());
            })
            .As<IGameInitializable>()
            .As<Quor::Reactive::IDisposable>()
            .NonLazy();
    }
};

}  // namespace Quorvel::Game::PlayTime

// Instantiated once, in PlayTimeKind.cpp.
QUOR_EXTERN_KIND_INSTALLER(Quorvel::Game::PlayTime::PlayTimeKind);
