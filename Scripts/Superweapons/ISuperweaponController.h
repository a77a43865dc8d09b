#pragma once

#include <memory>
#include <string>

#include <glm/vec3.hpp>

#include "Ability/State/IAbilityStateMachine.h"
#include "GameActions/IGameAction.h"
#include "Rockets/WeaponType.h"
#include "Superpowers/Abilities/IAbility.h"
#include "Superpowers/ISuperpower.h"
#include "engine/Scene/GameObject.h"
#include "reactive/Fwd.h"

namespace Quorvel::Superweapons {

// The one controller of a superweapon type in a match: whether a superpower may use it now,
// one use at a point of the globe, the announcement of that use, and the state machine of
// the ability slots that carry the weapon.
class ISuperweaponController {
public:
    using UsedEvent = Quor::Reactive::Event<const std::shared_ptr<GameActions::IGameAction>&>;

    virtual ~ISuperweaponController() = default;
    // Radius in radians of the circle drawn around the aim point (0 draws nothing).
    virtual float EffectRange() const = 0;
    // Raised by NotifyUsed with the action standing for one use; its Owner is the user.
    virtual UsedEvent& Used() = 0;
    virtual Rockets::WeaponType Superweapon() const = 0;
    // The action standing for the use, or null when the superpower may not use it now.
    // `targetObject` is the scene object under the aim point (null for a bot).
    virtual std::shared_ptr<GameActions::IGameAction> Use(
        const std::shared_ptr<Superpowers::ISuperpower>& superpower, const glm::vec3& target,
        const std::shared_ptr<Engine::GameObject>& targetObject) = 0;
    virtual bool IsAvailable(const std::shared_ptr<Superpowers::ISuperpower>& superpower,
                             const glm::vec3& target) = 0;
    virtual void NotifyUsed(const std::shared_ptr<GameActions::IGameAction>& power) = 0;
    // The machine of one slot carrying the weapon; `researchName` is the slot's blackboard key.
    virtual std::shared_ptr<Ability::State::IAbilityStateMachine> MakeStateMachine(
        const std::shared_ptr<Superpowers::Abilities::IAbility>& ability,
        const std::string& researchName) = 0;
};

}  // namespace Quorvel::Superweapons
