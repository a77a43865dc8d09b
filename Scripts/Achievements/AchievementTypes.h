#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "utilities/DataUtilities/EnumTable.h"

namespace Quorvel::Achievements {

enum class AchievementType : std::int32_t {
    PlayMatches = 0,
    WinAgainst = 1,
    ConquerCountries = 2,
    UnlockAllSuperweapons = 3,
    WinWithEverySuperpower = 4,
    DecipherEndGameMessage = 5,
    AchieveWorldPeace = 6,
    WinHardcoreWithEverySuperpower = 7,
};

inline constexpr std::array<Quor::QuorUtilities::DataUtilities::EnumName<AchievementType>, 8>
    AchievementTypeNames{{
        {AchievementType::PlayMatches, "PlayMatches"},
        {AchievementType::WinAgainst, "WinAgainst"},
        {AchievementType::ConquerCountries, "ConquerCountries"},
        {AchievementType::UnlockAllSuperweapons, "UnlockAllSuperweapons"},
        {AchievementType::WinWithEverySuperpower, "WinWithEverySuperpower"},
        {AchievementType::DecipherEndGameMessage, "DecipherEndGameMessage"},
        {AchievementType::AchieveWorldPeace, "AchieveWorldPeace"},
        {AchievementType::WinHardcoreWithEverySuperpower, "WinHardcoreWithEverySuperpower"},
    }};
constexpr const auto& EnumNames(AchievementType) {
    return AchievementTypeNames;
}

enum class AchievementCategory : std::int32_t {
    None = 0,
    Unlocks = 1,
    SpecialObjective = 2,
    PlayAs = 3,
    HardcoreMode = 4,
};

inline constexpr std::array<Quor::QuorUtilities::DataUtilities::EnumName<AchievementCategory>, 5>
    AchievementCategoryNames{{
        {AchievementCategory::None, "None"},
        {AchievementCategory::Unlocks, "Unlocks"},
        {AchievementCategory::SpecialObjective, "SpecialObjective"},
        {AchievementCategory::PlayAs, "PlayAs"},
        {AchievementCategory::HardcoreMode, "HardcoreMode"},
    }};
constexpr const auto& EnumNames(AchievementCategory) {
    return AchievementCategoryNames;
}

// Which requirement an achievement has: DataIndex points into the requirement list of the type
// (win achievements, win-against thresholds, conquer achievements); other types ignore it.
struct AchievementIndex {
    AchievementType Type = AchievementType::PlayMatches;
    std::int32_t DataIndex = 0;
    friend bool operator==(const AchievementIndex&, const AchievementIndex&) = default;
};

struct PlayMatchesRequirement {
    // Any superpower counts.
    static constexpr const char* ANY_SUPERPOWER = "Any";

    std::string SuperpowerName;
    bool ShouldWin = false;
    bool Hardcore = false;
    std::int32_t Number = 0;
};

struct ConquerRequirement {
    std::string SuperpowerName;
    // Country graph ids.
    std::vector<std::int32_t> CountryIds;
};

// One achievement unlocks the superpower and superweapon of one binding.
struct UnlockCriteria {
    AchievementIndex Index;
    std::int32_t SuperweaponBindingIndex = -1;
};

// Term keys.
struct AchievementLocalizations {
    std::string AchievementScreenKey;
    std::string SuperpowerViewLockedKey;
    std::string SuperpowerViewUnlockedKey;
};

struct AchievementDescription {
    // Empty without a store-platform counterpart.
    std::string PlatformID;
    AchievementCategory Category = AchievementCategory::None;
    AchievementIndex Index;
    AchievementLocalizations Localizations;
};

struct AchievementCategoryLocalization {
    AchievementCategory Category = AchievementCategory::None;
    // A term key.
    std::string Localization;
};

// One line of an achievements list: its text (a term key) and whether it is earned.
struct AchievementInfo {
    std::string TitleLoc;
    bool IsUnlocked = false;
    friend bool operator==(const AchievementInfo&, const AchievementInfo&) = default;
};

}  // namespace Quorvel::Achievements
