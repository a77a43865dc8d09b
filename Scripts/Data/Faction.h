#pragma once

namespace Quorvel::Data {

// The faction a player picks at the newsletter sign-up, as stored in saved progress.
struct Faction {
    static constexpr const char* NONE = "NONE";
    static constexpr const char* WAR = "WAR";
    static constexpr const char* PEACE = "PEACE";
};

}  // namespace Quorvel::Data
