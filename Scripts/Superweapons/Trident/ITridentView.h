#pragma once

#include <memory>

#include <glm/vec3.hpp>

#include "GameActions/IGameAction.h"
#include "reactive/CompositeDisposable.h"
#include "reactive/IDisposable.h"

namespace Quorvel::Superweapons::Trident {

// The carrier of one Trident on the globe (a pooled view): hidden while its rocket flies, it climbs
// and opens over the setup with its exhaust burning, and shows the missiles it has left.
class ITridentView {
public:
    virtual ~ITridentView() = default;
    // Shows or hides the whole view.
    virtual void SetActive(bool active) = 0;
    // Connects the view's superweapon effects to `action`; `subscriptions` holds the connection.
    virtual void SetupEffects(const std::shared_ptr<GameActions::IGameAction>& action,
                              Quor::Reactive::CompositeDisposable& subscriptions) = 0;
    // The climb at a setup progress: its authored curve places it between the two points, and its
    // opening runs from its authored threshold of the progress to the end.
    virtual void Ascend(const glm::vec3& from, const glm::vec3& to, float progress) = 0;
    virtual void SetExhaustEnabled(bool enabled) = 0;
    // Shows exactly the last `rocketsLeft` of its missiles.
    virtual void OnRocketShot(int rocketsLeft) = 0;
    // Fades out; `release` is disposed when the fade is over.
    virtual void Disappear(std::shared_ptr<Quor::Reactive::IDisposable> release) = 0;
};

// Takes a carrier view from its pool; disposing the handle returns it.
class ITridentViewFactory {
public:
    struct Pooled {
        std::shared_ptr<ITridentView> View;
        std::shared_ptr<Quor::Reactive::IDisposable> Release;
    };
    virtual ~ITridentViewFactory() = default;
    virtual Pooled Create() = 0;
};

}  // namespace Quorvel::Superweapons::Trident
