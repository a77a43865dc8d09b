#pragma once

#include <functional>
#include <memory>
#include <string>

namespace Quorvel::Engine {

class GameObject;
class Scene;

// An object template of the asset catalogue: a named recipe that builds a new object
// (with its children and components) each time it is instantiated. The new object is
// held inactive while it is built, so its components wake together once it is whole;
// it then takes the template's active flag (the builder leaves the root's flag alone).
class ObjectTemplate {
public:
    using Builder = std::function<void(GameObject& root)>;

    ObjectTemplate(std::string name, Builder build, bool activeOnInstantiate = true)
        : name_(std::move(name)), build_(std::move(build)), active_(activeOnInstantiate) {}

    const std::string& Name() const { return name_; }
    // A new root object of the scene, named after the template.
    std::shared_ptr<GameObject> Instantiate(Scene& scene) const;
    // A new child of `parent`.
    std::shared_ptr<GameObject> Instantiate(GameObject& parent) const;

private:
    std::shared_ptr<GameObject> Finish(std::shared_ptr<GameObject> object) const;

    std::string name_;
    Builder build_;
    bool active_;
};

}  // namespace Quorvel::Engine
