/*
 * Builds plain and composite actions by passing both to the inherited Create, which takes the
 * child list and the child flag.
 */
#include "GameActions/GameActionFactory.h"

#include <stdexcept>

namespace Quorvel::GameActions {

std::shared_ptr<IGameAction> GameActionFactory::Create(int owner, float duration, GameActionType type,
                                                       bool isChild) {
    return Create(owner, duration, type, GameActionList{}, isChild);
}

std::shared_ptr<IGameAction> GameActionFactory::Create(
    const std::vector<GameActionInitializationData>& steps) {
    // Must come before steps.front() below, which is undefined on an empty vector.
    if (steps.empty()) {
        throw std::invalid_argument("A composite action needs at least one step");
    }
    GameActionList children;
    children.reserve(steps.size());
    float duration = 0.0f;
    for (const auto& step : steps) {
        // The child flag keeps the controller from queueing a finished step for disposal; its
        // parent disposes it.
        children.push_back(Create(step.Owner, step.Duration, step.Type, GameActionList{}, true));
        duration += step.Duration;
    }
    return Create(steps.front().Owner, duration, GameActionType::Composite, std::move(children), false);
}

}  // namespace Quorvel::GameActions
