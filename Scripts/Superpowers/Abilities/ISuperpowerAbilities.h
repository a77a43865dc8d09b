#pragma once

#include <memory>

#include "GameActions/IGameAction.h"
#include "Superpowers/Abilities/IAbility.h"
#include "mvrp/Serialization/ISerializableModel.h"
#include "reactive/Fwd.h"

namespace Quorvel::Superpowers::Abilities {

// The four ability slots of one superpower, filled once by Initialize.
class ISuperpowerAbilities : public Quor::MVRP::Serialization::ISerializableModel {
public:
    virtual Quor::Reactive::Event<ISuperpowerAbilities&>& Initialized() = 0;
    virtual int SuperpowerId() const = 0;
    virtual std::shared_ptr<IAbility> Dravel() const = 0;
    virtual std::shared_ptr<IAbility> Scan() const = 0;
    // For the superpower's superweapon in slot 1 (index 0) and slot 2 (index 1).
    virtual std::shared_ptr<IAbility> Superweapon1() const = 0;
    virtual std::shared_ptr<IAbility> Superweapon2() const = 0;
    virtual bool IsInitialized() const = 0;
    virtual void Initialize(std::shared_ptr<IAbility> dravel, std::shared_ptr<IAbility> scan,
                            std::shared_ptr<IAbility> weapon1, std::shared_ptr<IAbility> weapon2) = 0;
};

// What the Dravel ability's cooldown is: its load progress, which holds the running time
// cooldown of the strike apart from the wait for rockets.
class IDravelLoadProgress {
public:
    virtual ~IDravelLoadProgress() = default;
    // The running time cooldown, or null.
    virtual std::shared_ptr<GameActions::IGameAction> FixedTimeCooldown() const = 0;
    // Takes over a time cooldown read from a saved match.
    virtual void ResetCooldown(std::shared_ptr<GameActions::IGameAction> cooldown) = 0;
};

}  // namespace Quorvel::Superpowers::Abilities
