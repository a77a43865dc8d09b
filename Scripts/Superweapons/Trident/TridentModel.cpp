/*
 * Builds the state of one carrier and ties it to saving and to observers. The constructor fills
 * the properties, registers how each saved value is written and read, then exposes the reactive
 * ones as data streams. The target takes its own path: creation and loading both go through
 * SetTarget, which derives the two higher points from it, so these are recomputed instead of
 * saved.
 */
#include "Superweapons/Trident/TridentModel.h"

#include <utility>

#include <glm/geometric.hpp>

#include "Serialization/SavedReference.h"
#include "Superweapons/Trident/TridentKind.h"
#include "mvrp/Serialization/Bytes.h"

// The one explicit instantiation that answers the extern declaration in TridentKind.h; a second
// one elsewhere would define the installer twice.
template class Quor::MVRP::Installer::ModelKind<Quorvel::Superweapons::Trident::TridentKind>::Installer;

namespace Quorvel::Superweapons::Trident {

TridentModel::TridentModel(int id, std::shared_ptr<Superpowers::ISuperpower> owner, glm::vec3 target,
                           std::shared_ptr<GameActions::IGameAction> action, TridentAltitudes altitudes,
                           const std::shared_ptr<SuperpowerReferences>& superpowers,
                           const std::shared_ptr<ActionReferences>& actions)
    : SerializableModel(id), altitudes_(altitudes) {
    _owner.SetValue(std::move(owner));
    _currentAction.SetValue(std::move(action));
    // Needs altitudes_, which the initializer list has already set.
    SetTarget(target);
    // The order of the Save calls is the byte layout, so moving, adding or dropping one changes
    // what existing saves decode to.
    Save(Serialization::SavedReference<Superpowers::ISuperpower>("Owner", superpowers, _owner,
                                                                 Serialization::Presence::Required));
    // The target is a plain vector, not a property, hence the hand-written pair. Both lambdas
    // capture this, so the model must stay at its address while they are in use.
    Save(Quor::MVRP::Serialization::PropertySerialization{
        "Target",
        [this](Quor::MVRP::Serialization::ByteBuffer& out) {
            Quor::MVRP::Serialization::Bytes::AppendVector3(out, target_);
        },
        [this](Quor::MVRP::Serialization::ByteArrayConverter& in) { SetTarget(in.ReadVector3()); }});
    Save("Stage", _stage);
    Save(Serialization::SavedReference<GameActions::IGameAction>("CurrentAction", actions, _currentAction));
    Save("MissilesLeft", _missilesLeft);
    Save("ShootingOrder", _shootingOrder);
    RegisterDataStreams({Quor::MVRP::Model::Single("_owner", &_owner),
                         Quor::MVRP::Model::Single("_stage", &_stage),
                         Quor::MVRP::Model::Single("_currentAction", &_currentAction),
                         Quor::MVRP::Model::Single("_missilesLeft", &_missilesLeft),
                         Quor::MVRP::Model::Collection("_shootingOrder", &_shootingOrder)});
}

// Replaces the whole order: the old entries are cleared first, and an empty vector leaves none.
void TridentModel::SetShootingOrder(const std::vector<int>& value) {
    auto& order = _shootingOrder.Collection();
    order.Clear();
    for (const int entry : value) {
        order.Add(entry);
    }
}

void TridentModel::SetTarget(glm::vec3 target) {
    target_ = target;
    const float length = glm::length(target);
    // A target at the centre has no direction, and dividing by its length would give NaN; both
    // derived points then fall on the centre. Otherwise only the direction counts: with radius 2
    // and Initial 1.5, a target of (0, 0, 5) gives a flight target of (0, 0, 3).
    const glm::vec3 up = length <= 0.00001f ? glm::vec3(0.0f) : target / length;
    flightTarget_ = up * altitudes_.GlobeRadius * altitudes_.Initial;
    elevationTarget_ = up * altitudes_.GlobeRadius * altitudes_.Final;
}

}  // namespace Quorvel::Superweapons::Trident
