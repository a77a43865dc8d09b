/*
 * Stores named colours and colour blocks, looks them up and builds them from authored JSON.
 * Loading is tolerant: a malformed group, colour or block is logged and left out while the rest is
 * kept. Lookups scan in stored order and return the first match. GetColor and GetColorBlock log a
 * miss and return Fallback, whereas the Has methods just answer false.
 */
#include "ColorPalette/ColorPalettePreset.h"

#include <nlohmann/json.hpp>

#include "logging/QuorLog.h"

namespace Quorvel::ColorPalette {

using Utilities::Logging::QuorLog;

std::optional<glm::vec4> ColorGroup::GetColor(const std::string& name) const {
    for (const auto& entry : colors_) {
        if (entry.Name() == name) {
            return entry.Color();
        }
    }
    return std::nullopt;
}

std::vector<std::string> ColorGroup::GetAllColorNames() const {
    std::vector<std::string> names;
    for (const auto& entry : colors_) {
        names.push_back(entry.Name());
    }
    return names;
}

glm::vec4 ColorPalettePreset::GetColor(const std::string& colorName) const {
    // The group is the text before the first dot, but entries are stored under the full name:
    // "ui.text" is sought in group "ui" as "ui.text". Without a dot, find returns npos and the
    // whole name serves as the group.
    const std::string group = colorName.substr(0, colorName.find('.'));
    for (const auto& g : colorGroups_) {
        if (g.Name() == group) {
            if (auto color = g.GetColor(colorName)) {
                return *color;
            }
            // Only the first group of that name is searched.
            break;
        }
    }
    QuorLog::Error("The colour palette has no colour " + colorName);
    return Fallback;
}

Engine::UI::ColorBlock ColorPalettePreset::GetColorBlock(const std::string& colorBlockName) const {
    for (const auto& block : colorBlocks_) {
        if (block.Name() == colorBlockName) {
            return block.ColorBlock();
        }
    }
    QuorLog::Error("The colour palette has no colour block " + colorBlockName);
    Engine::UI::ColorBlock fallback;
    // Only the five colours are set to Fallback; the multiplier and fade keep the defaults of
    // ColorBlock.
    fallback.NormalColor = fallback.HighlightedColor = fallback.PressedColor = fallback.SelectedColor =
        fallback.DisabledColor = Fallback;
    return fallback;
}

// Searches each group whatever the prefix of the id, unlike GetColor, which goes by the prefix.
bool ColorPalettePreset::HasColorWithId(const std::string& id) const {
    for (const auto& g : colorGroups_) {
        if (g.GetColor(id)) {
            return true;
        }
    }
    return false;
}

// Checks the names of colour blocks; colour groups are not consulted.
bool ColorPalettePreset::HasGroupWithId(const std::string& id) const {
    for (const auto& block : colorBlocks_) {
        if (block.Name() == id) {
            return true;
        }
    }
    return false;
}

std::vector<std::string> ColorPalettePreset::GetAllColorNames() const {
    std::vector<std::string> names;
    for (const auto& g : colorGroups_) {
        // The inner call returns a fresh vector, so its strings can be moved out without
        // disturbing the group.
        for (auto& name : g.GetAllColorNames()) {
            names.push_back(std::move(name));
        }
    }
    // Block names follow the colour names in the same list, and duplicates are kept.
    for (const auto& block : colorBlocks_) {
        names.push_back(block.Name());
    }
    return names;
}

namespace {

// Accepts exactly four numbers, copied in array order with no range check: [1, 0.5, 0, 1] is a
// colour, [1, 0.5, 0] is not.
std::optional<glm::vec4> ReadColor(const nlohmann::json& value) {
    if (!value.is_array() || value.size() != 4) {
        return std::nullopt;
    }
    glm::vec4 color;
    for (int i = 0; i < 4; ++i) {
        if (!value[static_cast<std::size_t>(i)].is_number()) {
            return std::nullopt;
        }
        color[i] = value[static_cast<std::size_t>(i)].get<float>();
    }
    return color;
}

const nlohmann::json& Member(const nlohmann::json& object, const char* key) {
    // The function returns a reference, so the empty result must outlive the call. Being an empty
    // array, it makes the callers' loops run zero times when a key is absent.
    static const nlohmann::json none = nlohmann::json::array();
    if (!object.is_object()) {
        return none;
    }
    auto it = object.find(key);
    return it != object.end() ? *it : none;
}

}  // namespace

ColorPalettePreset ColorPalettePreset::FromAuthoredValues(const nlohmann::json& values) {
    ColorPalettePreset palette;
    for (const auto& g : Member(values, "groups")) {
        // The order matters: on a const JSON object, operator[] requires the key to exist, so
        // contains has to come first.
        if (!g.is_object() || !g.contains("name") || !g["name"].is_string()) {
            QuorLog::Error("A colour group of the palette has no name; left out");
            continue;
        }
        ColorGroup group(g["name"].get<std::string>());
        for (const auto& e : Member(g, "colors")) {
            auto color = e.is_object() && e.contains("color") ? ReadColor(e["color"]) : std::nullopt;
            // A colour is present only if the entry is an object, so the name is looked up on an
            // object here.
            if (!color || !e.contains("name") || !e["name"].is_string()) {
                QuorLog::Error("A colour of palette group " + group.Name() +
                               " is not a name and four numbers; left out");
                continue;
            }
            group.Add(ColorEntry(e["name"].get<std::string>(), *color));
        }
        palette.AddGroup(std::move(group));
    }
    for (const auto& b : Member(values, "blocks")) {
        Engine::UI::ColorBlock block;
        bool ok = b.is_object() && b.contains("name") && b["name"].is_string();
        auto read = [&](const char* key, glm::vec4& target) {
            // Once ok is false it stays false and the remaining reads do nothing, so one bad
            // colour rejects the whole block and a half-filled one is never added.
            if (auto c = ok && b.contains(key) ? ReadColor(b[key]) : std::nullopt) {
                target = *c;
            } else {
                ok = false;
            }
        };
        read("normal", block.NormalColor);
        read("highlighted", block.HighlightedColor);
        read("pressed", block.PressedColor);
        read("selected", block.SelectedColor);
        read("disabled", block.DisabledColor);
        if (!ok) {
            QuorLog::Error("A colour block of the palette lacks a name or one of its five colours; left out");
            continue;
        }
        // These two are optional, unlike the colours: an absent key gives 1.0 for the multiplier
        // and 0.1 for the fade.
        block.ColorMultiplier = b.value("colorMultiplier", 1.0f);
        block.FadeDuration = b.value("fadeDuration", 0.1f);
        palette.AddBlock(ColorBlockEntry(b["name"].get<std::string>(), block));
    }
    return palette;
}

}  // namespace Quorvel::ColorPalette
