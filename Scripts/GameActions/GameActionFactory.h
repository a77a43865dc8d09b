#pragma once

#include <memory>
#include <vector>

#include "GameActions/GameActionInitializationData.h"
#include "GameActions/GameActionModel.h"
#include "GameActions/IGameAction.h"
#include "mvrp/Serialization/SerializableModelFactory.h"

namespace Quorvel::GameActions {

// Creates timed actions and adds them to the action storage; rebuilds saved ones.
class GameActionFactory final
    : public Quor::MVRP::Serialization::SerializableModelFactory<IGameAction, GameActionModel, int, float,
                                                                 GameActionType, GameActionList, bool> {
public:
    using SerializableModelFactory::Create;
    using SerializableModelFactory::SerializableModelFactory;

    // A plain action with a fresh id.
    std::shared_ptr<IGameAction> Create(int owner, float duration, GameActionType type, bool isChild);

    // A composite running one child per step, in order: the children are created first,
    // then the parent (owner of the first step, the summed duration, type Composite).
    // Throws std::invalid_argument when there is no step.
    std::shared_ptr<IGameAction> Create(const std::vector<GameActionInitializationData>& steps);
};

}  // namespace Quorvel::GameActions
