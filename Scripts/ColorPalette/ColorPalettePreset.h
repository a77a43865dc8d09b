#pragma once

#include <optional>
#include <string>
#include <vector>

#include <glm/vec4.hpp>
#include <nlohmann/json_fwd.hpp>

#include "engine/UI/ColorBlock.h"

namespace Quorvel::ColorPalette {

// A named colour; the name is the entry's full palette id, group included ("Group.Entry").
class ColorEntry {
public:
    ColorEntry(std::string name, glm::vec4 color) : name_(std::move(name)), color_(color) {}
    const std::string& Name() const { return name_; }
    const glm::vec4& Color() const { return color_; }

private:
    std::string name_;
    glm::vec4 color_;
};

class ColorGroup {
public:
    explicit ColorGroup(std::string name) : name_(std::move(name)) {}
    const std::string& Name() const { return name_; }
    void Add(ColorEntry entry) { colors_.push_back(std::move(entry)); }
    // The colour of the first entry named `name`, or none.
    std::optional<glm::vec4> GetColor(const std::string& name) const;
    std::vector<std::string> GetAllColorNames() const;

private:
    std::string name_;
    std::vector<ColorEntry> colors_;
};

class ColorBlockEntry {
public:
    ColorBlockEntry(std::string name, Engine::UI::ColorBlock block)
        : name_(std::move(name)), colorBlock_(block) {}
    const std::string& Name() const { return name_; }
    const Engine::UI::ColorBlock& ColorBlock() const { return colorBlock_; }

private:
    std::string name_;
    Engine::UI::ColorBlock colorBlock_;
};

// The colours code and authored data name by palette id ("Group.Entry": the text before the
// first '.' picks the group, the whole id the entry), and the per-state colour blocks of
// buttons by plain name. Where names repeat, the first in list order wins. An id that names
// nothing logs an error and gives opaque magenta (a block of it), which nobody authors.
class ColorPalettePreset {
public:
    static constexpr glm::vec4 Fallback{1.0f, 0.0f, 1.0f, 1.0f};

    void AddGroup(ColorGroup group) { colorGroups_.push_back(std::move(group)); }
    void AddBlock(ColorBlockEntry block) { colorBlocks_.push_back(std::move(block)); }

    glm::vec4 GetColor(const std::string& colorName) const;
    Engine::UI::ColorBlock GetColorBlock(const std::string& colorBlockName) const;
    bool HasColorWithId(const std::string& id) const;
    // Whether a colour block of that name exists (the test that goes with GetColorBlock).
    bool HasGroupWithId(const std::string& id) const;
    std::vector<std::string> GetAllColorNames() const;

    // {"groups": [{"name": "G", "colors": [{"name": "G.E", "color": [r, g, b, a]}]}],
    //  "blocks": [{"name": "B", "normal": [...], "highlighted": [...], "pressed": [...],
    //              "selected": [...], "disabled": [...], "colorMultiplier": 1, "fadeDuration": 0.1}]}
    // Entries that are not of this shape are logged and left out.
    static ColorPalettePreset FromAuthoredValues(const nlohmann::json& values);

private:
    std::vector<ColorGroup> colorGroups_;
    std::vector<ColorBlockEntry> colorBlocks_;
};

}  // namespace Quorvel::ColorPalette
