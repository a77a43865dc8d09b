/*
 * Holds the names of the radial menu's actions and tests a text against them at compile time or at
 * run time, without allocating.
 */
#pragma once

#include <array>
#include <string_view>

namespace Quorvel::GlobeInput {

// The action identifiers of the radial menu.
struct RadialUIOption {
    static constexpr std::string_view Attack = "Attack";
    static constexpr std::string_view Expand = "Expand";
    static constexpr std::string_view BuildCruise = "BuildCruise";
    static constexpr std::string_view BuildIRBM = "BuildIRBM";
    static constexpr std::string_view BuildICBM = "BuildICBM";
    static constexpr std::string_view Deconstruct = "Deconstruct";
    static constexpr std::string_view Research = "Research";
    static constexpr std::string_view Defend = "Defend";

    // Match looks only here, so a new identifier must be added to this list as well and the size
    // raised with it. A size larger than the list would leave an empty view at the end, and an
    // empty query would then match.
    static constexpr std::array<std::string_view, 8> All{Attack,    Expand,      BuildCruise, BuildIRBM,
                                                         BuildICBM, Deconstruct, Research,    Defend};

    // True when the query is one of the eight (ordinal comparison).
    static constexpr bool Match(std::string_view query) {
        for (auto option : All) {
            if (option == query) {
                return true;
            }
        }
        return false;
    }
};

}  // namespace Quorvel::GlobeInput
