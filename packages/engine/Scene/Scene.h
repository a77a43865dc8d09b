#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "reactive/Event.h"

namespace Quorvel::Engine {

class Component;
class GameObject;

// One loaded scene: a name and its root objects. Scenes are made by the SceneManager
// from the builder registered under their name; while the builder runs the scene is
// Building and no hooks run; when it becomes Loaded every component receives its
// collaborators (the injector), then the hooks of active objects run.
class Scene final : public std::enable_shared_from_this<Scene> {
    struct Passkey {
        explicit Passkey() = default;
    };

public:
    enum class State { Building, Loaded, Unloaded };
    using Injector = std::function<void(Component&)>;

    Scene(Passkey, std::string name, int handle);
    ~Scene();
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;

    const std::string& Name() const { return name_; }
    // Distinct per load: a scene loaded again gets a new handle.
    int Handle() const { return handle_; }
    State GetState() const { return state_; }
    bool IsLoaded() const { return state_ == State::Loaded; }

    // A new root object of this scene. Throws std::logic_error once the scene is unloaded.
    std::shared_ptr<GameObject> CreateObject(std::string name);
    const std::vector<std::shared_ptr<GameObject>>& RootObjects() const { return roots_; }
    // Appends the current root objects to `results`.
    void GetRootGameObjects(std::vector<std::shared_ptr<GameObject>>& results) const;
    // The first object with this name, searching the roots and then depth first; or nullptr.
    GameObject* Find(const std::string& name) const;

    // Called for every component of the scene before its creation hook, in hierarchy
    // order; set by the builder (see InjectorFor). Components added later get it too.
    void SetInjector(Injector injector) { injector_ = std::move(injector); }
    // Raised for every component added to the loaded scene, once its hooks have run (what is
    // built before the scene loads is not announced).
    Quor::Reactive::Event<Component&>& ComponentAdded() { return componentAdded_; }

private:
    friend class GameObject;
    friend class SceneManager;

    static std::shared_ptr<Scene> Create(std::string name, int handle);
    void Inject(Component& component);
    void QueueStart(const std::shared_ptr<Component>& component);
    void RemoveRoot(const GameObject& root);
    void AddRoot(std::shared_ptr<GameObject> root);
    // SceneManager: Building -> Loaded (injection, then hooks).
    void Activate();
    void RunPendingStarts();
    // SceneManager: destroys every root object and ends the scene.
    void Unload();

    std::string name_;
    int handle_;
    State state_ = State::Building;
    Injector injector_;
    std::vector<std::shared_ptr<GameObject>> roots_;
    std::vector<std::weak_ptr<Component>> pendingStarts_;
    Quor::Reactive::Event<Component&> componentAdded_;
};

}  // namespace Quorvel::Engine
