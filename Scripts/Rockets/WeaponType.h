#pragma once

#include <array>
#include <charconv>
#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

namespace Quorvel::Rockets {

// Every missile, plane, interceptor and superweapon projectile. The names are the row ids of the
// weapon tables, spelled exactly.
enum class WeaponType : std::int32_t {
    None = 0,
    Cruise = 1,
    IRBM = 2,
    ICBM = 3,
    IRBM_CHILD = 100,
    Semey_CHILD = 101,
    IronDome_CHILD = 102,
    Damascus_CHILD = 103,
    Infiltrators_CHILD = 104,
    Trident_CHILD = 105,
    Trident_DECOY = 106,
    Trident = 200,
    Infiltrators = 201,
    StealthBomber = 202,
    SolarLaser = 203,
    IronDome = 204,
    CobaltBomb = 205,
    Tsar = 206,
    SemeyLauncher = 207,
    KaliStorm = 208,
    HypersonicMissile = 209,
    DirtyBomb = 210,
    Damascus = 211,
    Trident_DUMMY = 212,
    KaliStormDome = 213,
    SolarLaser_DUMMY = 214,
};

struct WeaponTypeName {
    WeaponType Value;
    std::string_view Name;
};

inline constexpr std::array<WeaponTypeName, 26> WeaponTypeNames{{
    {WeaponType::None, "None"},
    {WeaponType::Cruise, "Cruise"},
    {WeaponType::IRBM, "IRBM"},
    {WeaponType::ICBM, "ICBM"},
    {WeaponType::IRBM_CHILD, "IRBM_CHILD"},
    {WeaponType::Semey_CHILD, "Semey_CHILD"},
    {WeaponType::IronDome_CHILD, "IronDome_CHILD"},
    {WeaponType::Damascus_CHILD, "Damascus_CHILD"},
    {WeaponType::Infiltrators_CHILD, "Infiltrators_CHILD"},
    {WeaponType::Trident_CHILD, "Trident_CHILD"},
    {WeaponType::Trident_DECOY, "Trident_DECOY"},
    {WeaponType::Trident, "Trident"},
    {WeaponType::Infiltrators, "Infiltrators"},
    {WeaponType::StealthBomber, "StealthBomber"},
    {WeaponType::SolarLaser, "SolarLaser"},
    {WeaponType::IronDome, "IronDome"},
    {WeaponType::CobaltBomb, "CobaltBomb"},
    {WeaponType::Tsar, "Tsar"},
    {WeaponType::SemeyLauncher, "SemeyLauncher"},
    {WeaponType::KaliStorm, "KaliStorm"},
    {WeaponType::HypersonicMissile, "HypersonicMissile"},
    {WeaponType::DirtyBomb, "DirtyBomb"},
    {WeaponType::Damascus, "Damascus"},
    {WeaponType::Trident_DUMMY, "Trident_DUMMY"},
    {WeaponType::KaliStormDome, "KaliStormDome"},
    {WeaponType::SolarLaser_DUMMY, "SolarLaser_DUMMY"},
}};

constexpr bool IsDefined(WeaponType type) {
    for (const auto& entry : WeaponTypeNames) {
        if (entry.Value == type) {
            return true;
        }
    }
    return false;
}

// The exact name; throws std::out_of_range for a value outside the enumeration.
inline std::string_view ToString(WeaponType type) {
    for (const auto& entry : WeaponTypeNames) {
        if (entry.Value == type) {
            return entry.Name;
        }
    }
    throw std::out_of_range("WeaponType out of range: " + std::to_string(static_cast<std::int32_t>(type)));
}

// The type of an exact name (letter case counts, surrounding blanks are ignored) or of a decimal
// number that is one of the enumeration's values; nothing otherwise.
inline std::optional<WeaponType> TryParseWeaponType(std::string_view text) {
    auto blank = [](char c) { return c == ' ' || (c >= '\t' && c <= '\r'); };
    while (!text.empty() && blank(text.front())) {
        text.remove_prefix(1);
    }
    while (!text.empty() && blank(text.back())) {
        text.remove_suffix(1);
    }
    for (const auto& entry : WeaponTypeNames) {
        if (entry.Name == text) {
            return entry.Value;
        }
    }
    std::string_view digits = text;
    if (!digits.empty() && digits.front() == '+') {
        digits.remove_prefix(1);
    }
    std::int32_t number = 0;
    auto [end, ec] = std::from_chars(digits.data(), digits.data() + digits.size(), number);
    if (digits.empty() || ec != std::errc{} || end != digits.data() + digits.size() ||
        !IsDefined(static_cast<WeaponType>(number))) {
        return std::nullopt;
    }
    return static_cast<WeaponType>(number);
}

}  // namespace Quorvel::Rockets
