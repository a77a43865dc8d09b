#include "Superweapons/EmptyAction.h"

namespace Quorvel::Superweapons {

std::shared_ptr<GameActions::IGameAction> EmptyAction::Create(int owner) {
    return std::make_shared<EmptyAction>(owner);
}

std::shared_ptr<GameActions::IGameAction> EmptyAction::WhenType(GameActions::GameActionType) {
    return std::dynamic_pointer_cast<GameActions::IGameAction>(shared_from_this());
}

Quor::MVRP::Model::Property* EmptyAction::FindSingleProperty(std::string_view label) {
    return label == "State" ? &state_ : nullptr;
}

}  // namespace Quorvel::Superweapons
