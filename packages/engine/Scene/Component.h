#pragma once

#include <memory>

namespace Quorvel::Engine {

class GameObject;

// A behaviour attached to a scene object. The hooks run on the main thread:
// - Awake: once, the first time the object is active in the hierarchy of a loaded scene;
//   components that take collaborators have received them (Init) before it;
// - OnEnable / OnDisable: whenever the component starts or stops being enabled on an
//   object active in the hierarchy (after Awake);
// - Start: once, at the beginning of the first frame in which it is enabled and active;
// - OnDestroy: when the component or its object is destroyed, if Awake ran.
// A hook that throws is reported to the engine console; the other hooks still run.
class Component : public std::enable_shared_from_this<Component> {
public:
    Component() = default;
    Component(const Component&) = delete;
    Component& operator=(const Component&) = delete;
    virtual ~Component() = default;

    // The object this component is attached to; throws std::logic_error once the object is gone.
    GameObject& GetGameObject() const;
    bool HasGameObject() const { return owner_ != nullptr; }

    bool Enabled() const { return enabled_; }
    void SetEnabled(bool enabled);
    // Enabled on an object active in the hierarchy of a loaded scene, and awake.
    bool IsActiveAndEnabled() const { return live_; }
    bool IsDestroyed() const { return destroyed_; }
    // Destroys this component alone (its object stays).
    void Destroy();

protected:
    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}

private:
    friend class GameObject;
    friend class Scene;

    // Runs a hook; a failure goes to the engine console and the caller carries on.
    void RunHook(void (Component::*hook)());

    GameObject* owner_ = nullptr;
    bool enabled_ = true;
    bool injected_ = false;
    bool awake_ = false;
    bool live_ = false;  // OnEnable ran and OnDisable has not since
    bool started_ = false;
    bool startQueued_ = false;
    bool destroyed_ = false;
};

}  // namespace Quorvel::Engine
