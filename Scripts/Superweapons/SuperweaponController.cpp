/*
 * Gates each use behind the availability check before handing it to the concrete controller, and
 * passes announcements of uses on through one event.
 */
#include "Superweapons/SuperweaponController.h"

namespace Quorvel::Superweapons {

std::shared_ptr<GameActions::IGameAction> SuperweaponController::Use(
    const std::shared_ptr<Superpowers::ISuperpower>& superpower, const glm::vec3& target,
    const std::shared_ptr<Engine::GameObject>& targetObject) {
    if (!IsAvailable(superpower, target)) {
        return nullptr;
    }
    return UseImpl(superpower, target, targetObject);
}

bool SuperweaponController::IsAvailable(const std::shared_ptr<Superpowers::ISuperpower>& superpower,
                                        const glm::vec3&) {
    // Checked first, so IsAvailableImpl and UseImpl run only for a superpower that exists and has
    // a capital.
    if (!superpower || !superpower->Capital()) {
        return false;
    }
    return IsAvailableImpl();
}

void SuperweaponController::NotifyUsed(const std::shared_ptr<GameActions::IGameAction>& power) {
    if (!used_.Empty()) {
        used_.Raise(power);
    }
}

}  // namespace Quorvel::Superweapons
