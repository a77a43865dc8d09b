#pragma once

#include <memory>
#include <vector>

namespace Quorvel::Engine {
class GameObject;
class Scene;
}  // namespace Quorvel::Engine

namespace Quorvel::SceneSystem {

// The root objects of one scene, switched off and on again as a whole.
class SceneRoot {
public:
    explicit SceneRoot(std::shared_ptr<Engine::Scene> scene) : scene_(std::move(scene)) {}

    // Reads the scene's current root objects (replacing the list) and deactivates each.
    void Disable();
    // Activates every object found by the last Disable, also one that was inactive before.
    void Enable();

private:
    std::shared_ptr<Engine::Scene> scene_;
    std::vector<std::shared_ptr<Engine::GameObject>> roots_;
};

}  // namespace Quorvel::SceneSystem
