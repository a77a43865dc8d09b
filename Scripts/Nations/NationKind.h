/*
 * Describes to the generic installer how a nation is made: its interface, model and presenter
 * types and the arguments a new nation takes. MakeModel combines those arguments with services
 * from the container, and MakePresenter builds the presenter for an existing model. The aliases at
 * the end pull the factory, storage, presenter factory and installer types out of ModelKind for
 * this definition.
 */
#pragma once

#include <memory>

#include "Data/StaticData.h"
#include "Nations/INation.h"
#include "Nations/NationModel.h"
#include "Nations/Visuals/NationReactivePresenter.h"
#include "Serialization/PropertySerializationFactory.h"
#include "di/Container.h"
#include "mvrp/Installer/ModelKind.h"
#include "mvrp/Presenter/ReactivePresenter.h"

namespace Quorvel::Nations {

using Visuals::NationReactivePresenter;

// The last three template arguments (country, silos, owner id) match, in order, the parameters
// MakeModel takes after the container and the model id, so a change to one list needs the same
// change in the other.
struct NationKind : Quor::MVRP::Installer::ModelKindDefinition<INation, NationModel, NationReactivePresenter,
                                                               std::shared_ptr<Countries::ICountry>,
                                                               std::shared_ptr<NationSilos>, int> {
    static std::shared_ptr<NationModel> MakeModel(Quor::DI::Container& c, int id,
                                                  std::shared_ptr<Countries::ICountry> country,
                                                  std::shared_ptr<NationSilos> silos, int owner) {
        // NationModel accepts null for each of these four services; without static data, for
        // instance, its configured capacity limit is 0.
        return std::make_shared<NationModel>(
            id, std::move(country), std::move(silos), owner, c.TryResolve<NationModel::SuperpowerStorage>(),
            c.TryResolve<Data::StaticData>(), c.TryResolve<NationModel::CountryReferences>(),
            c.TryResolve<NationModel::ActionReferences>());
    }
    static std::shared_ptr<NationReactivePresenter> MakePresenter(Quor::DI::Container& c,
                                                                  const std::shared_ptr<NationModel>& model) {
        return NationReactivePresenter::Make(c, model);
    }
};

// Saves references to nations as their model ids.
class NationPropertySerializationFactory final : public Serialization::PropertySerializationFactory<INation> {
public:
    using PropertySerializationFactory::PropertySerializationFactory;
};

namespace Generated {
using NationFactory = Quor::MVRP::Installer::ModelKind<NationKind>::Factory;
using NationStorage = Quor::MVRP::Installer::ModelKind<NationKind>::Storage;
using NationReactivePresenterFactory = Quor::MVRP::Installer::ModelKind<NationKind>::PresenterFactory;
using NationInstallerBase = Quor::MVRP::Installer::ModelKind<NationKind>::Installer;
}  // namespace Generated

}  // namespace Quorvel::Nations

// Instantiated once, in NationsInstaller.cpp.
QUOR_EXTERN_KIND_INSTALLER(Quorvel::Nations::NationKind);
