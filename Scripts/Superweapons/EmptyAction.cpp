/*
 * Wraps construction so that callers receive the action as a shared IGameAction.
 */
#include "Superweapons/EmptyAction.h"

namespace Quorvel::Superweapons {

std::shared_ptr<GameActions::IGameAction> EmptyAction::Create(int owner) {
    return std::make_shared<EmptyAction>(owner);
}

}  // namespace Quorvel::Superweapons
