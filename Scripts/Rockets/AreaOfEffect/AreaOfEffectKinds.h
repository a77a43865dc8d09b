#pragma once

#include <memory>

#include "Rockets/AreaOfEffect/AreaOfEffectHandlerModel.h"
#include "Rockets/AreaOfEffect/AreaOfEffectModel.h"
#include "di/IInstaller.h"
#include "mvrp/Installer/ModelKind.h"
#include "mvrp/Presenter/ReactivePresenter.h"

namespace Quorvel::Rockets::AreaOfEffect {

using AreaOfEffectReactivePresenter = Quor::MVRP::Presenter::EmptyReactivePresenter<AreaOfEffectModel>;
using AreaOfEffectHandlerReactivePresenter =
    Quor::MVRP::Presenter::EmptyReactivePresenter<AreaOfEffectHandlerModel>;

// Created with owner, type, centre, angular radius (degrees) and action.
struct AreaOfEffectKind : Quor::MVRP::Installer::ModelKindDefinition<
                              IAreaOfEffect, AreaOfEffectModel, AreaOfEffectReactivePresenter, int,
                              AreaOfEffectType, glm::vec3, float, std::shared_ptr<GameActions::IGameAction>> {
    static std::shared_ptr<AreaOfEffectModel> MakeModel(Quor::DI::Container& c, int id, int owner,
                                                        AreaOfEffectType type, glm::vec3 center, float radius,
                                                        std::shared_ptr<GameActions::IGameAction> action) {
        return std::make_shared<AreaOfEffectModel>(id, owner, type, center, radius, std::move(action),
                                                   c.Resolve<AreaOfEffectModel::ReferenceFactory>());
    }
};

// Created with owner and type.
struct AreaOfEffectHandlerKind
    : Quor::MVRP::Installer::ModelKindDefinition<IAreaOfEffectHandler, AreaOfEffectHandlerModel,
                                                 AreaOfEffectHandlerReactivePresenter, int,
                                                 AreaOfEffectType> {};

namespace Generated {
using AreaOfEffectFactory = Quor::MVRP::Installer::ModelKind<AreaOfEffectKind>::Factory;
using AreaOfEffectStorage = Quor::MVRP::Installer::ModelKind<AreaOfEffectKind>::Storage;
using AreaOfEffectReactivePresenterFactory =
    Quor::MVRP::Installer::ModelKind<AreaOfEffectKind>::PresenterFactory;
using AreaOfEffectInstallerBase = Quor::MVRP::Installer::ModelKind<AreaOfEffectKind>::Installer;
using AreaOfEffectHandlerFactory = Quor::MVRP::Installer::ModelKind<AreaOfEffectHandlerKind>::Factory;
using AreaOfEffectHandlerStorage = Quor::MVRP::Installer::ModelKind<AreaOfEffectHandlerKind>::Storage;
using AreaOfEffectHandlerReactivePresenterFactory =
    Quor::MVRP::Installer::ModelKind<AreaOfEffectHandlerKind>::PresenterFactory;
using AreaOfEffectHandlerInstallerBase = Quor::MVRP::Installer::ModelKind<AreaOfEffectHandlerKind>::Installer;
}  // namespace Generated

// References to zones in saved models, as the zone's id.
using AreaOfEffectPropertySerializationFactory = Serialization::PropertySerializationFactory<IAreaOfEffect>;

// The zone and handler kinds, the controller (made at once, so it sees every zone and offender
// from the first) and the saved references to zones. Needs the offender kind and the game actions.
class AreaOfEffectInstaller final : public Quor::DI::IInstaller {
public:
    void InstallBindings(Quor::DI::Container& container) override;
};

}  // namespace Quorvel::Rockets::AreaOfEffect

// Instantiated once, in AreaOfEffectKinds.cpp.
QUOR_EXTERN_KIND_INSTALLER(Quorvel::Rockets::AreaOfEffect::AreaOfEffectKind);
QUOR_EXTERN_KIND_INSTALLER(Quorvel::Rockets::AreaOfEffect::AreaOfEffectHandlerKind);
