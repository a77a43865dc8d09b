/*
 * Holds an expansion's saved state and tells the model framework how to build its parts. The
 * kind's definition ties interface, model and presenter together, and its two static makers pull
 * their services from the container. The generated factory, storage and installer all follow from
 * that definition, so a change to the creation arguments starts there.
 */
#pragma once

#include <memory>

#include "Expanding/IExpansion.h"
#include "Expanding/Visuals/ExpansionReactivePresenter.h"
#include "Nations/INation.h"
#include "Serialization/PropertySerializationFactory.h"
#include "di/Container.h"
#include "mvrp/Installer/ModelKind.h"
#include "mvrp/Model/SingleModelProperty.h"
#include "mvrp/Model/SingleProperty.h"
#include "mvrp/Presenter/ReactivePresenter.h"
#include "mvrp/Serialization/SerializableModel.h"

namespace Quorvel::Expanding {

// Saved entries, in this order: "ExpandingNation" (the nation's id), "Action" (the action's
// id), "TargetCountryId", "SuperpowerId".
class ExpansionModel final : public Quor::MVRP::Serialization::SerializableModel<ExpansionModel, IExpansion> {
public:
    using NationReferences = Serialization::IPropertySerializationFactory<Nations::INation>;
    using ActionReferences = Serialization::IPropertySerializationFactory<GameActions::IGameAction>;

    // All arguments have defaults, so a bare model can be made with id 0, no nation and no action.
    // Being explicit, the constructor keeps a plain int from turning into a model unnoticed.
    explicit ExpansionModel(int id = 0, std::shared_ptr<Nations::INation> nation = nullptr,
                            std::shared_ptr<GameActions::IGameAction> action = nullptr,
                            int targetCountryId = 0, int superpowerId = 0,
                            const std::shared_ptr<NationReferences>& nationReferences = nullptr,
                            const std::shared_ptr<ActionReferences>& actionReferences = nullptr);

    // Null when the model was built without a nation; the presenter checks for that before it asks
    // for the country.
    std::shared_ptr<Nations::INation> ExpandingNation() const override { return _expandingNation.Value(); }
    std::shared_ptr<GameActions::IGameAction> Action() const override { return _action.Value(); }
    int TargetCountryId() const override { return _targetCountryId.Value(); }
    int SuperpowerId() const override { return _superpowerId.Value(); }

    // The constructor registers these fields as data streams under the same names, so keep the two
    // in step.
    Quor::MVRP::Model::SingleModelProperty<Nations::INation> _expandingNation;
    Quor::MVRP::Model::SingleModelProperty<GameActions::IGameAction> _action;
    Quor::MVRP::Model::SingleProperty<int> _targetCountryId{0};
    Quor::MVRP::Model::SingleProperty<int> _superpowerId{0};
};

using Visuals::ExpansionReactivePresenter;

// The types after the presenter are the arguments of a creation. They match MakeModel's parameters
// behind the id, in the same order. Target and superpower are both plain ints, so swapping them
// would still compile.
struct ExpansionKind
    : Quor::MVRP::Installer::ModelKindDefinition<IExpansion, ExpansionModel, ExpansionReactivePresenter,
                                                 std::shared_ptr<Nations::INation>,
                                                 std::shared_ptr<GameActions::IGameAction>, int, int> {
    // Where no reference factory is registered, TryResolve leaves that argument null and the model
    // is built all the same.
    static std::shared_ptr<ExpansionModel> MakeModel(Quor::DI::Container& c, int id,
                                                     std::shared_ptr<Nations::INation> nation,
                                                     std::shared_ptr<GameActions::IGameAction> action,
                                                     int target, int superpowerId) {
        return std::make_shared<ExpansionModel>(id, std::move(nation), std::move(action), target,
                                                superpowerId,
                                                c.TryResolve<ExpansionModel::NationReferences>(),
                                                c.TryResolve<ExpansionModel::ActionReferences>());
    }
    // All three services are optional. With any of them missing the presenter is still made, but
    // its BindDataSourceImpl returns before it spawns an arrow.
    static std::shared_ptr<ExpansionReactivePresenter> MakePresenter(
        Quor::DI::Container& c, const std::shared_ptr<ExpansionModel>& model) {
        return std::make_shared<ExpansionReactivePresenter>(
            model, c.TryResolve<Visuals::ExpansionView::Factory>(),
            c.TryResolve<Countries::ICountryController>(),
            c.TryResolve<Quor::MVRP::Storage::ISingletonStorage<Game::Session::ISession>>());
    }
};

namespace Generated {
using ExpansionFactory = Quor::MVRP::Installer::ModelKind<ExpansionKind>::Factory;
using ExpansionStorage = Quor::MVRP::Installer::ModelKind<ExpansionKind>::Storage;
using ExpansionInstallerBase = Quor::MVRP::Installer::ModelKind<ExpansionKind>::Installer;
}  // namespace Generated

}  // namespace Quorvel::Expanding

// Instantiated once, in ExpansionInstaller.cpp.
QUOR_EXTERN_KIND_INSTALLER(Quorvel::Expanding::ExpansionKind);
