/*
 * Describes offenders to the generic model-kind templates, which supply the factory, storage,
 * presenter factory and installer for OffenderKind. Its base names the interface, model, presenter
 * and creation arguments, while MakeModel and MakePresenter build the objects with the help of the
 * container. The Generated aliases give the resulting types short names.
 */
#pragma once

#include <memory>

#include "Rockets/Offenders/IOffender.h"
#include "Rockets/Offenders/OffenderInitializationData.h"
#include "Rockets/Offenders/OffenderModel.h"
#include "Rockets/Offenders/OffenderReactivePresenter.h"
#include "di/IInstaller.h"
#include "mvrp/Installer/ModelKind.h"
#include "mvrp/Presenter/ReactivePresenter.h"

namespace Quorvel::Rockets::Offenders {

// The last two type arguments, float and OffenderInitializationData, are also what MakeModel takes
// after the container and the id, so change both places together.
struct OffenderKind
    : Quor::MVRP::Installer::ModelKindDefinition<IOffender, OffenderModel, OffenderReactivePresenter, float,
                                                 OffenderInitializationData> {
    static std::shared_ptr<OffenderModel> MakeModel(Quor::DI::Container& c, int id, float hitPoints,
                                                    OffenderInitializationData data) {
        // Moving the data avoids copying its forecast. The weapon row inside it stays a raw
        // pointer, so the row must outlive whatever reads it through the model.
        return std::make_shared<OffenderModel>(id, hitPoints, std::move(data),
                                               c.Resolve<OffenderModel::ReferenceFactory>(),
                                               c.TryResolve<IOffendersRepository>());
    }
    static std::shared_ptr<OffenderReactivePresenter> MakePresenter(
        Quor::DI::Container& c, const std::shared_ptr<OffenderModel>& model) {
        return OffenderReactivePresenter::Make(c, model);
    }
};

namespace Generated {
using OffenderFactory = Quor::MVRP::Installer::ModelKind<OffenderKind>::Factory;
using OffenderStorage = Quor::MVRP::Installer::ModelKind<OffenderKind>::Storage;
using OffenderReactivePresenterFactory = Quor::MVRP::Installer::ModelKind<OffenderKind>::PresenterFactory;
using OffenderInstallerBase = Quor::MVRP::Installer::ModelKind<OffenderKind>::Installer;
}  // namespace Generated

// References to offenders in saved models, as the offender's id.
using OffenderPropertySerializationFactory = Serialization::PropertySerializationFactory<IOffender>;

// Binds the offender kind (factory, presenter factory, storage) and the saved references to
// offenders.
class OffenderInstaller final : public Quor::DI::IInstaller {
public:
    void InstallBindings(Quor::DI::Container& container) override;
};

}  // namespace Quorvel::Rockets::Offenders

// Instantiated once, in OffenderKind.cpp.
QUOR_EXTERN_KIND_INSTALLER(Quorvel::Rockets::Offenders::OffenderKind);
