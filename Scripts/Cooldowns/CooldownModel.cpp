#include "Cooldowns/CooldownModel.h"

#include <utility>

namespace Quorvel::Cooldowns {

CooldownModel::CooldownModel(int id, std::shared_ptr<GameActions::IGameAction> action) : Model(id) {
    _action.SetValue(std::move(action));
    Cascade(_action, Quor::MVRP::Attributes::CascadeDirection::Both);
    RegisterDataStreams({Quor::MVRP::Model::Single("_action", &_action)});
}

}  // namespace Quorvel::Cooldowns
