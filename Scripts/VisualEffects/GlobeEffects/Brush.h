#pragma once

#include <memory>
#include <string>
#include <vector>

#include <glm/vec4.hpp>

#include "VisualEffects/BrushSelection.h"
#include "engine/Render/Texture.h"

namespace Quorvel::VisualEffects::GlobeEffects {

// A stamp's texture and tint.
struct Brush {
    std::shared_ptr<const Engine::Texture> Texture;
    glm::vec4 Tint{1.0f};

    // Plain red under a white tint: what a selection that names no brush paints.
    static const Brush& Red();
};

// Authored brushes by name, and groups of them (indices into the entries).
struct BrushSet {
    struct Entry {
        std::string Name;
        Brush Value;
    };
    struct Group {
        std::string Name;
        std::vector<int> Brushes;
    };
    std::vector<Entry> Entries;
    std::vector<Group> Groups;
};

class IBrushProvider {
public:
    virtual ~IBrushProvider() = default;
    // A group selection gives a random member of the group; a name, the entry of that name; a name
    // (or group) that is missing, or a group without members, gives Brush::Red().
    virtual Brush GetBrush(const BrushSelection& selection) = 0;
};

}  // namespace Quorvel::VisualEffects::GlobeEffects
