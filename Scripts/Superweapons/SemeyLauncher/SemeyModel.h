/*
 * Holds one launcher's state. Its start, target and owner are plain values with no setter, while
 * the fired count and the action are observable properties, so a change to the count reaches the
 * presenter, which plays a shot for it.
 */
#pragma once

#include <memory>

#include "Serialization/PropertySerializationFactory.h"
#include "Superweapons/SemeyLauncher/ISemey.h"
#include "mvrp/Model/SingleModelProperty.h"
#include "mvrp/Model/SingleProperty.h"
#include "mvrp/Serialization/SerializableModel.h"

namespace Quorvel::Superweapons::SemeyLauncher {

// Saved, in this order: "Start", "Target" (three floats each), "Owner", "ChildrenLaunched" and
// "Action" (the action's id). The launcher and its action dispose each other.
class SemeyModel final : public Quor::MVRP::Serialization::SerializableModel<SemeyModel, ISemey> {
public:
    using ActionReferences = Serialization::IPropertySerializationFactory<GameActions::IGameAction>;

    explicit SemeyModel(int id = 0, const SemeyData& data = {},
                        const std::shared_ptr<ActionReferences>& actions = nullptr);

    glm::vec3 Start() const override { return start_; }
    glm::vec3 Target() const override { return target_; }
    int Owner() const override { return owner_; }
    int ChildrenLaunched() const override { return _childrenLaunched.Value(); }
    // Takes the new total, not an increment: going from 2 to 3 makes the presenter send off the
    // missile with index 2.
    void SetChildrenLaunched(int value) override { _childrenLaunched.SetValue(value); }
    std::shared_ptr<GameActions::IGameAction> Action() const override { return _action.Value(); }
    void SetAction(std::shared_ptr<GameActions::IGameAction> value) override {
        _action.SetValue(std::move(value));
    }

    // Starts at 0 for a new launcher; after a load it tells how many missiles have already left
    // the rack.
    Quor::MVRP::Model::SingleProperty<int> _childrenLaunched{0};
    Quor::MVRP::Model::SingleModelProperty<GameActions::IGameAction> _action;

private:
    glm::vec3 start_{0.0f};
    glm::vec3 target_{0.0f};
    int owner_ = -1;
};

}  // namespace Quorvel::Superweapons::SemeyLauncher
