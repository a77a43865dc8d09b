#pragma once

#include <memory>

#include "di/IInstaller.h"

namespace Quorvel::Engine {
class GameObject;
}

namespace Quorvel::Development {

// The match's development tools: the console with its cheats, the send-logs button, the bots
// monitor (on an object of its own in the scene of `sceneObject`) and the state dump every game
// minute. Installed by the game scene of the developer build only.
class DevelopmentToolsInstaller final : public Quor::DI::IInstaller {
public:
    DevelopmentToolsInstaller() = default;
    explicit DevelopmentToolsInstaller(std::weak_ptr<Engine::GameObject> sceneObject)
        : sceneObject_(std::move(sceneObject)) {}
    void InstallBindings(Quor::DI::Container& container) override;

private:
    std::weak_ptr<Engine::GameObject> sceneObject_;
};

}  // namespace Quorvel::Development
