/*
 * Holds one laser's state: plain vectors beside observable properties for the owner, the stage and
 * the current action. The stage handler advances the stage through it, while the presenter
 * subscribes to stage and action and reads the positions when those change. The position setters
 * only assign and notify nobody, so a position has to be in place before the stage or action that
 * makes a reader use it. The geometry is given at construction and has no setter.
 */
#pragma once

#include <memory>

#include "Serialization/PropertySerializationFactory.h"
#include "Superweapons/SolarLaser/ISolarLaser.h"
#include "mvrp/Model/SingleModelProperty.h"
#include "mvrp/Model/SingleProperty.h"
#include "mvrp/Serialization/SerializableModel.h"

namespace Quorvel::Superweapons::SolarLaser {

// The orbit and sweep of a laser, from its table: not saved.
struct SolarLaserGeometry {
    // The globe's radius times "TargetAltitude".
    float TargetAltitude = 0.0f;
    // "AttackLengthDegrees".
    float AttackLength = 0.0f;
};

// Saved, in this order: "Owner" (superpower id), "Target", "StartPosition", "FlightTarget"
// (three floats each), "Stage" and "CurrentAction" (action id). A new laser is in Setup.
class SolarLaserModel final
    : public Quor::MVRP::Serialization::SerializableModel<SolarLaserModel, ISolarLaser> {
public:
    using ActionReferences = Serialization::IPropertySerializationFactory<GameActions::IGameAction>;
    using SuperpowerReferences = Serialization::IPropertySerializationFactory<Superpowers::ISuperpower>;

    // Every argument has a default: with none given, the owner is null, the target lies at the
    // centre and the geometry is zero, so the flight target is the centre as well.
    explicit SolarLaserModel(int id = 0, std::shared_ptr<Superpowers::ISuperpower> owner = nullptr,
                             glm::vec3 target = glm::vec3(0.0f), SolarLaserGeometry geometry = {},
                             const std::shared_ptr<SuperpowerReferences>& superpowers = nullptr,
                             const std::shared_ptr<ActionReferences>& actions = nullptr);

    std::shared_ptr<Superpowers::ISuperpower> Owner() const override { return _owner.Value(); }
    glm::vec3 Target() const override { return target_; }
    glm::vec3 StartPosition() const override { return startPosition_; }
    void SetStartPosition(const glm::vec3& value) override { startPosition_ = value; }
    glm::vec3 FlightTarget() const override { return flightTarget_; }
    // Replaces the value the constructor derived; the model does not compute it again.
    void SetFlightTarget(const glm::vec3& value) override { flightTarget_ = value; }
    float TargetAltitude() const override { return geometry_.TargetAltitude; }
    float AttackLength() const override { return geometry_.AttackLength; }
    OrbitalWeaponStage Stage() const override { return _stage.Value(); }
    void SetStage(OrbitalWeaponStage value) override { _stage.SetValue(value); }
    std::shared_ptr<GameActions::IGameAction> CurrentAction() const override {
        return _currentAction.Value();
    }
    void SetCurrentAction(std::shared_ptr<GameActions::IGameAction> value) override {
        _currentAction.SetValue(std::move(value));
    }

    // The constructor registers these three by address as data streams under their own names, so
    // renaming one means changing its string there too.
    Quor::MVRP::Model::SingleModelProperty<Superpowers::ISuperpower> _owner;
    Quor::MVRP::Model::SingleProperty<OrbitalWeaponStage> _stage{OrbitalWeaponStage::Setup};
    Quor::MVRP::Model::SingleModelProperty<GameActions::IGameAction> _currentAction;

private:
    SolarLaserGeometry geometry_;
    glm::vec3 target_{0.0f};
    glm::vec3 startPosition_{0.0f};
    glm::vec3 flightTarget_{0.0f};
};

}  // namespace Quorvel::Superweapons::SolarLaser
