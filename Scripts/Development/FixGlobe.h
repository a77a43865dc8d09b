#pragma once

#include <string>

#include "engine/Scene/Component.h"

namespace Quorvel::Engine {
class GameObject;
}

namespace Quorvel::Development {

// Copies the local placement of a reference globe's nodes onto a scene's globe, node by node
// matched by their paths of names.
class FixGlobe final : public Engine::Component {
public:
    // The reference globe's root node (authored).
    Engine::GameObject* Reference = nullptr;

    // Each child of `root`, at `path` + "/" + its name below the reference root, takes that node's
    // local scale, rotation and position, and so on down; a child with no counterpart keeps its
    // placement and its children are not looked at.
    void Fix(Engine::GameObject& root, const std::string& path) const;
    void FixAndRemove() {}
};

}  // namespace Quorvel::Development
