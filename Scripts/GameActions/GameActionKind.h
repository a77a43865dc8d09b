/*
 * Describes actions to the generic model installer: which interface, model, presenter and factory
 * belong together, and how a model is made. The aliases in Generated name the resulting storage,
 * presenter factory and installer, and the installer is what GameActionInstaller puts into the
 * container.
 */
#pragma once

#include "GameActions/GameActionFactory.h"
#include "GameActions/GameActionModel.h"
#include "GameActions/IGameAction.h"
#include "mvrp/Installer/ModelKind.h"
#include "mvrp/Presenter/ReactivePresenter.h"

namespace Quorvel::GameActions {

// Actions show nothing by themselves; the features that create them bind their views.
using GameActionReactivePresenter = Quor::MVRP::Presenter::EmptyReactivePresenter<GameActionModel>;

// The types after the presenter are the creation arguments. They have to agree in order with the
// base of GameActionFactory and with the parameters of MakeModel after the id, so a new argument
// means changing all three.
struct GameActionKind
    : Quor::MVRP::Installer::ModelKindDefinition<IGameAction, GameActionModel, GameActionReactivePresenter,
                                                 int, float, GameActionType, GameActionList, bool> {
    using Factory = GameActionFactory;
    // Adds the reference factory from the container to the creation arguments; without it a
    // restored composite could not turn its saved ids back into children.
    static std::shared_ptr<GameActionModel> MakeModel(Quor::DI::Container& c, int id, int owner,
                                                      float duration, GameActionType type,
                                                      GameActionList innerActions, bool isChild) {
        return std::make_shared<GameActionModel>(id, owner, duration, type, std::move(innerActions), isChild,
                                                 c.Resolve<GameActionModel::ReferenceFactory>());
    }
};

// Saves references to actions as their ids.
class GameActionPropertySerializationFactory final
    : public Serialization::PropertySerializationFactory<IGameAction> {
public:
    using PropertySerializationFactory::PropertySerializationFactory;
};

namespace Generated {
using GameActionStorage = Quor::MVRP::Installer::ModelKind<GameActionKind>::Storage;
using GameActionReactivePresenterFactory = Quor::MVRP::Installer::ModelKind<GameActionKind>::PresenterFactory;
using GameActionInstallerBase = Quor::MVRP::Installer::ModelKind<GameActionKind>::Installer;
}  // namespace Generated

}  // namespace Quorvel::GameActions

// Instantiated once, in GameActionInstaller.cpp.
QUOR_EXTERN_KIND_INSTALLER(Quorvel::GameActions::GameActionKind);
