/*
 * Builds a zone by storing its action, linking their disposal, and then registering the saved
 * fields and the observable streams.
 */
#include "Rockets/AreaOfEffect/AreaOfEffectModel.h"

#include "Serialization/SavedReference.h"

namespace Quorvel::Rockets::AreaOfEffect {

AreaOfEffectModel::AreaOfEffectModel(int id, int owner, AreaOfEffectType type, const glm::vec3& center,
                                     float angleRadius, std::shared_ptr<GameActions::IGameAction> action,
                                     const std::shared_ptr<ReferenceFactory>& references)
    : SerializableModel(id), owner_(owner), type_(type), center_(center), angleRadius_(angleRadius) {
    _action.SetValue(std::move(action));
    Cascade(_action, Quor::MVRP::Attributes::CascadeDirection::Upstream);

    // These strings are the keys of the saved data, so renaming one breaks the link to matches
    // saved earlier.
    Save("Owner", owner_);
    Save("Type", type_);
    Save("AngleRadius", angleRadius_);
    Save("Center", center_);
    // The action goes through a reference instead of being saved like the four values above.
    Save(Serialization::SavedReference<GameActions::IGameAction>("Action", references, _action));

    RegisterDataStreams({Quor::MVRP::Model::Single("_action", &_action),
                         Quor::MVRP::Model::Collection("_handlers", &_handlers)});
}

}  // namespace Quorvel::Rockets::AreaOfEffect
