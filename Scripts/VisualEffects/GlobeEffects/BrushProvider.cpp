/*
 * Answers brush selections from a name list and a group list, both built once from a brush set.
 * The constructor copies the brushes and resolves group indices up front, so a lookup needs
 * nothing from the set afterwards. Lookups that find nothing end at one shared red brush.
 */
#include "VisualEffects/GlobeEffects/BrushProvider.h"

#include <algorithm>

#include <fmt/format.h>

#include "logging/QuorLog.h"

namespace Quorvel::VisualEffects::GlobeEffects {

namespace {

using Utilities::Logging::QuorLog;

std::shared_ptr<const Engine::Texture> RedTexture() {
    auto texture = std::make_shared<Engine::Texture>("Red", 1, 1);
    // One pixel of four bytes: red at full alpha.
    texture->EditPixels() = {255, 0, 0, 255};
    return texture;
}

// A linear search that serves both lists, since each holds pairs with the name first.
template <class List>
auto FindNamed(List& list, const std::string& name) {
    return std::find_if(list.begin(), list.end(), [&](const auto& entry) { return entry.first == name; });
}

}  // namespace

// Built on the first call and kept for the program's life, so the returned reference stays valid.
const Brush& Brush::Red() {
    static const Brush red{RedTexture(), glm::vec4(1.0f)};
    return red;
}

BrushProvider::BrushProvider(const BrushSet& set, std::shared_ptr<Engine::IRandomSource> random)
    : random_(std::move(random)) {
    for (const auto& entry : set.Entries) {
        if (FindNamed(brushes_, entry.Name) != brushes_.end()) {
            QuorLog::Error(fmt::format("Brush \"{}\" is defined twice: the first is kept", entry.Name));
            continue;
        }
        brushes_.emplace_back(entry.Name, entry.Value);
    }
    for (const auto& group : set.Groups) {
        if (FindNamed(groups_, group.Name) != groups_.end()) {
            QuorLog::Error(fmt::format("Brush group \"{}\" is defined twice: the first is kept", group.Name));
            continue;
        }
        std::vector<Brush> members;
        for (const int index : group.Brushes) {
            if (index < 0 || index >= static_cast<int>(set.Entries.size())) {
                QuorLog::Error(fmt::format("Brush group \"{}\" names brush {}, which does not exist",
                                           group.Name, index));
                continue;
            }
            // Indices count the set's own entries, not brushes_, which leaves out repeated names.
            // With entries A, A, B, index 2 still gives B although brushes_ holds only two.
            members.push_back(set.Entries[static_cast<std::size_t>(index)].Value);
        }
        groups_.emplace_back(group.Name, std::move(members));
    }
}

Brush BrushProvider::GetBrush(const BrushSelection& selection) {
    if (selection.IsGroup()) {
        const auto group = FindNamed(groups_, selection.Name());
        if (group == groups_.end() || group->second.empty()) {
            return Brush::Red();
        }
        // Range must leave out its upper bound, or the index could run past the end. Without a
        // random source the first member is picked.
        const int pick = random_ ? random_->Range(0, static_cast<int>(group->second.size())) : 0;
        return group->second[static_cast<std::size_t>(pick)];
    }
    const auto brush = FindNamed(brushes_, selection.Name());
    return brush == brushes_.end() ? Brush::Red() : brush->second;
}

}  // namespace Quorvel::VisualEffects::GlobeEffects
