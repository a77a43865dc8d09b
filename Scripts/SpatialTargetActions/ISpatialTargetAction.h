#pragma once

#include <memory>

#include <glm/vec3.hpp>

#include "GameActions/IGameAction.h"
#include "SpatialTargetActions/SpawnType.h"
#include "mvrp/Serialization/ISerializableModel.h"

namespace Quorvel::SpatialTargetActions {

// Something that travels from one point of the globe to another under the timing of a game
// action; the record and its action dispose each other.
class ISpatialTargetAction : public Quor::MVRP::Serialization::ISerializableModel {
public:
    virtual glm::vec3 Start() const = 0;
    virtual glm::vec3 Target() const = 0;
    virtual int Owner() const = 0;
    virtual SpatialTargetActions::SpawnType SpawnType() const = 0;
    virtual std::shared_ptr<GameActions::IGameAction> Action() const = 0;
    virtual void SetAction(std::shared_ptr<GameActions::IGameAction> action) = 0;
};

}  // namespace Quorvel::SpatialTargetActions
