/*
 * Describes superpowers to the generic model-kind machinery: the interface, the model, the
 * presenter and the arguments needed to create one. From that description the Generated aliases
 * name the matching factory, storage, presenter factory and installer. Creation ends in MakeModel,
 * which adds the services found in the container to the caller's arguments.
 */
#pragma once

#include <memory>
#include <vector>

#include "Serialization/PropertySerializationFactory.h"
#include "Superpowers/SuperpowerModel.h"
#include "Superpowers/SuperpowerReactivePresenter.h"
#include "di/Container.h"
#include "mvrp/Installer/ModelKind.h"

namespace Quorvel::Superpowers {

// A superpower made from its catalogue entry and its two superweapons.
struct SuperpowerKind
    : Quor::MVRP::Installer::ModelKindDefinition<ISuperpower, SuperpowerModel, SuperpowerReactivePresenter,
                                                 std::shared_ptr<const ISuperpowerData>,
                                                 std::vector<Rockets::WeaponType>> {
    // The parameters after the id repeat, in order, the last two template arguments of the base,
    // so a new creation argument has to be added in both places and in the model's constructor.
    static std::shared_ptr<SuperpowerModel> MakeModel(Quor::DI::Container& c, int id,
                                                      std::shared_ptr<const ISuperpowerData> data,
                                                      std::vector<Rockets::WeaponType> superweapons);
};

// Saves references to superpowers as their model ids.
class SuperpowersPropertySerializationFactory final
    : public Serialization::PropertySerializationFactory<ISuperpower> {
public:
    using PropertySerializationFactory::PropertySerializationFactory;
};

namespace Generated {
using SuperpowerFactory = Quor::MVRP::Installer::ModelKind<SuperpowerKind>::Factory;
using SuperpowerStorage = Quor::MVRP::Installer::ModelKind<SuperpowerKind>::Storage;
using SuperpowerReactivePresenterFactory = Quor::MVRP::Installer::ModelKind<SuperpowerKind>::PresenterFactory;
using SuperpowerInstallerBase = Quor::MVRP::Installer::ModelKind<SuperpowerKind>::Installer;
}  // namespace Generated

}  // namespace Quorvel::Superpowers

// Instantiated once, in SuperpowerKind.cpp.
QUOR_EXTERN_KIND_INSTALLER(Quorvel::Superpowers::SuperpowerKind);
