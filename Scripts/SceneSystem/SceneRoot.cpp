/*
 * Switches a scene's root objects off and on through a remembered list; without a scene, or before
 * the first Disable, Enable touches nothing.
 */
#include "SceneSystem/SceneRoot.h"

#include "engine/Scene/GameObject.h"
#include "engine/Scene/Scene.h"

namespace Quorvel::SceneSystem {

void SceneRoot::Disable() {
    roots_.clear();
    if (scene_) {
        scene_->GetRootGameObjects(roots_);
    }
    for (const auto& root : roots_) {
        root->SetActive(false);
    }
}

void SceneRoot::Enable() {
    for (const auto& root : roots_) {
        root->SetActive(true);
    }
}

}  // namespace Quorvel::SceneSystem
