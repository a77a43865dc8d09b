#pragma once

#include <memory>

#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>

#include "GameActions/IGameAction.h"
#include "reactive/CompositeDisposable.h"
#include "reactive/IDisposable.h"

namespace Quorvel::Superweapons::SolarLaser {

// The satellite of one laser on the globe (a pooled view). While the laser sets up it ascends
// from the capital to its orbit; during the flight it is hidden (the flying offender's own view
// shows it); during the attack it rides above the beam's ground point, spinning about the
// radial axis.
class ISolarLaserView {
public:
    virtual ~ISolarLaserView() = default;
    // Shows or hides the whole view.
    virtual void SetActive(bool active) = 0;
    // Puts the beam's impact on the ground `distanceToGlobe` below the satellite.
    virtual void SetupLaserImpact(float distanceToGlobe) = 0;
    // The rise at a setup progress: its authored curves place and scale it between the two
    // points and sample its opening.
    virtual void Ascend(const glm::vec3& start, const glm::vec3& finish, float progress,
                        const glm::quat& rotation) = 0;
    // Above the beam's ground point, turned `rotationAngle` degrees about the radial axis.
    virtual void MoveAttacking(const glm::vec3& position, const glm::quat& rotation, float rotationAngle) = 0;
    // Degrees per second of its spin during the attack.
    virtual float RotationSpeed() const = 0;
    // Connects the view's superweapon effects to `action`; `subscriptions` holds the connection.
    virtual void SetupEffects(const std::shared_ptr<GameActions::IGameAction>& action,
                              Quor::Reactive::CompositeDisposable& subscriptions) = 0;
    // Hands `action` to the view's stages, when it has a stage view (false without one).
    virtual bool SetupStages(const std::shared_ptr<GameActions::IGameAction>& action) = 0;
    // Stops its particles and fades out; `release` is disposed when the fade is over.
    virtual void Disappear(std::shared_ptr<Quor::Reactive::IDisposable> release) = 0;
};

// Takes a satellite view from its pool; disposing the handle returns it.
class ISolarLaserViewFactory {
public:
    struct Pooled {
        std::shared_ptr<ISolarLaserView> View;
        std::shared_ptr<Quor::Reactive::IDisposable> Release;
    };
    virtual ~ISolarLaserViewFactory() = default;
    virtual Pooled Create() = 0;
};

}  // namespace Quorvel::Superweapons::SolarLaser
