/*
 * Gives each analytics event a fixed number and a text name. The enum holds the numbers, a
 * compile-time table pairs each id with its name, and EnumNames hands that table to code that
 * knows only the enum type. A new event needs three changes: the enumerator, its row in the table
 * and the array size.
 */
#pragma once

#include <array>
#include <cstdint>

#include "utilities/DataUtilities/EnumTable.h"

namespace Quorvel::Analytics {

// The events reported to the analytics services.
enum class AnalyticsEventID : std::int32_t {
    // The values are written out, so moving or inserting a line does not renumber the other
    // events.
    MarketingNewsletter = 0,
    MarketingGameHub = 1,
    MarketingVelmorReach = 2,
    GameStart = 3,
    GameRestart = 4,
    GameQuit = 5,
    GameOverLost = 6,
    GameOverWon = 7,
    GameOverTrueEnding = 8,
    GamePause = 9,
    GameResume = 10,
    ScreenTitle = 11,
    ScreenStart = 12,
    ScreenCredits = 13,
    ScreenSelect = 14,
    ScreenGame = 15,
    ScreenPause = 16,
    ScreenResearch = 17,
    ScreenResults = 18,
    ScreenDiplomacy = 19,
    ScreenIAP = 20,
    ScreenTwitter = 21,
    ScreenFacebook = 22,
    ScreenTutorial = 23,
    ScreenAnnouncementWebsite = 24,
    // The next three are triggered by AdsAnalyticsDecorator: an ad that starts and finishes with
    // Ok gives 25 and then 27, one that finishes with Failure gives 25 and then 26.
    AdsShow = 25,
    AdsFailure = 26,
    AdsWatched = 27,
    AdsBonusResearch = 28,
    AdsRandomSuperweapon = 29,
    AdsContinueGame = 30,
    AdsFastResearch = 31,
    AdsHiddenMessageCharacter = 32,
    // Carries the number after the last Ads id, while the other Marketing ids are 0 to 2, so a
    // range of numbers does not identify a group.
    MarketingKolvane = 33,
};

// The size 34 is the highest id, 33, plus one. Rows stand in id order, so the row index equals the
// id: row 9 is GamePause. A 35th row without a larger size does not compile.
inline constexpr std::array<Quor::QuorUtilities::DataUtilities::EnumName<AnalyticsEventID>, 34>
    AnalyticsEventIDNames{{
        {AnalyticsEventID::MarketingNewsletter, "MarketingNewsletter"},
        {AnalyticsEventID::MarketingGameHub, "MarketingGameHub"},
        {AnalyticsEventID::MarketingVelmorReach, "MarketingVelmorReach"},
        {AnalyticsEventID::GameStart, "GameStart"},
        {AnalyticsEventID::GameRestart, "GameRestart"},
        {AnalyticsEventID::GameQuit, "GameQuit"},
        {AnalyticsEventID::GameOverLost, "GameOverLost"},
        {AnalyticsEventID::GameOverWon, "GameOverWon"},
        {AnalyticsEventID::GameOverTrueEnding, "GameOverTrueEnding"},
        {AnalyticsEventID::GamePause, "GamePause"},
        {AnalyticsEventID::GameResume, "GameResume"},
        {AnalyticsEventID::ScreenTitle, "ScreenTitle"},
        {AnalyticsEventID::ScreenStart, "ScreenStart"},
        {AnalyticsEventID::ScreenCredits, "ScreenCredits"},
        {AnalyticsEventID::ScreenSelect, "ScreenSelect"},
        {AnalyticsEventID::ScreenGame, "ScreenGame"},
        {AnalyticsEventID::ScreenPause, "ScreenPause"},
        {AnalyticsEventID::ScreenResearch, "ScreenResearch"},
        {AnalyticsEventID::ScreenResults, "ScreenResults"},
        {AnalyticsEventID::ScreenDiplomacy, "ScreenDiplomacy"},
        {AnalyticsEventID::ScreenIAP, "ScreenIAP"},
        {AnalyticsEventID::ScreenTwitter, "ScreenTwitter"},
        {AnalyticsEventID::ScreenFacebook, "ScreenFacebook"},
        {AnalyticsEventID::ScreenTutorial, "ScreenTutorial"},
        {AnalyticsEventID::ScreenAnnouncementWebsite, "ScreenAnnouncementWebsite"},
        {AnalyticsEventID::AdsShow, "AdsShow"},
        {AnalyticsEventID::AdsFailure, "AdsFailure"},
        {AnalyticsEventID::AdsWatched, "AdsWatched"},
        {AnalyticsEventID::AdsBonusResearch, "AdsBonusResearch"},
        {AnalyticsEventID::AdsRandomSuperweapon, "AdsRandomSuperweapon"},
        {AnalyticsEventID::AdsContinueGame, "AdsContinueGame"},
        {AnalyticsEventID::AdsFastResearch, "AdsFastResearch"},
        {AnalyticsEventID::AdsHiddenMessageCharacter, "AdsHiddenMessageCharacter"},
        {AnalyticsEventID::MarketingKolvane, "MarketingKolvane"},
    }};
// The argument only selects this overload by its type: EnumNames(AnalyticsEventID::GamePause)
// gives the whole table, not one name. The table has static storage, so the returned reference
// stays valid.
constexpr const auto& EnumNames(AnalyticsEventID) {
    return AnalyticsEventIDNames;
}

}  // namespace Quorvel::Analytics
