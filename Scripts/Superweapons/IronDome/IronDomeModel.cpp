/*
 * Builds the dome's saved and observable state and announces its shoot command. The constructor
 * puts the zone in place, then registers the saved values and the data streams over the same
 * fields.
 */
#include "Superweapons/IronDome/IronDomeModel.h"

#include <utility>

#include "Serialization/SavedReference.h"
#include "Superweapons/IronDome/IronDomeKind.h"

// The explicit instantiation that the extern declaration at the end of IronDomeKind.h relies on.
template class Quor::MVRP::Installer::ModelKind<Quorvel::Superweapons::IronDome::IronDomeKind>::Installer;

namespace Quorvel::Superweapons::IronDome {

IronDomeModel::IronDomeModel(int id, int samsCount, std::shared_ptr<Rockets::AreaOfEffect::IAreaOfEffect> aoe,
                             const std::shared_ptr<AreaReferences>& references)
    : SerializableModel(id), samsCount_(samsCount) {
    _areaOfEffect.SetValue(std::move(aoe));
    Cascade(_areaOfEffect, Quor::MVRP::Attributes::CascadeDirection::Upstream);
    Save("SamsCount", samsCount_);
    Save("Cooldown", _cooldown);
    Save(Serialization::SavedReference<Rockets::AreaOfEffect::IAreaOfEffect>(
        "AreaOfEffect", references, _areaOfEffect, Serialization::Presence::Required));
    RegisterDataStreams({Quor::MVRP::Model::Single("_cooldown", &_cooldown),
                         Quor::MVRP::Model::Collection("_targets", &_targets),
                         Quor::MVRP::Model::Single("_areaOfEffect", &_areaOfEffect)});
}

void IronDomeModel::SetShootCommand(std::shared_ptr<IronDomeShoot> value) {
    shoot_ = std::move(value);
    // The command is stored before the event is raised because the presenter reads it back from
    // inside its callback. Setting null replaces the command silently.
    if (shoot_) {
        shootCommandSet_.Raise(*this);
    }
}

}  // namespace Quorvel::Superweapons::IronDome
