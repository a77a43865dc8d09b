/*
 * Keeps a tree of scene objects in step with the lifecycle hooks of their components. Changes of
 * activity or parent end in Refresh, which walks the subtree and lets RefreshComponent compare
 * each component's flags with the activity computed up the parent chain. Attach takes the same
 * route for a single component, after injection. Because hooks can re-enter these methods, flags
 * are set before the hook they guard, and walks that run hooks iterate over copies. Destroy runs
 * in a fixed order: disable, destroy hooks, unlink, then drop the links to scene and parent.
 */
#include "engine/Scene/GameObject.h"

#include <algorithm>
#include <deque>
#include <exception>
#include <stdexcept>

#include "engine/Scene/Scene.h"

namespace Quorvel::Engine {

namespace {

// The snapshots a refresh walks, kept for reuse so that switching pooled objects on and off does
// not allocate: one list per nesting level (a hook may refresh other objects), in a deque so an
// outer level's list stays put while inner levels are added.
template <class T>
class SnapshotLists {
public:
    class Lease {
    public:
        // Takes the list at the current depth: an outer refresh uses list 0, and one started from
        // its hook uses list 1. A level is added only when nesting goes deeper than before on this
        // thread.
        Lease(SnapshotLists& owner, const std::vector<T>& source) : owner_(owner) {
            if (owner_.depth_ == owner_.levels_.size()) {
                owner_.levels_.emplace_back();
            }
            list_ = &owner_.levels_[owner_.depth_++];
            list_->assign(source.begin(), source.end());
        }
        Lease(const Lease&) = delete;
        Lease& operator=(const Lease&) = delete;
        ~Lease() {
            // Clearing releases the references but keeps the capacity. It comes before the depth
            // drops, so a lease taken by a destructor running here gets another list.
            list_->clear();
            --owner_.depth_;
        }
        const std::vector<T>& List() const { return *list_; }

    private:
        SnapshotLists& owner_;
        std::vector<T>* list_;
    };

private:
    std::deque<std::vector<T>> levels_;
    std::size_t depth_ = 0;
};

thread_local SnapshotLists<std::shared_ptr<Component>> componentSnapshots;
thread_local SnapshotLists<std::shared_ptr<GameObject>> childSnapshots;

}  // namespace

GameObject::GameObject(Passkey, std::string name, Scene* scene)
    : name_(std::move(name)), scene_(scene), transform_(*this) {}

GameObject::~GameObject() {
    // Components may be held elsewhere by shared_ptr and outlive the object, so their back pointer
    // must not dangle.
    for (auto& component : components_) {
        component->owner_ = nullptr;
    }
}

// The constructor is public for make_shared, but only code with access to the private Passkey can
// call it.
std::shared_ptr<GameObject> GameObject::Create(std::string name, Scene* scene) {
    return std::make_shared<GameObject>(Passkey{}, std::move(name), scene);
}

bool GameObject::ActiveInHierarchy() const {
    if (destroyed_ || !activeSelf_ || !scene_ || !scene_->IsLoaded()) {
        return false;
    }
    return !parent_ || parent_->ActiveInHierarchy();
}

void GameObject::SetActive(bool active) {
    if (destroyed_ || activeSelf_ == active) {
        return;
    }
    activeSelf_ = active;
    Refresh();
}

std::shared_ptr<GameObject> GameObject::CreateChild(std::string name) {
    if (destroyed_) {
        throw std::logic_error("Cannot add a child to the destroyed object " + name_);
    }
    auto child = Create(std::move(name), scene_);
    child->parent_ = this;
    children_.push_back(child);
    ++structureVersion_;
    return child;
}

void GameObject::SetParent(GameObject* parent, bool worldPositionStays) {
    if (destroyed_ || parent == parent_) {
        return;
    }
    if (parent) {
        if (parent->scene_ != scene_) {
            throw std::invalid_argument("Cannot parent " + name_ + " to " + parent->name_ +
                                        " of another scene");
        }
        // Walks up from the new parent; meeting this object means the move would close a cycle and
        // make the parent walks endless.
        for (const GameObject* p = parent; p; p = p->parent_) {
            if (p == this) {
                throw std::invalid_argument("Cannot parent " + name_ + " inside its own children");
            }
        }
    }
    // World values are read while the old parent chain still applies; after the relink they would
    // already be composed through the new one.
    const glm::vec3 position = transform_.Position();
    const glm::quat rotation = transform_.Rotation();
    // The parent's list may hold the last owning reference, so this one keeps the object alive
    // between removal and insertion.
    auto self = shared_from_this();
    if (parent_) {
        std::erase(parent_->children_, self);
        ++parent_->structureVersion_;
    } else if (scene_) {
        scene_->RemoveRoot(*this);
    }
    parent_ = parent;
    if (parent) {
        parent->children_.push_back(self);
        ++parent->structureVersion_;
    } else if (scene_) {
        scene_->AddRoot(self);
    }
    if (worldPositionStays) {
        transform_.SetPosition(position);
        transform_.SetRotation(rotation);
    }
    // Runs after the transform is restored, so hooks triggered by the new parent's activity see
    // the final placement.
    Refresh();
}

// Checks all direct children before descending: with children A and X, where A also contains an X,
// the direct child X is returned.
GameObject* GameObject::FindChild(const std::string& name) const {
    for (const auto& child : children_) {
        if (child->name_ == name) {
            return child.get();
        }
    }
    for (const auto& child : children_) {
        if (auto* found = child->FindChild(name)) {
            return found;
        }
    }
    return nullptr;
}

void GameObject::Attach(std::shared_ptr<Component> component) {
    if (!component) {
        throw std::invalid_argument("A null component cannot be added to " + name_);
    }
    if (component->owner_ || component->destroyed_) {
        throw std::logic_error("A component belongs to one object only");
    }
    if (destroyed_) {
        throw std::logic_error("Cannot add a component to the destroyed object " + name_);
    }
    component->owner_ = this;
    components_.push_back(component);
    ++structureVersion_;
    if (scene_ && scene_->IsLoaded()) {
        // Injection precedes the refresh, so Awake can already use the collaborators. In a scene
        // still being built, the component is only stored.
        scene_->Inject(*component);
        RefreshComponent(component, ActiveInHierarchy());
        // A hook may have destroyed the component during the refresh; then nothing is announced.
        if (!component->destroyed_ && component->owner_ == this) {
            scene_->componentAdded_.Raise(*component);
        }
    }
}

void GameObject::Detach(const Component& component) {
    std::erase_if(components_, [&](const std::shared_ptr<Component>& c) { return c.get() == &component; });
    ++structureVersion_;
}

int GameObject::SiblingIndex() const {
    if (!parent_) {
        return 0;
    }
    const auto& siblings = parent_->children_;
    for (std::size_t i = 0; i < siblings.size(); ++i) {
        if (siblings[i].get() == this) {
            return static_cast<int>(i);
        }
    }
    return 0;
}

void GameObject::SetSiblingIndex(int index) {
    if (!parent_ || destroyed_) {
        return;
    }
    auto& siblings = parent_->children_;
    const int last = static_cast<int>(siblings.size()) - 1;
    const int from = SiblingIndex();
    // Clamping lets SetAsLastSibling pass the child count: with four children, 4 becomes 3.
    const int to = std::clamp(index, 0, last);
    if (from == to) {
        return;
    }
    auto self = siblings[static_cast<std::size_t>(from)];
    siblings.erase(siblings.begin() + from);
    // The target is the index in the final order. Moving A from 0 to 2 in A, B, C, D leaves B, C,
    // D after the erase, then gives B, C, A, D.
    siblings.insert(siblings.begin() + to, std::move(self));
    ++parent_->structureVersion_;
}

void GameObject::Refresh() {
    const bool live = ActiveInHierarchy();
    // Snapshots: hooks may add or destroy components and children.
    {
        const SnapshotLists<std::shared_ptr<Component>>::Lease components(componentSnapshots, components_);
        for (const auto& component : components.List()) {
            RefreshComponent(component, live);
        }
    }
    const SnapshotLists<std::shared_ptr<GameObject>>::Lease children(childSnapshots, children_);
    for (const auto& child : children.List()) {
        // An earlier hook may have moved or destroyed this child, in which case it is no longer
        // this object's to refresh.
        if (child->parent_ == this) {
            child->Refresh();
        }
    }
}

void GameObject::RefreshComponent(const std::shared_ptr<Component>& component, bool live) {
    Component& c = *component;
    if (c.destroyed_) {
        return;
    }
    // Awake runs once, on first activity, even for a component whose enabled flag is off.
    if (live && !c.awake_) {
        c.awake_ = true;
        c.RunHook(&Component::Awake);
        // Awake may have deactivated or destroyed the object, so the activity is computed again
        // before OnEnable is considered.
        live = ActiveInHierarchy();
    }
    const bool wanted = live && c.enabled_ && !c.destroyed_;
    if (wanted && !c.live_) {
        // Set before the hook, so a refresh started inside OnEnable does not run it a second time.
        c.live_ = true;
        c.RunHook(&Component::OnEnable);
        if (!c.started_ && !c.startQueued_ && scene_) {
            c.startQueued_ = true;
            scene_->QueueStart(component);
        }
    } else if (!wanted && c.live_) {
        c.live_ = false;
        c.RunHook(&Component::OnDisable);
    }
}

// Injects an object's components before those of its children, and needs a non-null scene.
void GameObject::InjectAll() {
    for (const auto& component : components_) {
        scene_->Inject(*component);
    }
    for (const auto& child : children_) {
        child->InjectAll();
    }
}

void GameObject::Destroy() {
    if (destroyed_) {
        return;
    }
    // Unlinking may release the last owning reference, so this one keeps the object valid until
    // Forget returns.
    auto self = shared_from_this();
    // OnDisable over the subtree first, then OnDestroy.
    destroyed_ = true;
    Refresh();
    DestroyHooks();
    if (parent_) {
        std::erase(parent_->children_, self);
        ++parent_->structureVersion_;
    } else if (scene_) {
        scene_->RemoveRoot(*this);
    }
    Forget();
}

void GameObject::DestroyHooks() {
    destroyed_ = true;
    auto components = components_;
    for (const auto& component : components) {
        if (!component->destroyed_) {
            component->destroyed_ = true;
            // OnDestroy is paired with Awake: a component that never woke gets neither.
            if (component->awake_) {
                component->RunHook(&Component::OnDestroy);
            }
        }
    }
    auto children = children_;
    for (const auto& child : children) {
        if (!child->destroyed_) {
            // The parent is already marked destroyed, so this refresh disables whatever is still
            // live in the child, such as a component enabled by an earlier hook.
            child->Refresh();
            child->DestroyHooks();
        }
    }
}

// Runs after the hooks, which can therefore still reach the scene and parent. Components stay in
// the object's list, while the links between parents and children are cut throughout the subtree.
void GameObject::Forget() {
    scene_ = nullptr;
    parent_ = nullptr;
    auto children = std::move(children_);
    children_.clear();
    for (const auto& child : children) {
        child->Forget();
    }
}

}  // namespace Quorvel::Engine
