/*
 * Carries a bot's chosen target point to the superweapon controller. CanExecute asks whether the
 * superpower may use the weapon at Value, and ExecuteImpl uses it there and passes the resulting
 * action back to the controller.
 */
#pragma once

#include <memory>
#include <utility>

#include <glm/vec3.hpp>

#include "Superpowers/ISuperpower.h"
#include "Superweapons/ISuperweaponController.h"
#include "mvrp/Command/Command.h"

namespace Quorvel::Bots::Superweapons {

// A bot's use of one superweapon at a point, through the controller the player's use goes through.
class SuperweaponUseCommand final : public Quor::MVRP::Command::CommandOf<glm::vec3> {
public:
    SuperweaponUseCommand(std::shared_ptr<Quorvel::Superweapons::ISuperweaponController> controller,
                          std::shared_ptr<Superpowers::ISuperpower> superpower)
        : superpower_(std::move(superpower)), controller_(std::move(controller)) {}

    // Overriding this name hides the base class's other CanExecute overloads, which the using line
    // below brings back. Without a controller the answer is false.
    bool CanExecute() override { return controller_ && controller_->IsAvailable(superpower_, Value); }
    using CommandOf<glm::vec3>::CanExecute;

protected:
    void ExecuteImpl() override {
        // NotifyUsed runs only when Use returned an action.
        if (const auto action = controller_->Use(superpower_, Value, nullptr)) {
            controller_->NotifyUsed(action);
        }
    }

private:
    std::shared_ptr<Superpowers::ISuperpower> superpower_;
    std::shared_ptr<Quorvel::Superweapons::ISuperweaponController> controller_;
};

}  // namespace Quorvel::Bots::Superweapons
