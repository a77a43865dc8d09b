/*
 * Holds whatever it is given and computes nothing: getters return the fields and setters overwrite
 * them. The owner and row are fixed at construction, while the laser's handler replaces the damage
 * map and destination before each hit report.
 */
#pragma once

#include <memory>
#include <utility>

#include "Rockets/Offenders/IOffender.h"
#include "mvrp/Model/NullModel.h"

namespace Quorvel::Superweapons::SolarLaser::Utilities {

// What the hit reporter is told of each tick of a beam: a hit of the laser's row at the tick's
// centre with the tick's damage map. Never stored or saved; one per laser, reused every tick.
class LaserOffender final : public Application::NullModelOf<Rockets::Offenders::IOffender> {
public:
    LaserOffender(int ownerId, Rockets::OffenderData offenderData)
        : ownerId_(ownerId), offenderData_(std::move(offenderData)) {}

    // The handler sets no origin, so its reports carry the zero vector here.
    glm::vec3 Origin() const override { return origin_; }
    void SetOrigin(const glm::vec3& value) override { origin_ = value; }
    glm::vec3 Destination() const override { return destination_; }
    void SetDestination(const glm::vec3& value) override { destination_ = value; }
    const Easings::Easing& Trajectory() const override { return trajectory_; }
    void SetTrajectory(Easings::Easing value) override { trajectory_ = std::move(value); }
    float HitPoints() const override { return hitPoints_; }
    void SetHitPoints(float value) override { hitPoints_ = value; }
    // Null unless someone sets it, and the handler does not, so a reader must check before use.
    std::shared_ptr<GameActions::IGameAction> Action() const override { return action_; }
    void SetAction(std::shared_ptr<GameActions::IGameAction> value) override { action_ = std::move(value); }
    int OwnerId() const override { return ownerId_; }
    const Rockets::OffenderData& OffenderData() const override { return offenderData_; }
    int Level() const override { return 0; }
    // Constant: this offender has no flight whose end could change it.
    GameActions::GameActionState CrashState() const override { return GameActions::GameActionState::Started; }
    // Refers to the stored map, which the next tick replaces; a reader that needs it for longer
    // must copy it.
    const Rockets::Offenders::DamageDictionary& DamageDistribution() const override { return damage_; }
    void SetDamageDistribution(Rockets::Offenders::DamageDictionary value) override {
        damage_ = std::move(value);
    }

private:
    int ownerId_;
    Rockets::OffenderData offenderData_;
    glm::vec3 origin_{0.0f};
    glm::vec3 destination_{0.0f};
    Easings::Easing trajectory_;
    float hitPoints_ = 0.0f;
    std::shared_ptr<GameActions::IGameAction> action_;
    Rockets::Offenders::DamageDictionary damage_;
};

}  // namespace Quorvel::Superweapons::SolarLaser::Utilities
