/*
 * Holds what a carrier must remember between frames and across saves: who owns it, where it is
 * aimed, which stage it is in and what it has left to fire. Most values sit in reactive
 * properties, so a setter is just a write to the property. The target and the two points derived
 * from it are plain vectors, changed together and only through SetTarget. The stage logic reads
 * and advances this state through ITrident; the model itself makes no decisions.
 */
#pragma once

#include <memory>
#include <vector>

#include "Serialization/PropertySerializationFactory.h"
#include "Superweapons/Trident/ITrident.h"
#include "mvrp/Model/CollectionProperty.h"
#include "mvrp/Model/SingleModelProperty.h"
#include "mvrp/Model/SingleProperty.h"
#include "mvrp/Serialization/SerializableModel.h"

namespace Quorvel::Superweapons::Trident {

// The heights the carrier flies to, as multiples of the globe's radius.
struct TridentAltitudes {
    // In world units; the two factors below multiply it.
    float GlobeRadius = 1.0f;
    // Factor for the flight target: 1 is on the surface, 1.5 is half a radius above it.
    float Initial = 0.0f;
    // Factor for the elevation target, along the same direction as the flight target.
    float Final = 0.0f;
};

// Saved, in this order: "Owner" (superpower id), "Target" (three floats; reading it recomputes
// the flight and elevation targets), "Stage", "CurrentAction" (action id), "MissilesLeft" and
// "ShootingOrder" (count, then the entries).
class TridentModel final : public Quor::MVRP::Serialization::SerializableModel<TridentModel, ITrident> {
public:
    using ActionReferences = Serialization::IPropertySerializationFactory<GameActions::IGameAction>;
    using SuperpowerReferences = Serialization::IPropertySerializationFactory<Superpowers::ISuperpower>;

    // The defaults allow a model with no owner, target or action. With default altitudes both
    // factors are 0, which puts the flight and elevation targets at the globe's centre whatever
    // the target is.
    explicit TridentModel(int id = 0, std::shared_ptr<Superpowers::ISuperpower> owner = nullptr,
                          glm::vec3 target = glm::vec3(0.0f),
                          std::shared_ptr<GameActions::IGameAction> action = nullptr,
                          TridentAltitudes altitudes = {},
                          const std::shared_ptr<SuperpowerReferences>& superpowers = nullptr,
                          const std::shared_ptr<ActionReferences>& actions = nullptr);

    std::shared_ptr<Superpowers::ISuperpower> Owner() const override { return _owner.Value(); }
    glm::vec3 Target() const override { return target_; }
    glm::vec3 FlightTarget() const override { return flightTarget_; }
    glm::vec3 ElevationTarget() const override { return elevationTarget_; }
    OrbitalWeaponStage Stage() const override { return _stage.Value(); }
    void SetStage(OrbitalWeaponStage value) override { _stage.SetValue(value); }
    std::shared_ptr<GameActions::IGameAction> CurrentAction() const override {
        return _currentAction.Value();
    }
    void SetCurrentAction(std::shared_ptr<GameActions::IGameAction> value) override {
        _currentAction.SetValue(std::move(value));
    }
    int MissilesLeft() const override { return _missilesLeft.Value(); }
    void SetMissilesLeft(int value) override { _missilesLeft.SetValue(value); }
    // Hands out a reference, not a copy; copy it if the old order is still needed after
    // SetShootingOrder.
    const std::vector<int>& ShootingOrder() const override { return _shootingOrder.Collection().Items(); }
    void SetShootingOrder(const std::vector<int>& value) override;

    Quor::MVRP::Model::SingleModelProperty<Superpowers::ISuperpower> _owner;
    // A carrier begins in flight unless its saved stage replaces this.
    Quor::MVRP::Model::SingleProperty<OrbitalWeaponStage> _stage{OrbitalWeaponStage::Flight};
    Quor::MVRP::Model::SingleModelProperty<GameActions::IGameAction> _currentAction;
    // Stays 0 until SetMissilesLeft or a load fills it; the constructor takes no count.
    Quor::MVRP::Model::SingleProperty<int> _missilesLeft{0};
    Quor::MVRP::Model::CollectionProperty<int> _shootingOrder;

private:
    // The only writer of the three vectors below; assigning target_ directly would leave the other
    // two stale.
    void SetTarget(glm::vec3 target);

    // Not saved: a loaded carrier gets its heights from the altitudes given to its constructor.
    TridentAltitudes altitudes_;
    glm::vec3 target_{0.0f};
    glm::vec3 flightTarget_{0.0f};
    glm::vec3 elevationTarget_{0.0f};
};

}  // namespace Quorvel::Superweapons::Trident
