#pragma once

#include <functional>
#include <memory>
#include <string>

namespace Quorvel::Engine {

class GameObject;
class Scene;

// An object template of the asset catalogue: a named recipe that builds a new object
// (with its children and components) each time it is instantiated.
class ObjectTemplate {
public:
    using Builder = std::function<void(GameObject& root)>;

    ObjectTemplate(std::string name, Builder build) : name_(std::move(name)), build_(std::move(build)) {}

    const std::string& Name() const { return name_; }
    // A new root object of the scene, named after the template.
    std::shared_ptr<GameObject> Instantiate(Scene& scene) const;
    // A new child of `parent`.
    std::shared_ptr<GameObject> Instantiate(GameObject& parent) const;

private:
    std::string name_;
    Builder build_;
};

}  // namespace Quorvel::Engine
