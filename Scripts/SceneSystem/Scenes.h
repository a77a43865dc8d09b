/*
 * Holds the scene names as compile-time string views; passing one to a function that takes a
 * std::string reference, such as LoadScene, needs an explicit std::string.
 */
#pragma once

#include <string_view>

namespace Quorvel::SceneSystem {

// The names of the application's scenes.
struct Scenes {
    static constexpr std::string_view SPLASH = "SplashScene";
    static constexpr std::string_view BOOTSTRAP = "Bootstrap";
    static constexpr std::string_view ENVIRONMENT = "Environment";
    static constexpr std::string_view MAIN_MENU = "MainMenu";
    static constexpr std::string_view GAME = "GameScene";
    static constexpr std::string_view CROSS_PROMO = "CrossPromo";
};

}  // namespace Quorvel::SceneSystem
