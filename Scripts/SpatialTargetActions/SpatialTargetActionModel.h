#pragma once

#include <memory>

#include "Serialization/PropertySerializationFactory.h"
#include "SpatialTargetActions/ISpatialTargetAction.h"
#include "SpatialTargetActions/SpatialTargetActionInitializationData.h"
#include "mvrp/Model/SingleModelProperty.h"
#include "mvrp/Serialization/SerializableModel.h"

namespace Quorvel::SpatialTargetActions {

// Setting the action moves the link: the record then follows the new action's disposal,
// and disposing the record disposes whatever action it holds. Saved: "Start", "Target",
// "Owner", "SpawnType", "Action" (the action's id).
class SpatialTargetActionModel final
    : public Quor::MVRP::Serialization::SerializableModel<SpatialTargetActionModel, ISpatialTargetAction> {
public:
    using ReferenceFactory = Serialization::IPropertySerializationFactory<GameActions::IGameAction>;

    explicit SpatialTargetActionModel(int id = 0, const SpatialTargetActionInitializationData& data = {},
                                      const std::shared_ptr<ReferenceFactory>& references = nullptr);

    glm::vec3 Start() const override { return start_; }
    glm::vec3 Target() const override { return target_; }
    int Owner() const override { return owner_; }
    SpatialTargetActions::SpawnType SpawnType() const override { return spawnType_; }
    std::shared_ptr<GameActions::IGameAction> Action() const override { return _action.Value(); }
    void SetAction(std::shared_ptr<GameActions::IGameAction> action) override {
        _action.SetValue(std::move(action));
    }

    Quor::MVRP::Model::SingleModelProperty<GameActions::IGameAction> _action;

private:
    glm::vec3 start_;
    glm::vec3 target_;
    int owner_;
    SpatialTargetActions::SpawnType spawnType_;
};

}  // namespace Quorvel::SpatialTargetActions
