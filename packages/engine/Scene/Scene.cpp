/*
 * Owns the root objects and moves forward from Building to Loaded to Unloaded, never back.
 * Activate injects the whole tree and then refreshes it; components that become live enter the
 * start queue, and RunPendingStarts later calls Start on those still live. Unload destroys the
 * roots before it lets go of the queue and the injector.
 */
#include "engine/Scene/Scene.h"

#include <algorithm>
#include <exception>
#include <stdexcept>

#include "engine/Scene/Component.h"
#include "engine/Scene/GameObject.h"
#include "logging/Platform/EngineConsole.h"

namespace Quorvel::Engine {

Scene::Scene(Passkey, std::string name, int handle) : name_(std::move(name)), handle_(handle) {}

// Objects held elsewhere keep a plain pointer to this scene, so it is cleared; no hooks run here.
Scene::~Scene() {
    for (auto& root : roots_) {
        root->Forget();
    }
}

std::shared_ptr<Scene> Scene::Create(std::string name, int handle) {
    return std::make_shared<Scene>(Passkey{}, std::move(name), handle);
}

std::shared_ptr<GameObject> Scene::CreateObject(std::string name) {
    if (state_ == State::Unloaded) {
        throw std::logic_error("Cannot create " + name + " in the unloaded scene " + name_);
    }
    auto object = GameObject::Create(std::move(name), this);
    roots_.push_back(object);
    return object;
}

void Scene::GetRootGameObjects(std::vector<std::shared_ptr<GameObject>>& results) const {
    results.insert(results.end(), roots_.begin(), roots_.end());
}

GameObject* Scene::Find(const std::string& name) const {
    for (const auto& root : roots_) {
        if (root->Name() == name) {
            return root.get();
        }
    }
    for (const auto& root : roots_) {
        if (auto* found = root->FindChild(name)) {
            return found;
        }
    }
    return nullptr;
}

void Scene::Inject(Component& component) {
    if (component.injected_) {
        return;
    }
    // Set before the call: an injector that throws is logged and not tried again, and the
    // component still gets its hooks.
    component.injected_ = true;
    if (injector_) {
        try {
            injector_(component);
        } catch (...) {
            Utilities::Logging::Platform::EngineConsole::LogException(std::current_exception());
        }
    }
}

void Scene::QueueStart(const std::shared_ptr<Component>& component) {
    pendingStarts_.push_back(component);
}

void Scene::RemoveRoot(const GameObject& root) {
    std::erase_if(roots_, [&](const std::shared_ptr<GameObject>& r) { return r.get() == &root; });
}

void Scene::AddRoot(std::shared_ptr<GameObject> root) {
    roots_.push_back(std::move(root));
}

void Scene::Activate() {
    if (state_ != State::Building) {
        return;
    }
    // Set first, since ActiveInHierarchy is false in a scene that is not Loaded and the refresh
    // below would run nothing.
    state_ = State::Loaded;
    // Every component gets its collaborators before any creation hook runs.
    auto roots = roots_;
    for (const auto& root : roots) {
        root->InjectAll();
    }
    // Roots that hooks add are not in this copy and need no visit: Attach injects and refreshes
    // their components at once.
    for (const auto& root : roots) {
        if (!root->IsDestroyed()) {
            root->Refresh();
        }
    }
}

void Scene::RunPendingStarts() {
    // Taken out whole, so a component that a Start hook enables waits for the next call.
    auto pending = std::move(pendingStarts_);
    pendingStarts_.clear();
    for (const auto& weak : pending) {
        auto component = weak.lock();
        if (!component) {
            continue;
        }
        // Cleared even when Start is skipped, so a component disabled in the meantime can queue
        // again once it is enabled.
        component->startQueued_ = false;
        if (!component->destroyed_ && component->live_ && !component->started_) {
            component->started_ = true;
            component->RunHook(&Component::Start);
        }
    }
}

void Scene::Unload() {
    if (state_ == State::Unloaded) {
        return;
    }
    // A copy, because Destroy removes each root from roots_.
    auto roots = roots_;
    for (const auto& root : roots) {
        root->Destroy();
    }
    roots_.clear();
    pendingStarts_.clear();
    state_ = State::Unloaded;
    // Whatever the injector holds (the scene's services) ends with the scene.
    injector_ = nullptr;
}

}  // namespace Quorvel::Engine
