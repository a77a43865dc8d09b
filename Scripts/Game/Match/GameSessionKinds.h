/*
 * Tells the ModelKind framework how the match model and the player model are built, and names the
 * resulting factories, storages and installers. Each definition pairs an interface with its model
 * and an empty presenter; its MakeModel draws what the model needs from the container and passes
 * it to the constructor. PlayerInstaller binds the player kind together with the factory for saved
 * player references, which the match model uses for its player list. The extern declarations at
 * the end leave the installers' code to one source file.
 */
#pragma once

#include <memory>

#include "Game/Match/GameSessionModel.h"
#include "Game/Match/PlayerModel.h"
#include "Game/Session/ISession.h"
#include "Serialization/PropertySerializationFactory.h"
#include "di/Container.h"
#include "di/IInstaller.h"
#include "mvrp/Installer/ModelKind.h"
#include "mvrp/Presenter/ReactivePresenter.h"

namespace Quorvel::Game::Session {

using GameSessionReactivePresenter = Quor::MVRP::Presenter::EmptyReactivePresenter<GameSessionModel>;
using PlayerReactivePresenter = Quor::MVRP::Presenter::EmptyReactivePresenter<PlayerModel>;

// The match model takes the running session's description when it is made.
struct GameSessionKind : Quor::MVRP::Installer::ModelKindDefinition<IGameSession, GameSessionModel,
                                                                    GameSessionReactivePresenter> {
    static std::shared_ptr<GameSessionModel> MakeModel(Quor::DI::Container& c, int id) {
        std::shared_ptr<IGameSessionDescription> description;
        // Either lookup may come back empty: with no session storage, or a storage that holds no
        // session, the description stays null and the match model is still made.
        if (auto sessions = c.TryResolve<Quor::MVRP::Storage::ISingletonStorage<ISession>>()) {
            if (auto session = sessions->Value()) {
                description = session->GameSessionDescription();
            }
        }
        // The player references are optional here too; the constructor receives null when nothing
        // binds them.
        return std::make_shared<GameSessionModel>(id, std::move(description),
                                                  c.TryResolve<GameSessionModel::PlayerReferences>());
    }
};

// The trailing shared_ptr parameter is the extra creation argument: whoever creates a player hands
// over its superpower, which reaches MakeModel after the id.
struct PlayerKind : Quor::MVRP::Installer::ModelKindDefinition<IPlayer, PlayerModel, PlayerReactivePresenter,
                                                               std::shared_ptr<Superpowers::ISuperpower>> {
    static std::shared_ptr<PlayerModel> MakeModel(Quor::DI::Container& c, int id,
                                                  std::shared_ptr<Superpowers::ISuperpower> superpower) {
        return std::make_shared<PlayerModel>(id, std::move(superpower),
                                             c.TryResolve<PlayerModel::ReferenceFactory>());
    }
};

namespace Generated {
using GameSessionFactory = Quor::MVRP::Installer::ModelKind<GameSessionKind>::Factory;
using GameSessionStorage = Quor::MVRP::Installer::ModelKind<GameSessionKind>::Storage;
using GameSessionReactivePresenterFactory =
    Quor::MVRP::Installer::ModelKind<GameSessionKind>::PresenterFactory;
using GameSessionInstallerBase = Quor::MVRP::Installer::ModelKind<GameSessionKind>::Installer;
using PlayerFactory = Quor::MVRP::Installer::ModelKind<PlayerKind>::Factory;
using PlayerStorage = Quor::MVRP::Installer::ModelKind<PlayerKind>::Storage;
using PlayerReactivePresenterFactory = Quor::MVRP::Installer::ModelKind<PlayerKind>::PresenterFactory;
using PlayerInstallerBase = Quor::MVRP::Installer::ModelKind<PlayerKind>::Installer;
}  // namespace Generated

// The references to players that the match model saves.
using PlayerPropertySerializationFactory = Serialization::PropertySerializationFactory<IPlayer>;

// The player kind and the saved references to players.
class PlayerInstaller final : public Quor::DI::IInstaller {
public:
    void InstallBindings(Quor::DI::Container& container) override {
        container.Install(Generated::PlayerInstallerBase{});
        Serialization::BindPropertySerializationFactory<PlayerPropertySerializationFactory, IPlayer>(
            container);
    }
};

}  // namespace Quorvel::Game::Session

// Instantiated once, in GameSessionKinds.cpp.
QUOR_EXTERN_KIND_INSTALLER(Quorvel::Game::Session::GameSessionKind);
QUOR_EXTERN_KIND_INSTALLER(Quorvel::Game::Session::PlayerKind);
