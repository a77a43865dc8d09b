#include "engine/Assets/ObjectTemplate.h"

#include "engine/Scene/GameObject.h"
#include "engine/Scene/Scene.h"

namespace Quorvel::Engine {

std::shared_ptr<GameObject> ObjectTemplate::Instantiate(Scene& scene) const {
    auto object = scene.CreateObject(name_);
    if (build_) {
        build_(*object);
    }
    return object;
}

std::shared_ptr<GameObject> ObjectTemplate::Instantiate(GameObject& parent) const {
    auto object = parent.CreateChild(name_);
    if (build_) {
        build_(*object);
    }
    return object;
}

}  // namespace Quorvel::Engine
