#pragma once

#include <filesystem>
#include <memory>

#include "ColorPalette/ColorPalettePreset.h"
#include "di/IInstaller.h"

namespace Quorvel::Engine {
class Scene;
}

namespace Quorvel::UiImplementation {

// The user interface of the application scope: the localization (the term tables of
// Assets/Localization, the player's language kept in the preferences), the letters' typing sound (silent
// until the game has sound), the icon library, the UI font, and the screen manager with every screen of the
// screen list, built under a "UiRoot" object of `scene` with the UI's event system. Main thread only.
class UiInstaller final : public Quor::DI::IInstaller {
public:
    // The preference under which the localization keeps the player's language (its code).
    static constexpr const char* LANGUAGE_KEY = "LANGUAGE";

    UiInstaller(std::filesystem::path assetsPath,
                std::shared_ptr<const ColorPalette::ColorPalettePreset> palette, Engine::Scene* scene)
        : assets_(std::move(assetsPath)), palette_(std::move(palette)), scene_(scene) {}

    void InstallBindings(Quor::DI::Container& container) override;

private:
    std::filesystem::path assets_;
    std::shared_ptr<const ColorPalette::ColorPalettePreset> palette_;
    Engine::Scene* scene_;
};

}  // namespace Quorvel::UiImplementation
