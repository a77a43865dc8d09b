/*
 * Both overloads create an empty named object, at the scene's root or under a parent, and share
 * one finishing step.
 */
#include "engine/Assets/ObjectTemplate.h"

#include "engine/Scene/GameObject.h"
#include "engine/Scene/Scene.h"

namespace Quorvel::Engine {

std::shared_ptr<GameObject> ObjectTemplate::Instantiate(Scene& scene) const {
    return Finish(scene.CreateObject(name_));
}

std::shared_ptr<GameObject> ObjectTemplate::Instantiate(GameObject& parent) const {
    return Finish(parent.CreateChild(name_));
}

std::shared_ptr<GameObject> ObjectTemplate::Finish(std::shared_ptr<GameObject> object) const {
    // Has to precede the builder, or components would be added to an active object.
    object->SetActive(false);
    if (build_) {
        build_(*object);
    }
    object->SetActive(active_);
    return object;
}

}  // namespace Quorvel::Engine
