#pragma once

#include <memory>

#include "Superweapons/ISuperweaponController.h"
#include "reactive/Event.h"

namespace Quorvel::Superweapons {

// The base of every superweapon controller: a use needs the superpower's capital, and the
// announcement of a use reaches every machine the controller made. A concrete controller gives
// its type, its effect range, one use and its slot's machine.
class SuperweaponController : public ISuperweaponController {
public:
    UsedEvent& Used() final { return used_; }
    // The action of the use, or null without any effect when the superpower may not use it now.
    std::shared_ptr<GameActions::IGameAction> Use(
        const std::shared_ptr<Superpowers::ISuperpower>& superpower, const glm::vec3& target,
        const std::shared_ptr<Engine::GameObject>& targetObject) final;
    // False without a capital; the target is not examined.
    bool IsAvailable(const std::shared_ptr<Superpowers::ISuperpower>& superpower,
                     const glm::vec3& target) final;
    void NotifyUsed(const std::shared_ptr<GameActions::IGameAction>& power) final;

protected:
    // One use by an available superpower; the action's Owner is the superpower's id.
    virtual std::shared_ptr<GameActions::IGameAction> UseImpl(
        const std::shared_ptr<Superpowers::ISuperpower>& superpower, const glm::vec3& target,
        const std::shared_ptr<Engine::GameObject>& targetObject) = 0;
    virtual bool IsAvailableImpl() { return true; }

private:
    UsedEvent used_;
};

}  // namespace Quorvel::Superweapons
