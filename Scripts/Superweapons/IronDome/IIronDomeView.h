#pragma once

#include <functional>
#include <memory>

#include <glm/vec3.hpp>

#include "GameActions/IGameAction.h"
#include "mvrp/Command/ICommand.h"
#include "reactive/CompositeDisposable.h"

namespace Quorvel::Superweapons::IronDome {

// The dome on the globe with its launchers (a pooled view).
class IIronDomeView {
public:
    virtual ~IIronDomeView() = default;
    // Fits the dome to a zone of `degrees` angular radius (seen from the globe's centre).
    virtual void SetAngleRadius(float degrees) { (void)degrees; }
    // Stands the dome at `center`, its up axis away from the globe's centre.
    virtual void Place(const glm::vec3& center) = 0;
    // Turns launcher `launcher` towards `target`, then executes `shoot` with its muzzle's
    // position.
    virtual void ShootAtTarget(int launcher, const glm::vec3& target,
                               Quor::MVRP::Command::ICommandOf<glm::vec3>& shoot) = 0;
    // Every launcher readies itself (an offender came near) or stands down (none is near).
    virtual void EnableSams() {}
    virtual void DisableSams() {}
    // Connects the view's effects to the dome's action, for as long as `subscriptions` hold.
    virtual void SetupEffects(const std::shared_ptr<GameActions::IGameAction>& action,
                              Quor::Reactive::CompositeDisposable& subscriptions) {
        (void)action;
        (void)subscriptions;
    }
    virtual void PlaySpawnAnimation(float duration) = 0;
    // Folds over `duration`, then runs `done` (which lets the view go back to its pool).
    virtual void PlayDespawnAnimation(float duration, std::function<void()> done) = 0;
    // Back to its pool.
    virtual void Release() = 0;
};

// Takes a dome view from its pool.
class IIronDomeViewFactory {
public:
    virtual ~IIronDomeViewFactory() = default;
    virtual std::shared_ptr<IIronDomeView> Create() = 0;
};

}  // namespace Quorvel::Superweapons::IronDome
