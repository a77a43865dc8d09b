#pragma once

#include <memory>

#include "Cooldowns/CooldownModel.h"
#include "Cooldowns/ICooldown.h"
#include "mvrp/Installer/ModelKind.h"
#include "mvrp/Presenter/ReactivePresenter.h"

namespace Quorvel::Cooldowns {

using CooldownReactivePresenter = Quor::MVRP::Presenter::EmptyReactivePresenter<CooldownModel>;

struct CooldownKind : Quor::MVRP::Installer::ModelKindDefinition<ICooldown, CooldownModel, CooldownReactivePresenter,
                                                                   std::shared_ptr<GameActions::IGameAction>> {};

namespace Generated {
using CooldownFactory = Quor::MVRP::Installer::ModelKind<CooldownKind>::Factory;
using CooldownStorage = Quor::MVRP::Installer::ModelKind<CooldownKind>::Storage;
using CooldownReactivePresenterFactory = Quor::MVRP::Installer::ModelKind<CooldownKind>::PresenterFactory;
using CooldownInstallerBase = Quor::MVRP::Installer::ModelKind<CooldownKind>::Installer;
}  // namespace Generated

}  // namespace Quorvel::Cooldowns
