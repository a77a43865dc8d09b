#pragma once

#include "GameActions/GameActionFactory.h"
#include "GameActions/GameActionModel.h"
#include "GameActions/IGameAction.h"
#include "mvrp/Installer/ModelKind.h"
#include "mvrp/Presenter/ReactivePresenter.h"

namespace Quorvel::GameActions {

// Actions show nothing by themselves; the features that create them bind their views.
using GameActionReactivePresenter = Quor::MVRP::Presenter::EmptyReactivePresenter<GameActionModel>;

struct GameActionKind
    : Quor::MVRP::Installer::ModelKindDefinition<IGameAction, GameActionModel, GameActionReactivePresenter, int, float,
                                                 GameActionType, GameActionList, bool> {
    using Factory = GameActionFactory;
};

namespace Generated {
using GameActionStorage = Quor::MVRP::Installer::ModelKind<GameActionKind>::Storage;
using GameActionReactivePresenterFactory = Quor::MVRP::Installer::ModelKind<GameActionKind>::PresenterFactory;
using GameActionInstallerBase = Quor::MVRP::Installer::ModelKind<GameActionKind>::Installer;
}  // namespace Generated

}  // namespace Quorvel::GameActions
