/*
 * Describes how the container builds countries and their presenters, and derives the factory,
 * storage and installer types from that description. CountryInstaller adds the binding through
 * which other models can save a reference to a country.
 */
#pragma once

#include <memory>

#include <glm/vec3.hpp>

#include "Countries/CountryModel.h"
#include "Countries/ICountry.h"
#include "Countries/Visuals/CountryReactivePresenter.h"
#include "Globe/IGlobeInfo.h"
#include "Serialization/PropertySerializationFactory.h"
#include "di/Container.h"
#include "mvrp/Installer/ModelKind.h"
#include "mvrp/Presenter/ReactivePresenter.h"

namespace Quorvel::Countries {

using Visuals::CountryReactivePresenter;

// The trailing int, vec3 and float are the creation arguments: graph id, world position and
// maximum hit points. They have to agree with MakeModel and with
// CountryController::CountryFactory, whose Create call passes them in this order.
struct CountryKind
    : Quor::MVRP::Installer::ModelKindDefinition<ICountry, CountryModel, CountryReactivePresenter, int,
                                                 glm::vec3, float> {
    static std::shared_ptr<CountryModel> MakeModel(Quor::DI::Container& c, int id, int graphId,
                                                   glm::vec3 position, float maxHitPoints) {
        // TryResolve keeps the globe and the action references optional. CountryModel checks for a
        // missing globe, and then starts with zero hit points.
        return std::make_shared<CountryModel>(id, graphId, position, maxHitPoints,
                                              c.TryResolve<Globe::IGlobeInfo>(),
                                              c.TryResolve<CountryModel::ActionReferences>());
    }
    // Cooldowns need no such function; here the presenter's own Make receives the container along
    // with the model.
    static std::shared_ptr<CountryReactivePresenter> MakePresenter(
        Quor::DI::Container& c, const std::shared_ptr<CountryModel>& model) {
        return CountryReactivePresenter::Make(c, model);
    }
};

// Saves references to countries as their model ids.
class CountryPropertySerializationFactory final
    : public Serialization::PropertySerializationFactory<ICountry> {
public:
    using PropertySerializationFactory::PropertySerializationFactory;
};

namespace Generated {
using CountryFactory = Quor::MVRP::Installer::ModelKind<CountryKind>::Factory;
using CountryStorage = Quor::MVRP::Installer::ModelKind<CountryKind>::Storage;
using CountryReactivePresenterFactory = Quor::MVRP::Installer::ModelKind<CountryKind>::PresenterFactory;
using CountryInstallerBase = Quor::MVRP::Installer::ModelKind<CountryKind>::Installer;
}  // namespace Generated

// Installs the country kind and the saved references to countries.
class CountryInstaller final : public Quor::DI::IInstaller {
public:
    void InstallBindings(Quor::DI::Container& container) override;
};

}  // namespace Quorvel::Countries

// Instantiated once, in CountryKind.cpp.
QUOR_EXTERN_KIND_INSTALLER(Quorvel::Countries::CountryKind);
