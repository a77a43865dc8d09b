#pragma once

#include <memory>
#include <utility>

#include "Rockets/IRocketsRepository.h"
#include "Rockets/Offenders/IOffender.h"
#include "Rockets/Offenders/OffenderInitializationData.h"
#include "Serialization/PropertySerializationFactory.h"
#include "mvrp/Model/SingleModelProperty.h"
#include "mvrp/Model/SingleProperty.h"
#include "mvrp/Serialization/SerializableModel.h"

namespace Quorvel::Rockets::Offenders {

// Disposing its action disposes the offender; replacing the action moves that link to the new
// one. Saved: "Origin", "Destination", "Trajectory", "HitPoints", "Action" (the action's id),
// "OwnerId", "OffenderData" (the row's weapon type, read back through the offenders'
// repository), "Level", "DamageDistribution". The crash state is not saved: a rebuilt offender
// crashes into Completed, as a plain launch does.
class OffenderModel final : public Quor::MVRP::Serialization::SerializableModel<OffenderModel, IOffender> {
public:
    using ReferenceFactory = Serialization::IPropertySerializationFactory<GameActions::IGameAction>;

    // `rows` reads the weapon row of a saved match back; without it the model can be saved
    // but not read.
    explicit OffenderModel(int id = 0, float hitPoints = 0.0f, OffenderInitializationData data = {},
                           const std::shared_ptr<ReferenceFactory>& references = nullptr,
                           std::shared_ptr<const IOffendersRepository> rows = nullptr);

    glm::vec3 Origin() const override { return _origin.Value(); }
    void SetOrigin(const glm::vec3& value) override { _origin.SetValue(value); }
    glm::vec3 Destination() const override { return _destination.Value(); }
    void SetDestination(const glm::vec3& value) override { _destination.SetValue(value); }
    const Easings::Easing& Trajectory() const override { return _trajectory.Value(); }
    void SetTrajectory(Easings::Easing value) override { _trajectory.SetValue(std::move(value)); }
    float HitPoints() const override { return _hitPoints.Value(); }
    void SetHitPoints(float value) override { _hitPoints.SetValue(value); }
    std::shared_ptr<GameActions::IGameAction> Action() const override { return _action.Value(); }
    void SetAction(std::shared_ptr<GameActions::IGameAction> value) override {
        _action.SetValue(std::move(value));
    }
    int OwnerId() const override { return ownerId_; }
    const Rockets::OffenderData& OffenderData() const override { return offenderData_; }
    int Level() const override { return level_; }
    GameActions::GameActionState CrashState() const override { return crashState_; }
    const DamageDictionary& DamageDistribution() const override { return damageDistribution_; }
    void SetDamageDistribution(DamageDictionary value) override { damageDistribution_ = std::move(value); }

    Quor::MVRP::Model::SingleProperty<glm::vec3> _origin;
    Quor::MVRP::Model::SingleProperty<glm::vec3> _destination;
    Quor::MVRP::Model::SingleProperty<Easings::Easing> _trajectory;
    Quor::MVRP::Model::SingleProperty<float> _hitPoints;
    Quor::MVRP::Model::SingleModelProperty<GameActions::IGameAction> _action;

private:
    int ownerId_;
    Rockets::OffenderData offenderData_;
    int level_;
    GameActions::GameActionState crashState_;
    DamageDictionary damageDistribution_;
    std::shared_ptr<const IOffendersRepository> rows_;
};

}  // namespace Quorvel::Rockets::Offenders
