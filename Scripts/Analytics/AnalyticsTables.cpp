/*
 * Maps event ids to the names two services use, and window ids to screen events. Three constant
 * arrays hold the pairs, and each lookup scans its array from the front and returns the first
 * match or nullopt. The tables can be chained: window "Pause" gives ScreenPause, which
 * FirebaseEvent() turns into "Screen" with the parameter "Show" set to "Pause_2b".
 */
#include "Analytics/AnalyticsTables.h"

#include <array>
#include <utility>

namespace Quorvel::Analytics {

namespace {

using Id = AnalyticsEventID;

// The array size is part of the type and has to change with the list. One row too many does not
// compile; one too few leaves a zero-initialized pair at the end, which a lookup for the id with
// value 0 could return.
constexpr std::array<std::pair<Id, std::string_view>, 12> APPS_FLYER_NAMES{{
    {Id::MarketingNewsletter, "marketing_newsletter"},
    {Id::MarketingGameHub, "marketing_gamehub"},
    {Id::MarketingVelmorReach, "marketing_velmorreach"},
    {Id::GameStart, "game_start"},
    {Id::GameRestart, "game_restart"},
    {Id::GameQuit, "game_quit"},
    {Id::GameOverLost, "game_over_lost"},
    {Id::GameOverWon, "game_over_won"},
    {Id::GameOverTrueEnding, "game_over_true_ending"},
    {Id::GamePause, "game_pause"},
    {Id::GameResume, "game_resume"},
    {Id::MarketingKolvane, "marketing_kolvane"},
}};

// Rows sharing an event and parameter name differ by their value: the three game-over outcomes are
// all "Game" with "GameOver", told apart by "Lost", "Won" and "TrueEnding". The eight Game ids are
// also in APPS_FLYER_NAMES, but its four marketing ids have no row here, so those events reach
// only the services that know them.
constexpr std::array<std::pair<Id, FirebaseAnalyticsEvent>, 30> FIREBASE_EVENTS{{
    {Id::GameStart, {"Game", "Start", ""}},
    {Id::GameRestart, {"Game", "Restart", ""}},
    {Id::GameQuit, {"Game", "Quit", ""}},
    {Id::GameOverLost, {"Game", "GameOver", "Lost"}},
    {Id::GameOverWon, {"Game", "GameOver", "Won"}},
    {Id::GameOverTrueEnding, {"Game", "GameOver", "TrueEnding"}},
    {Id::GamePause, {"Game", "Pause", ""}},
    {Id::GameResume, {"Game", "Resume", ""}},
    {Id::ScreenTitle, {"Screen", "Show", "Title_1a"}},
    {Id::ScreenStart, {"Screen", "Show", "Start_1b"}},
    {Id::ScreenCredits, {"Screen", "Show", "Credits_1c"}},
    {Id::ScreenSelect, {"Screen", "Show", "Select_1d"}},
    {Id::ScreenGame, {"Screen", "Show", "Game_2a"}},
    {Id::ScreenPause, {"Screen", "Show", "Pause_2b"}},
    {Id::ScreenResearch, {"Screen", "Show", "Research_2c"}},
    {Id::ScreenResults, {"Screen", "Show", "Results_3a"}},
    {Id::ScreenDiplomacy, {"Screen", "Show", "Diplomacy_2d"}},
    {Id::ScreenIAP, {"Screen", "Show", "IAP_4a"}},
    {Id::ScreenTwitter, {"Screen", "Show", "Twitter"}},
    {Id::ScreenFacebook, {"Screen", "Show", "Facebook"}},
    {Id::ScreenTutorial, {"Screen", "Show", "Tutorial"}},
    {Id::ScreenAnnouncementWebsite, {"Announcement", "Website", ""}},
    {Id::AdsShow, {"Screen", "Show", "Ad_Show"}},
    {Id::AdsFailure, {"Screen", "Show", "Ad_Show_Failure"}},
    {Id::AdsWatched, {"Screen", "Show", "Ad_CB_Finished"}},
    {Id::AdsBonusResearch, {"Ads", "Gain", "PowerUpAlliance"}},
    {Id::AdsRandomSuperweapon, {"Ads", "Gain", "RandomSuperweapon"}},
    {Id::AdsContinueGame, {"Ads", "Gain", "ContinueGame"}},
    {Id::AdsFastResearch, {"Ads", "Gain", "RushResearch"}},
    {Id::AdsHiddenMessageCharacter, {"Ads", "Gain", "UnlockChar"}},
}};

// The keys must equal the window ids exactly; after renaming a window without changing its key,
// its screen event is no longer found. Window and event names can differ, as with "Ending" and
// ScreenResults.
constexpr std::array<std::pair<std::string_view, Id>, 10> WINDOW_EVENTS{{
    {"Intro", Id::ScreenTitle},
    {"MainMenu", Id::ScreenStart},
    {"Credits", Id::ScreenCredits},
    {"SuperpowerSelectionWindow", Id::ScreenSelect},
    {"Game", Id::ScreenGame},
    {"Pause", Id::ScreenPause},
    {"Research", Id::ScreenResearch},
    {"Ending", Id::ScreenResults},
    {"Diplomacy", Id::ScreenDiplomacy},
    {"Tutorial", Id::ScreenTutorial},
}};

}  // namespace

// The returned view refers to a string literal, so it stays valid after the call. An empty result
// is a normal answer, on which the handler skips the event.
std::optional<std::string_view> AppsFlyerEventName(AnalyticsEventID id) {
    for (const auto& [event, name] : APPS_FLYER_NAMES) {
        if (event == id) {
            return name;
        }
    }
    return std::nullopt;
}

// Returns a copy of the row, whose three views still point to literals and need no owner.
std::optional<FirebaseAnalyticsEvent> FirebaseEvent(AnalyticsEventID id) {
    for (const auto& [event, entry] : FIREBASE_EVENTS) {
        if (event == id) {
            return entry;
        }
    }
    return std::nullopt;
}

std::optional<AnalyticsEventID> WindowEvent(std::string_view windowId) {
    for (const auto& [window, event] : WINDOW_EVENTS) {
        // Compares contents, not addresses, so an id built at run time matches too, while "pause"
        // does not match "Pause".
        if (window == windowId) {
            return event;
        }
    }
    return std::nullopt;
}

}  // namespace Quorvel::Analytics
