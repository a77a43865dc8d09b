/*
 * Fills the container with what actions need to be created, advanced and saved. The kind's
 * generated installer goes in first, then the two controllers, which both take the action storage
 * and the update manager, and last the factory that saves references to actions.
 */
#include "GameActions/GameActionInstaller.h"

#include <memory>

#include "GameActions/GameActionCompositeController.h"
#include "GameActions/GameActionKind.h"
#include "GameActions/GameActionsController.h"
#include "time/Update/UpdateManager.h"

namespace Quorvel::GameActions {

using Quor::DI::Container;
using Quor::MVRP::Storage::IEntitiesStorage;
using Quor::QuorTime::Update::UpdateManager;

void GameActionInstaller::InstallBindings(Container& container) {
    container.Install(Generated::GameActionInstallerBase{});

    container.Bind<GameActionCompositeController>()
        .AsSingle([](Container& c) {
            return std::make_shared<GameActionCompositeController>(c.Resolve<IEntitiesStorage<IGameAction>>(),
                                                                   c.Resolve<UpdateManager>());
        })
        .As<Quor::Reactive::IDisposable>()
        .NonLazy();

    // These interfaces have to lead to one instance: callbacks and the turbo switch set through
    // them are read by that object's own update. The controller accepts a null session storage;
    // its turbo factor then stays 1.
    container.Bind<GameActionsController>()
        .AsSingle([](Container& c) {
            return std::make_shared<GameActionsController>(
                c.Resolve<IEntitiesStorage<IGameAction>>(), c.Resolve<UpdateManager>(),
                c.TryResolve<Quor::MVRP::Storage::ISingletonStorage<Game::Session::ISession>>());
        })
        .As<IActionCallbacksInput>()
        .As<IGameActionCheats>()
        .As<Quor::Reactive::IDisposable>()
        .NonLazy();

    Serialization::BindPropertySerializationFactory<GameActionPropertySerializationFactory, IGameAction>(
        container);
}

}  // namespace Quorvel::GameActions

// The one place that emits the installer's code; users of GameActionKind.h link against it.
template class Quor::MVRP::Installer::ModelKind<Quorvel::GameActions::GameActionKind>::Installer;
