/*
 * Realigns a globe by walking it depth first and looking up each node's counterpart from the
 * reference root by its full path of names. The path grows by one name per level, and the
 * recursion enters only nodes that had a match.
 */
#include "Development/FixGlobe.h"

#include <algorithm>

#include "engine/Scene/GameObject.h"

namespace Quorvel::Development {

namespace {

// The node at a "/"-separated path of names below `root`, or null.
Engine::GameObject* FindByPath(Engine::GameObject& root, const std::string& path) {
    Engine::GameObject* node = &root;
    std::size_t start = 0;
    while (node && start <= path.size()) {
        // For "a/b" end is 1, then 3, the clamped size; start then becomes 4 and the loop stops.
        // Among children of equal name the first wins.
        const std::size_t end = std::min(path.find('/', start), path.size());
        const std::string name = path.substr(start, end - start);
        Engine::GameObject* next = nullptr;
        for (const auto& child : node->Children()) {
            if (child->Name() == name) {
                next = child.get();
                break;
            }
        }
        node = next;
        start = end + 1;
    }
    return node;
}

std::string TrimSlashes(const std::string& path) {
    const std::size_t first = path.find_first_not_of('/');
    if (first == std::string::npos) {
        return {};
    }
    return path.substr(first, path.find_last_not_of('/') - first + 1);
}

}  // namespace

void FixGlobe::Fix(Engine::GameObject& root, const std::string& path) const {
    if (!Reference) {
        return;
    }
    for (const auto& child : root.Children()) {
        const std::string childPath = path + "/" + child->Name();
        // A starting path of "" gives "/name"; left untrimmed, the leading slash would make
        // FindByPath look for a child with an empty name first.
        auto* match = FindByPath(*Reference, TrimSlashes(childPath));
        if (!match) {
            continue;
        }
        auto& transform = child->GetTransform();
        const auto& source = match->GetTransform();
        transform.SetLocalScale(source.LocalScale());
        transform.SetLocalRotation(source.LocalRotation());
        transform.SetLocalPosition(source.LocalPosition());
        Fix(*child, childPath);
    }
}

}  // namespace Quorvel::Development
