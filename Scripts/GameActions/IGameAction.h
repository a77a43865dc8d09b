#pragma once

#include <memory>
#include <vector>

#include "GameActions/GameActionState.h"
#include "GameActions/GameActionType.h"
#include "mvrp/Serialization/ISerializableModel.h"
#include "reactive/ReactiveCollection.h"

namespace Quorvel::GameActions {

class IGameAction;
// The children of a composite, in the order they run (a creation parameter).
using GameActionList = std::vector<std::shared_ptr<IGameAction>>;
// The children as the action holds them; a reloaded list fills its slots once the load
// resolves its references.
using GameActionCollection = Quor::Reactive::ReactiveCollection<std::shared_ptr<IGameAction>>;

// A timed activity of a match: it advances from progress 0 to 1 over its duration in game
// time. Observers watch "Progress" and "State"; a composite runs its children in sequence.
class IGameAction : public Quor::MVRP::Serialization::ISerializableModel {
public:
    // The superpower that owns the action; -1 for world actions.
    virtual int Owner() const = 0;
    // Seconds of game time at speed 1.
    virtual float Duration() const = 0;
    virtual float SpeedMultiplier() const = 0;
    virtual void SetSpeedMultiplier(float value) = 0;
    virtual GameActionType Type() const = 0;
    virtual float Progress() const = 0;
    // Ignored unless the action is Started and active; 1 or more completes it at once.
    virtual void SetProgress(float value) = 0;
    virtual bool IsActive() const = 0;
    virtual void SetIsActive(bool value) = 0;
    virtual GameActionState State() const = 0;
    // Ignored unless the action is active.
    virtual void SetState(GameActionState value) = 0;
    virtual const GameActionCollection& InnerActions() const = 0;
    virtual bool IsParent() const = 0;
    virtual bool IsChild() const = 0;
    // The action itself when its type shares a flag with the mask, else its first such child.
    virtual std::shared_ptr<IGameAction> WhenType(GameActionType mask) = 0;
    virtual void Pause(bool isPaused) = 0;
    virtual void Interrupt() = 0;
    // Sets up a composite's running child when the action enters its storage.
    virtual void OnAddedToStorage() = 0;
};

}  // namespace Quorvel::GameActions
