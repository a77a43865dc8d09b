#pragma once

#include <map>
#include <memory>
#include <string>

#include <nlohmann/json_fwd.hpp>

#include "ColorPalette/ColorPalettePreset.h"
#include "engine/Render/Material.h"

namespace Quorvel::VisualEffects {

// Materials authored as scene values, by name:
//   {"Name": {"shader": "Tile", "queue": 2000, "keywords": ["CAPITAL"],
//             "colors": {"_Color": "Group.Entry" or [r, g, b, a]}, "floats": {"_X": 1}}}
// Colours given as text are palette ids. A material without a shader name is logged and left
// out, so what uses it is not drawn.
std::map<std::string, std::shared_ptr<Engine::Material>> LoadAuthoredMaterials(
    const nlohmann::json& values, const ColorPalette::ColorPalettePreset& palette);

}  // namespace Quorvel::VisualEffects
