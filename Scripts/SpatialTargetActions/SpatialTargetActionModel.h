#pragma once

#include <memory>

#include "SpatialTargetActions/ISpatialTargetAction.h"
#include "SpatialTargetActions/SpatialTargetActionInitializationData.h"
#include "mvrp/Model/Model.h"
#include "mvrp/Model/SingleModelProperty.h"

namespace Quorvel::SpatialTargetActions {

// Setting the action moves the link: the record then follows the new action's disposal,
// and disposing the record disposes whatever action it holds.
class SpatialTargetActionModel final : public Quor::MVRP::Model::Model<SpatialTargetActionModel, ISpatialTargetAction> {
public:
    explicit SpatialTargetActionModel(int id = 0, const SpatialTargetActionInitializationData& data = {});

    glm::vec3 Start() const override { return start_; }
    glm::vec3 Target() const override { return target_; }
    int Owner() const override { return owner_; }
    SpatialTargetActions::SpawnType SpawnType() const override { return spawnType_; }
    std::shared_ptr<GameActions::IGameAction> Action() const override { return _action.Value(); }
    void SetAction(std::shared_ptr<GameActions::IGameAction> action) override { _action.SetValue(std::move(action)); }

    Quor::MVRP::Model::SingleModelProperty<GameActions::IGameAction> _action;

private:
    glm::vec3 start_;
    glm::vec3 target_;
    int owner_;
    SpatialTargetActions::SpawnType spawnType_;
};

}  // namespace Quorvel::SpatialTargetActions
