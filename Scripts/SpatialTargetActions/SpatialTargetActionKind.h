/*
 * Describes the record as one model kind: its interface, model, presenter and construction data
 * are named once, and the factory, storage, presenter factory and installer types are all derived
 * from that description. MakeModel supplies the construction step, and the presenter is the empty
 * one, so the kind adds no presenter of its own.
 */
#pragma once

#include "SpatialTargetActions/ISpatialTargetAction.h"
#include "SpatialTargetActions/SpatialTargetActionInitializationData.h"
#include "SpatialTargetActions/SpatialTargetActionModel.h"
#include "mvrp/Installer/ModelKind.h"
#include "mvrp/Presenter/ReactivePresenter.h"

namespace Quorvel::SpatialTargetActions {

using SpatialTargetActionReactivePresenter =
    Quor::MVRP::Presenter::EmptyReactivePresenter<SpatialTargetActionModel>;

struct SpatialTargetActionKind
    : Quor::MVRP::Installer::ModelKindDefinition<ISpatialTargetAction, SpatialTargetActionModel,
                                                 SpatialTargetActionReactivePresenter,
                                                 SpatialTargetActionInitializationData> {
    static std::shared_ptr<SpatialTargetActionModel> MakeModel(Quor::DI::Container& c, int id,
                                                               SpatialTargetActionInitializationData data) {
        // The reference factory lets the saved action id be turned back into an action on load. A
        // model built with a null factory would still write the id but throw when reading it.
        return std::make_shared<SpatialTargetActionModel>(
            id, data, c.Resolve<SpatialTargetActionModel::ReferenceFactory>());
    }
};

namespace Generated {
using SpatialTargetActionFactory = Quor::MVRP::Installer::ModelKind<SpatialTargetActionKind>::Factory;
using SpatialTargetActionStorage = Quor::MVRP::Installer::ModelKind<SpatialTargetActionKind>::Storage;
using SpatialTargetActionReactivePresenterFactory =
    Quor::MVRP::Installer::ModelKind<SpatialTargetActionKind>::PresenterFactory;
// Binds the factory, the presenter factory and the storage of the records.
using SpatialTargetActionInstallerBase = Quor::MVRP::Installer::ModelKind<SpatialTargetActionKind>::Installer;
}  // namespace Generated

}  // namespace Quorvel::SpatialTargetActions

// Instantiated once, in SpatialTargetActionModel.cpp.
QUOR_EXTERN_KIND_INSTALLER(Quorvel::SpatialTargetActions::SpatialTargetActionKind);
