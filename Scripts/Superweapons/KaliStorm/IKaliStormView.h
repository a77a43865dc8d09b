#pragma once

#include <memory>

#include <glm/vec3.hpp>

#include "GameActions/IGameAction.h"
#include "reactive/CompositeDisposable.h"

namespace Quorvel::Superweapons::KaliStorm {

// The storm's dome on the globe (a pooled view).
class IKaliStormView {
public:
    virtual ~IKaliStormView() = default;
    // Stands the dome at `center`, its up axis away from the globe's centre.
    virtual void Place(const glm::vec3& center) = 0;
    // Fits the dome to a zone of `degrees` angular radius (seen from the globe's centre).
    virtual void SetAngleRadius(float degrees) { (void)degrees; }
    // Connects the dome's effects to the storm's action, for as long as `subscriptions` hold.
    virtual void SetupEffects(const std::shared_ptr<GameActions::IGameAction>& action,
                              Quor::Reactive::CompositeDisposable& subscriptions) {
        (void)action;
        (void)subscriptions;
    }
    // Grows over `time` seconds.
    virtual void PlaySpawnAnimation(float time) = 0;
    // Shrinks over `time` seconds.
    virtual void PlayDespawnAnimation(float time) = 0;
    // Back to its pool.
    virtual void Release() = 0;
};

// Takes a storm view from its pool.
class IKaliStormViewFactory {
public:
    virtual ~IKaliStormViewFactory() = default;
    virtual std::shared_ptr<IKaliStormView> Create() = 0;
};

}  // namespace Quorvel::Superweapons::KaliStorm
