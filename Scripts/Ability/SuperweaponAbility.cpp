/*
 * Keeps a cached availability flag in step with research and the capital, and announces changes
 * through NotifyCanExecuteChanged(). Changes of the capital, and of effect values while research
 * is still open, lead to UpdateAvailability(), which recomputes the flag from scratch.
 */
#include "Ability/SuperweaponAbility.h"

#include <utility>

#include "Countries/ICountry.h"
#include "Nations/INation.h"

namespace Quorvel::Ability {

SuperweaponAbility::SuperweaponAbility(
    Rockets::WeaponType superweapon, std::shared_ptr<Superpowers::ISuperpower> superpower,
    std::shared_ptr<Game::Session::IGameSessionController> sessionController, std::string researchVariable)
    : superpower_(std::move(superpower)),
      sessionController_(std::move(sessionController)),
      superweaponResearchVariable_(std::move(researchVariable)),
      superweapon_(superweapon) {
    // Once the variable is true there is nothing left to watch for, so a slot researched
    // beforehand skips this subscription.
    if (!superpower_->Effects().Get<bool>(superweaponResearchVariable_)) {
        blackboard_ =
            superpower_->Effects().ValueModified().Subscribe([this](auto&) { UpdateAvailability(); });
    }
    capital_ = superpower_->GetProperty<std::shared_ptr<Nations::INation>>("Capital").Subscribe(
        [this](const std::shared_ptr<Nations::INation>&) { UpdateAvailability(); });
}

void SuperweaponAbility::UpdateAvailability() {
    const bool researched = superpower_->Effects().Get<bool>(superweaponResearchVariable_);
    const auto capital = superpower_->Capital();
    const bool available = capital && researched && capital->Country() && !capital->Country()->IsDestroyed();
    // Notifies on a real flip alone; another effect changing while the result stays false raises
    // nothing.
    if (available != isAvailable_) {
        isAvailable_ = available;
        NotifyCanExecuteChanged();
    }
    if (researched) {
        // Research is never undone.
        blackboard_.Dispose();
    }
}

void SuperweaponAbility::ExecuteImpl() {
    sessionController_->TransitionToSuperweaponState(superweapon_);
}

void SuperweaponAbility::Dispose() {
    blackboard_.Dispose();
    capital_.Dispose();
}

}  // namespace Quorvel::Ability
