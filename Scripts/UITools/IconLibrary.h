#pragma once

#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/Render/Sprite.h"

namespace Quorvel::UITools {

struct IconsResourceEntry {
    std::string Name;
    std::shared_ptr<const Engine::Sprite> Sprite;
};

// An authored list of named sprites.
class IconsResource {
public:
    IconsResource(std::string name, std::vector<IconsResourceEntry> icons)
        : name_(std::move(name)), icons_(std::move(icons)) {}
    const std::string& Name() const { return name_; }
    const std::vector<IconsResourceEntry>& Icons() const { return icons_; }
    void SetIcons(std::vector<IconsResourceEntry> icons) { icons_ = std::move(icons); }

private:
    std::string name_;
    std::vector<IconsResourceEntry> icons_;
};

// The user interface's sprites by key, merged from the icon resources (a later entry of a
// name replaces an earlier one).
class IconLibrary {
public:
    explicit IconLibrary(const std::vector<IconsResource>& icons);
    // The sprite of the key; a key nobody maps is logged as a warning and gives nullptr.
    std::shared_ptr<const Engine::Sprite> GetIcon(const std::string& key) const;
    std::vector<std::string> GetAllKeys() const;

private:
    std::unordered_map<std::string, std::shared_ptr<const Engine::Sprite>> icons_;
    std::vector<std::string> order_;
};

}  // namespace Quorvel::UITools
