#pragma once

#include <memory>

#include "engine/Scene/Component.h"
#include "engine/Scene/SceneManager.h"
#include "reactive/Subscription.h"

namespace Quorvel::Application {

// The first scene's one component: when it starts it loads "Bootstrap" next to it.
class SplashScene final : public Engine::Component {
public:
    explicit SplashScene(std::weak_ptr<Engine::SceneManager> scenes) : scenes_(std::move(scenes)) {}

    // Set once the load has ended: whether "Bootstrap" failed, and why.
    bool BootstrapFailed() const { return failed_; }

protected:
    void Start() override;

private:
    std::weak_ptr<Engine::SceneManager> scenes_;
    Quor::Reactive::Subscription loading_;
    bool failed_ = false;
};

}  // namespace Quorvel::Application
