#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include <glm/vec4.hpp>

#include "ColorPalette/ColorPalettePreset.h"

namespace Quorvel::Diplomacy {
class ITreaty;
}

namespace Quorvel::UiImplementation {

// The authored treaty colours, as palette ids: the local player's pact, the pool lent to the
// other pacts, no pact, and a fallen superpower.
struct TreatyColors {
    std::string PlayerColor = "Diplomacy.Player";
    std::vector<std::string> Colors;
    std::string NoTreatyColor = "Hud.NoTreaty";
    std::string DeadColor = "Hud.Dead";

    // {"playerColor", "colors": [...], "noTreatyColor", "deadColor"}; a file that cannot be read
    // is logged and gives the defaults (an empty pool).
    static TreatyColors Load(const std::filesystem::path& file);
};

// Gives every pact its colour: the player colour for the local player's pact, otherwise a
// colour lent from the pool (the last listed first) and given back when the pact ends.
class TreatyColorProvider {
public:
    TreatyColorProvider(const TreatyColors& colors, const ColorPalette::ColorPalettePreset* palette);

    const glm::vec4& PlayerColor() const { return player_; }
    const glm::vec4& NoTreatyColor() const { return noTreaty_; }
    const glm::vec4& DeadColor() const { return dead_; }

    // The player colour when `isPlayer` (nothing lent); otherwise the colour lent to the pact,
    // lending it one from the pool at its first call. An empty pool lends nothing: the pact shows
    // the no-pact colour, with a warning.
    glm::vec4 GetColor(const Diplomacy::ITreaty& treaty, bool isPlayer);
    // Puts the pact's lent colour back on top of the pool.
    void ReturnColor(const Diplomacy::ITreaty& treaty);

private:
    glm::vec4 player_;
    glm::vec4 noTreaty_;
    glm::vec4 dead_;
    // Last in, first out.
    std::vector<glm::vec4> pool_;
    // By pact model id.
    std::map<int, glm::vec4> used_;
    // Pacts that found the pool empty, warned about once.
    std::set<int> unlent_;
};

}  // namespace Quorvel::UiImplementation
