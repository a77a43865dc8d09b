#pragma once

#include <string_view>

namespace Quorvel::UiSystem {

// The ids of the windows the code opens by name; the authored screens carry the same.
struct WindowIDs {
    static constexpr std::string_view INTRO = "Intro";
    static constexpr std::string_view MAIN_MENU = "MainMenu";
    static constexpr std::string_view SUPERPOWER_SELECTION = "SuperpowerSelectionWindow";
    static constexpr std::string_view GAME = "Game";
    static constexpr std::string_view PAUSE = "Pause";
    static constexpr std::string_view RESEARCH = "Research";
    static constexpr std::string_view DIPLOMACY = "Diplomacy";
    static constexpr std::string_view ENDING = "Ending";
    static constexpr std::string_view TRUE_ENDING = "TrueEnding";
    static constexpr std::string_view TUTORIAL = "Tutorial";
    static constexpr std::string_view KEY_REBIND = "KeyRebind";
    static constexpr std::string_view OPTIONS = "Options";
    static constexpr std::string_view NEWSLETTER = "Newsletter";
    static constexpr std::string_view CREDITS = "Credits";
    static constexpr std::string_view CROSS_PROMOTION = "CrossPromotion";
};

// The ids of the overlay groups the code shows by name.
struct GroupIDs {
    static constexpr std::string_view CONFIRMATION = "Confirmation";
};

}  // namespace Quorvel::UiSystem
