/*
 * Builds a superpower model from container services, its catalogue entry and its superweapons, and
 * holds the one explicit instantiation of the kind's installer.
 */
#include "Superpowers/SuperpowerKind.h"

#include <utility>

namespace Quorvel::Superpowers {

std::shared_ptr<SuperpowerModel> SuperpowerKind::MakeModel(Quor::DI::Container& c, int id,
                                                           std::shared_ptr<const ISuperpowerData> data,
                                                           std::vector<Rockets::WeaponType> superweapons) {
    SuperpowerModel::Services services;
    // The maker is set only if the factory resolves; otherwise the model's constructor falls back
    // to an empty blackboard.
    if (auto blackboards = c.TryResolve<EffectsBlackboard::Factory>()) {
        services.blackboards = [blackboards] { return blackboards->Create(); };
    }
    services.utility = c.TryResolve<Serialization::SerializationUtility>();
    // A null result is passed on as it is, because the model handles each missing reference
    // factory itself.
    services.nations = c.TryResolve<SuperpowerModel::NationReferences>();
    services.grudges = c.TryResolve<SuperpowerModel::GrudgeReferences>();
    services.abilities = c.TryResolve<SuperpowerModel::AbilitiesReferences>();
    return std::make_shared<SuperpowerModel>(id, std::move(data), std::move(superweapons), services);
}

}  // namespace Quorvel::Superpowers

// Matches the extern declaration at the end of the header; without it, users of the installer
// would fail to link.
template class Quor::MVRP::Installer::ModelKind<Quorvel::Superpowers::SuperpowerKind>::Installer;
