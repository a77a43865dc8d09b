#pragma once

#include <memory>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/Scene/Component.h"
#include "engine/Scene/Transform.h"

namespace Quorvel::Engine {

class Scene;

// An object of a scene: a name, an active flag, a transform, components and children.
// Objects live in std::shared_ptr; the scene owns its root objects and each object its
// children and components. Destroy() ends an object at once (hooks run, it leaves its
// parent); holders of a shared_ptr may still read it and see IsDestroyed().
// Main thread only.
class GameObject final : public std::enable_shared_from_this<GameObject> {
    struct Passkey {
        explicit Passkey() = default;
    };

public:
    GameObject(Passkey, std::string name, Scene* scene);
    ~GameObject();
    GameObject(const GameObject&) = delete;
    GameObject& operator=(const GameObject&) = delete;

    const std::string& Name() const { return name_; }
    void SetName(std::string name) { name_ = std::move(name); }

    // The object's own flag.
    bool ActiveSelf() const { return activeSelf_; }
    // Active itself, every parent active, in a loaded scene, not destroyed.
    bool ActiveInHierarchy() const;
    // Runs OnEnable / OnDisable (and a first Awake) over the subtree whose state changes.
    void SetActive(bool active);

    Transform& GetTransform() { return transform_; }
    const Transform& GetTransform() const { return transform_; }

    // The scene the object belongs to; nullptr once destroyed.
    Scene* GetScene() const { return scene_; }
    GameObject* Parent() const { return parent_; }
    const std::vector<std::shared_ptr<GameObject>>& Children() const { return children_; }
    std::shared_ptr<GameObject> CreateChild(std::string name);
    // Moves the object under `parent` (same scene; nullptr makes it a root object of its
    // scene). With worldPositionStays the world position and rotation are kept.
    // Throws std::invalid_argument for a parent in another scene or inside this subtree.
    void SetParent(GameObject* parent, bool worldPositionStays = true);
    // The first descendant (depth first) with this name, or nullptr.
    GameObject* FindChild(const std::string& name) const;
    // The place among the parent's children (0 first; drawn first in a UI tree); 0 for a root.
    int SiblingIndex() const;
    // Moves the object to that place among its parent's children, clamped to the list; a root
    // object keeps its place.
    void SetSiblingIndex(int index);
    void SetAsFirstSibling() { SetSiblingIndex(0); }
    void SetAsLastSibling() { SetSiblingIndex(static_cast<int>(parent_ ? parent_->children_.size() : 0u)); }
    // Counts changes of this object's own components and children (added, removed, reordered),
    // so that a cache of them (the UI tree's) knows when to look again.
    unsigned StructureVersion() const { return structureVersion_; }

    template <class T, class... Args>
    T& AddComponent(Args&&... args) {
        static_assert(std::is_base_of_v<Component, T>, "components derive from Component");
        auto component = std::make_shared<T>(std::forward<Args>(args)...);
        T& result = *component;
        Attach(std::move(component));
        return result;
    }
    // Attaches a component built elsewhere (already given its collaborators, say).
    void AddComponent(std::shared_ptr<Component> component) { Attach(std::move(component)); }

    template <class T>
    T* GetComponent() const {
        for (const auto& component : components_) {
            if (!component->IsDestroyed()) {
                if (auto* typed = dynamic_cast<T*>(component.get())) {
                    return typed;
                }
            }
        }
        return nullptr;
    }
    template <class T>
    void GetComponents(std::vector<T*>& results) const {
        for (const auto& component : components_) {
            if (!component->IsDestroyed()) {
                if (auto* typed = dynamic_cast<T*>(component.get())) {
                    results.push_back(typed);
                }
            }
        }
    }
    // This object first, then its parents; inactive objects only when asked.
    template <class T>
    T* GetComponentInParent(bool includeInactive = false) const {
        for (const GameObject* object = this; object; object = object->parent_) {
            if (includeInactive || object->ActiveInHierarchy()) {
                if (auto* found = object->GetComponent<T>()) {
                    return found;
                }
            }
        }
        return nullptr;
    }
    // This object and its descendants depth first; inactive objects only when asked.
    template <class T>
    void GetComponentsInChildren(std::vector<T*>& results, bool includeInactive = false) const {
        if (includeInactive || ActiveInHierarchy()) {
            GetComponents<T>(results);
        }
        for (const auto& child : children_) {
            child->GetComponentsInChildren<T>(results, includeInactive);
        }
    }
    const std::vector<std::shared_ptr<Component>>& Components() const { return components_; }

    // Destroys the object with its children and components: OnDisable where enabled,
    // then OnDestroy, then it leaves its parent (or its scene's roots).
    void Destroy();
    bool IsDestroyed() const { return destroyed_; }

private:
    friend class Scene;
    friend class Component;

    static std::shared_ptr<GameObject> Create(std::string name, Scene* scene);
    void Attach(std::shared_ptr<Component> component);
    void Detach(const Component& component);
    // Brings every component of the subtree to the state its activity asks for.
    void Refresh();
    void RefreshComponent(const std::shared_ptr<Component>& component, bool live);
    void InjectAll();
    void DestroyHooks();
    void Forget();

    std::string name_;
    Scene* scene_;
    GameObject* parent_ = nullptr;
    bool activeSelf_ = true;
    bool destroyed_ = false;
    unsigned structureVersion_ = 0;
    Transform transform_;
    std::vector<std::shared_ptr<Component>> components_;
    std::vector<std::shared_ptr<GameObject>> children_;
};

}  // namespace Quorvel::Engine
