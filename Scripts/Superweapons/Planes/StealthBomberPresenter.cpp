/*
 * Turns the activity of a bomber's two legs into stealth changes on its view. Only a leg becoming
 * active acts, so the end of the attack leg alone does not call Exit.
 */
#include "Superweapons/Planes/StealthBomberPresenter.h"

#include <utility>

namespace Quorvel::Superweapons::Planes {

using GameActions::GameActionType;

StealthBomberPresenter::StealthBomberPresenter(const std::shared_ptr<Rockets::Offenders::IOffender>& offender,
                                               std::shared_ptr<IStealthView> view)
    : view_(std::move(view)) {
    const auto action = offender ? offender->Action() : nullptr;
    if (!view_ || !action) {
        return;
    }
    if (const auto out = action->WhenType(GameActionType::Attack)) {
        subscriptions_ += out->GetProperty<bool>("IsActive").Subscribe([this](const bool& active) {
            if (active) {
                view_->Enter();
            }
        });
    }
    // Each leg is subscribed on its own, so an action lacking one still drives the other half.
    if (const auto back = action->WhenType(GameActionType::Return)) {
        subscriptions_ += back->GetProperty<bool>("IsActive").Subscribe([this](const bool& active) {
            if (active) {
                view_->Exit();
            }
        });
    }
}

}  // namespace Quorvel::Superweapons::Planes
