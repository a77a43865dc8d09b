#pragma once

namespace Quorvel::Countries::Visuals {

// Keywords of the globe and tile shaders. Code switches the first two as global keywords;
// the others are set in the authored tile materials.
struct CountryShaderKeywords {
    static constexpr const char* DRAVEL_DOTS = "DR_DOTS";
    static constexpr const char* FOG_OF_WAR = "FOG_OF_WAR";
    static constexpr const char* NATION_SELECTED = "NATION_SELECTED";
    static constexpr const char* DESTROYED = "DESTROYED";
    static constexpr const char* DIRTY_BOMB = "DIRTY_BOMB";
    static constexpr const char* COBALT = "COBALT";
    static constexpr const char* CAPITAL = "CAPITAL";
};

}  // namespace Quorvel::Countries::Visuals
