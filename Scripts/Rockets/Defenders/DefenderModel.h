#pragma once

#include <memory>
#include <utility>

#include "Rockets/Defenders/DefenderInitializationData.h"
#include "Rockets/Defenders/IDefender.h"
#include "Rockets/IRocketsRepository.h"
#include "Serialization/PropertySerializationFactory.h"
#include "mvrp/Model/SingleModelProperty.h"
#include "mvrp/Serialization/SerializableModel.h"

namespace Quorvel::Rockets::Defenders {

// The defender and its action dispose each other; replacing the action moves that link to the
// new one. Saved: "Origin", "InterceptionPoint", "Trajectory", "Target" (the offender's id),
// "Action" (the action's id), "Level", "StaticData" (the row's weapon type, read back through the
// defenders' repository).
class DefenderModel final : public Quor::MVRP::Serialization::SerializableModel<DefenderModel, IDefender> {
public:
    using ActionReferences = Serialization::IPropertySerializationFactory<GameActions::IGameAction>;
    using OffenderReferences = Serialization::IPropertySerializationFactory<Offenders::IOffender>;

    // `rows` reads the interceptor's row of a saved match back; without it (and the reference
    // factories) the model can be saved but not read.
    explicit DefenderModel(int id = 0, const DefenderInitializationData& data = {},
                           const std::shared_ptr<ActionReferences>& actions = nullptr,
                           const std::shared_ptr<OffenderReferences>& offenders = nullptr,
                           std::shared_ptr<const IDefendersRepository> rows = nullptr);

    glm::vec3 Origin() const override { return origin_; }
    glm::vec3 InterceptionPoint() const override { return interceptionPoint_; }
    const Easings::Easing& Trajectory() const override { return trajectory_; }
    std::shared_ptr<Offenders::IOffender> Target() const override { return _target.Value(); }
    std::shared_ptr<GameActions::IGameAction> Action() const override { return _action.Value(); }
    void SetAction(std::shared_ptr<GameActions::IGameAction> value) override {
        _action.SetValue(std::move(value));
    }
    int Level() const override { return level_; }
    const DefenderData& StaticData() const override { return staticData_; }

    Quor::MVRP::Model::SingleModelProperty<GameActions::IGameAction> _action;
    // Cleared when the target goes (another interceptor shot it down, say): a save then names
    // no rocket it does not hold.
    Quor::MVRP::Model::SingleModelProperty<Offenders::IOffender> _target;

private:
    glm::vec3 origin_;
    glm::vec3 interceptionPoint_;
    Easings::Easing trajectory_;
    int level_;
    DefenderData staticData_;
    std::shared_ptr<const IDefendersRepository> rows_;
};

}  // namespace Quorvel::Rockets::Defenders
