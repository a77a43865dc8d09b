#include "SceneSystem/SceneRoot.h"

#include "engine/Scene/GameObject.h"
#include "engine/Scene/Scene.h"

namespace Quorvel::SceneSystem {

void SceneRoot::Disable() {
    _roots.clear();
    if (_scene) {
        _scene->GetRootGameObjects(_roots);
    }
    for (const auto& root : _roots) {
        root->SetActive(false);
    }
}

void SceneRoot::Enable() {
    for (const auto& root : _roots) {
        root->SetActive(true);
    }
}

}  // namespace Quorvel::SceneSystem
