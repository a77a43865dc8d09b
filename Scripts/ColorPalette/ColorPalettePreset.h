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
    ColorEntry(std::string name, glm::vec4 color) : _name(std::move(name)), _color(color) {}
    const std::string& Name() const { return _name; }
    const glm::vec4& Color() const { return _color; }

private:
    std::string _name;
    glm::vec4 _color;
};

class ColorGroup {
public:
    explicit ColorGroup(std::string name) : _name(std::move(name)) {}
    const std::string& Name() const { return _name; }
    void Add(ColorEntry entry) { _colors.push_back(std::move(entry)); }
    // The colour of the first entry named `name`, or none.
    std::optional<glm::vec4> GetColor(const std::string& name) const;
    std::vector<std::string> GetAllColorNames() const;

private:
    std::string _name;
    std::vector<ColorEntry> _colors;
};

class ColorBlockEntry {
public:
    ColorBlockEntry(std::string name, Engine::UI::ColorBlock block) : _name(std::move(name)), _colorBlock(block) {}
    const std::string& Name() const { return _name; }
    const Engine::UI::ColorBlock& ColorBlock() const { return _colorBlock; }

private:
    std::string _name;
    Engine::UI::ColorBlock _colorBlock;
};

// The colours code and authored data name by palette id ("Group.Entry": the text before the
// first '.' picks the group, the whole id the entry), and the per-state colour blocks of
// buttons by plain name. Where names repeat, the first in list order wins. An id that names
// nothing logs an error and gives opaque magenta (a block of it), which nobody authors.
class ColorPalettePreset {
public:
    static constexpr glm::vec4 Fallback{1.0f, 0.0f, 1.0f, 1.0f};

    void AddGroup(ColorGroup group) { _colorGroups.push_back(std::move(group)); }
    void AddBlock(ColorBlockEntry block) { _colorBlocks.push_back(std::move(block)); }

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
    std::vector<ColorGroup> _colorGroups;
    std::vector<ColorBlockEntry> _colorBlocks;
};

}  // namespace Quorvel::ColorPalette
