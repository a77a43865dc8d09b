#pragma once

#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>

#include "GameActions/GameActionState.h"
#include "GameActions/GameActionType.h"
#include "engine/Scene/Component.h"

namespace Quorvel::Rockets::Effects {

// An effect on a weapon's view (a particle effect, a sound, a shake), fired when an action of a
// kind reaches a state, or at a point of its progress.
class EffectsListener : public Engine::Component {
public:
    struct EffectCondition {
        // Flags: a listener may wait for several kinds of action.
        GameActions::GameActionType Type = GameActions::GameActionType::Attack;
        GameActions::GameActionState State = GameActions::GameActionState::Completed;
        bool UseProgress = false;
        float Progress = 0.0f;
    };

    explicit EffectsListener(EffectCondition condition) : condition_(condition) {}

    GameActions::GameActionType ExpectedType() const { return condition_.Type; }
    GameActions::GameActionState State() const { return condition_.State; }
    bool UseProgress() const { return condition_.UseProgress; }
    float Progress() const { return condition_.Progress; }

    virtual void Trigger(const glm::vec3& position, const glm::quat& orientation) = 0;

private:
    EffectCondition condition_;
};

// A part of a weapon's view that follows the progress of one kind of action (an animation played
// along a flight): the view's trigger hands it every progress value of the action's matching part.
class GameActionProgressListener : public Engine::Component {
public:
    explicit GameActionProgressListener(GameActions::GameActionType expectedType)
        : expectedType_(expectedType) {}

    GameActions::GameActionType ExpectedType() const { return expectedType_; }
    virtual void OnProgress(float progress) = 0;

private:
    GameActions::GameActionType expectedType_;
};

}  // namespace Quorvel::Rockets::Effects
