#pragma once

#include <memory>

#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>

#include "GameActions/IGameAction.h"
#include "reactive/CompositeDisposable.h"
#include "reactive/IDisposable.h"

namespace Quorvel::Superweapons::SemeyLauncher {

// One launcher on the globe (a pooled view): its carrier stands where it was set up, its rack
// unfolds, fires and folds with the launcher's steps, and its missiles leave one by one.
class ISemeyLauncherView {
public:
    virtual ~ISemeyLauncherView() = default;
    virtual void Place(const glm::vec3& position, const glm::quat& rotation) = 0;
    // Plays the view's effects (dust, the firing beacon) with the steps of `action`; what it
    // subscribes joins `subscriptions`.
    virtual void AttachEffects(const std::shared_ptr<GameActions::IGameAction>& action,
                               Quor::Reactive::CompositeDisposable& subscriptions) = 0;
    // The rack and its barrel: unfolding, one shot (a turn of the barrel), folding up.
    virtual void OnSemeyStart() = 0;
    virtual void OnSemeyShoot() = 0;
    virtual void OnSemeyEnd() = 0;
    // The missile of that child (from 0) has left; one the view has no missile for shows nothing.
    virtual void OnMissileShoot(int childIndex) = 0;
};

// Takes a launcher view from its pool; disposing the handle returns it.
class ISemeyViewFactory {
public:
    struct Pooled {
        std::shared_ptr<ISemeyLauncherView> View;
        std::shared_ptr<Quor::Reactive::IDisposable> Release;
    };
    virtual ~ISemeyViewFactory() = default;
    virtual Pooled Create() = 0;
};

}  // namespace Quorvel::Superweapons::SemeyLauncher
