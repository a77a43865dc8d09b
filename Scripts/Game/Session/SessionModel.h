/*
 * Implements the session as a model whose state lives in properties registered as data streams,
 * and describes it to the installer templates. The accessors read and write through those
 * properties, so a change made by a setter passes through the property. SessionKind ties
 * interface, model and presenter together, and the aliases below it pick the resulting factory,
 * storage, presenter factory and installer.
 */
#pragma once

#include <memory>
#include <string>

#include "Game/Session/ISession.h"
#include "mvrp/Installer/ModelKind.h"
#include "mvrp/Model/CollectionProperty.h"
#include "mvrp/Model/Model.h"
#include "mvrp/Presenter/ReactivePresenter.h"

namespace Quorvel::Game::Session {

class SessionModel final : public Quor::MVRP::Model::Model<SessionModel, ISession> {
public:
    explicit SessionModel(int id = 0) : Model(id) {
        // Registers each property by name and address. The members are already constructed when
        // this body runs, and the addresses stay valid only while the model stays where it is.
        RegisterDataStreams({Quor::MVRP::Model::Single("_currentWindow", &_currentWindow),
                             Quor::MVRP::Model::Single("_gameSessionDescription", &_gameSessionDescription),
                             Quor::MVRP::Model::Collection("_currentScenes", &_currentScenes)});
    }

    const std::string& CurrentWindow() const override { return _currentWindow.Value(); }
    void SetCurrentWindow(std::string value) override { _currentWindow.SetValue(std::move(value)); }
    const std::shared_ptr<IGameSessionDescription>& GameSessionDescription() const override {
        return _gameSessionDescription.Value();
    }
    // Swaps the whole description. Calling a setter on the description already held does not go
    // through this property.
    void SetGameSessionDescription(std::shared_ptr<IGameSessionDescription> value) override {
        _gameSessionDescription.SetValue(std::move(value));
    }

    // ISession has no accessor for this collection, so code holding only the interface cannot
    // reach it directly.
    Quor::MVRP::Model::CollectionProperty<std::string> _currentScenes;
    Quor::MVRP::Model::SingleProperty<std::string> _currentWindow;
    Quor::MVRP::Model::SingleProperty<std::shared_ptr<IGameSessionDescription>> _gameSessionDescription;
};

using SessionReactivePresenter = Quor::MVRP::Presenter::EmptyReactivePresenter<SessionModel>;

// The interface comes first, then the model that implements it, then its presenter, here an empty
// one.
struct SessionKind
    : Quor::MVRP::Installer::ModelKindDefinition<ISession, SessionModel, SessionReactivePresenter> {};

namespace Generated {
using SessionFactory = Quor::MVRP::Installer::ModelKind<SessionKind>::Factory;
using SessionStorage = Quor::MVRP::Installer::ModelKind<SessionKind>::Storage;
using SessionReactivePresenterFactory = Quor::MVRP::Installer::ModelKind<SessionKind>::PresenterFactory;
using SessionInstallerBase = Quor::MVRP::Installer::ModelKind<SessionKind>::Installer;
}  // namespace Generated

}  // namespace Quorvel::Game::Session

// Instantiated once, in SessionModel.cpp.
QUOR_EXTERN_KIND_INSTALLER(Quorvel::Game::Session::SessionKind);
