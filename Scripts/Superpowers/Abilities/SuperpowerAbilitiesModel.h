#pragma once

#include <memory>
#include <string>

#include "Serialization/PropertySerializationFactory.h"
#include "Superpowers/Abilities/ISuperpowerAbilities.h"
#include "mvrp/Serialization/SerializableModel.h"
#include "reactive/Event.h"

namespace Quorvel::Superpowers::Abilities {

// Saved entries, in this order: "SuperpowerId", "Scan", "Superweapon1", "Superweapon2" (the
// abilities' ids) and "Cooldown" (the id of the Dravel strike's running time cooldown, -1 for
// none). The Dravel ability itself is made anew for a continued match; the time cooldown read
// back is handed to it when the container is initialized.
class SuperpowerAbilitiesModel final
    : public Quor::MVRP::Serialization::SerializableModel<SuperpowerAbilitiesModel, ISuperpowerAbilities> {
public:
    using AbilityReferences = Serialization::IPropertySerializationFactory<IAbility>;
    using ActionReferences = Serialization::IPropertySerializationFactory<GameActions::IGameAction>;

    explicit SuperpowerAbilitiesModel(int id = 0, int superpowerId = 0,
                                      const std::shared_ptr<AbilityReferences>& abilityReferences = nullptr,
                                      const std::shared_ptr<ActionReferences>& actionReferences = nullptr);

    Quor::Reactive::Event<ISuperpowerAbilities&>& Initialized() override { return initialized_; }
    int SuperpowerId() const override { return superpowerId_; }
    std::shared_ptr<IAbility> Dravel() const override { return dravel_; }
    std::shared_ptr<IAbility> Scan() const override { return scan_; }
    std::shared_ptr<IAbility> Superweapon1() const override { return superweapon1_; }
    std::shared_ptr<IAbility> Superweapon2() const override { return superweapon2_; }
    bool IsInitialized() const override { return isInitialized_; }
    void Initialize(std::shared_ptr<IAbility> dravel, std::shared_ptr<IAbility> scan,
                    std::shared_ptr<IAbility> weapon1, std::shared_ptr<IAbility> weapon2) override;

    std::string ToString() const override { return "SuperpowerAbilities " + std::to_string(superpowerId_); }

private:
    std::shared_ptr<GameActions::IGameAction> DravelTimeCooldown() const;

    int superpowerId_;
    bool isInitialized_ = false;
    Quor::Reactive::Event<ISuperpowerAbilities&> initialized_;
    std::shared_ptr<IAbility> dravel_;
    std::shared_ptr<IAbility> scan_;
    std::shared_ptr<IAbility> superweapon1_;
    std::shared_ptr<IAbility> superweapon2_;
    std::shared_ptr<GameActions::IGameAction> deserializedDravelCooldown_;
};

}  // namespace Quorvel::Superpowers::Abilities
