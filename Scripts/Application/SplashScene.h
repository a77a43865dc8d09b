#pragma once

#include <memory>

#include "engine/Scene/Component.h"
#include "engine/Scene/SceneManager.h"
#include "reactive/Subscription.h"

namespace Quorvel::Application {

// The first scene's one component: when it starts it loads "Bootstrap" next to it.
class SplashScene final : public Engine::Component {
public:
    explicit SplashScene(std::weak_ptr<Engine::SceneManager> scenes) : _scenes(std::move(scenes)) {}

    // Set once the load has ended: whether "Bootstrap" failed, and why.
    bool BootstrapFailed() const { return _failed; }

protected:
    void Start() override;

private:
    std::weak_ptr<Engine::SceneManager> _scenes;
    Quor::Reactive::Subscription _loading;
    bool _failed = false;
};

}  // namespace Quorvel::Application
