/*
 * Holds the state that a dome's handler and presenter share, and through which they work together
 * without knowing each other. The handler writes the cooldown, the targets and the shoot command;
 * the presenter observes added targets and waits for the command to be set.
 */
#pragma once

#include <memory>

#include "Serialization/PropertySerializationFactory.h"
#include "Superweapons/IronDome/IIronDome.h"
#include "mvrp/Model/ModelCollectionProperty.h"
#include "mvrp/Model/SingleModelProperty.h"
#include "mvrp/Model/SingleProperty.h"
#include "mvrp/Serialization/SerializableModel.h"

namespace Quorvel::Superweapons::IronDome {

// Disposed with its zone. Saved, in this order: "SamsCount", "Cooldown", "AreaOfEffect" (the
// zone's id, required); the targets and the shoot command are made again after a load.
class IronDomeModel final : public Quor::MVRP::Serialization::SerializableModel<IronDomeModel, IIronDome> {
public:
    using AreaReferences = Serialization::IPropertySerializationFactory<Rockets::AreaOfEffect::IAreaOfEffect>;

    // Every argument has a default, so a model can be built empty, with no launchers and no zone.
    explicit IronDomeModel(int id = 0, int samsCount = 0,
                           std::shared_ptr<Rockets::AreaOfEffect::IAreaOfEffect> aoe = nullptr,
                           const std::shared_ptr<AreaReferences>& references = nullptr);

    int SamsCount() const override { return samsCount_; }
    float Cooldown() const override { return _cooldown.Value(); }
    // Stores the value as given, without clamping: the handler lets it run below zero while the
    // dome has nothing to shoot at.
    void SetCooldown(float value) override { _cooldown.SetValue(value); }
    // Gives out the live collection, so clearing it or adding to it reaches its observers
    // directly.
    TargetList& Targets() override { return _targets.Collection(); }
    std::shared_ptr<IronDomeShoot> ShootCommand() const override { return shoot_; }
    void SetShootCommand(std::shared_ptr<IronDomeShoot> value) override;
    ShootCommandSetEvent& ShootCommandSet() override { return shootCommandSet_; }
    std::shared_ptr<Rockets::AreaOfEffect::IAreaOfEffect> AreaOfEffect() const override {
        return _areaOfEffect.Value();
    }

    Quor::MVRP::Model::SingleProperty<float> _cooldown;
    Quor::MVRP::Model::ModelCollectionProperty<Rockets::Offenders::IOffender> _targets;
    Quor::MVRP::Model::SingleModelProperty<Rockets::AreaOfEffect::IAreaOfEffect> _areaOfEffect;

private:
    std::int32_t samsCount_;
    std::shared_ptr<IronDomeShoot> shoot_;
    ShootCommandSetEvent shootCommandSet_;
};

}  // namespace Quorvel::Superweapons::IronDome
