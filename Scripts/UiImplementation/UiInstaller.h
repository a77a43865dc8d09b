#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <string_view>
#include <vector>

#include "ColorPalette/ColorPalettePreset.h"
#include "di/IInstaller.h"

namespace Quorvel::Engine {
class Scene;
}

namespace Quorvel::UiImplementation {

// The user interface of the application scope: the localization (the term tables of
// Assets/Localization, the player's language kept in the preferences), the key bindings, the
// letters' typing sound (silent until the game has sound), the icon library, the UI font, the
// superweapon icons and the doomsday clock's proxy, the run's one UI event system, the screen
// manager with every screen of the screen list, built under a "UiRoot" object of `scene` with that
// event system, the current window the hotkeys follow, the in-game windows under the contracts
// the match finds them by (none when the screen list lacks them), the ending windows, the diplomacy
// window and the treaty colours. Main thread only.
class UiInstaller final : public Quor::DI::IInstaller {
public:
    // The preference under which the localization keeps the player's language (its code).
    static constexpr const char* LANGUAGE_KEY = "LANGUAGE";

    UiInstaller(std::filesystem::path assetsPath,
                std::shared_ptr<const ColorPalette::ColorPalettePreset> palette, Engine::Scene* scene)
        : assets_(std::move(assetsPath)), palette_(std::move(palette)), scene_(scene) {}

    // Runs the steps in their order.
    void InstallBindings(Quor::DI::Container& container) override;

    // One binding of the user interface, by what it binds.
    struct Step {
        std::string_view Name;
        std::function<void(Quor::DI::Container&)> Bind;
    };
    // The bindings in their order: what the screens are built with first, then the screen
    // manager with the screens, then what the match takes of the screens. A new screen's
    // bindings join as a row here.
    std::vector<Step> Steps() const;

private:
    void BindHotkeys(Quor::DI::Container& container) const;
    void BindLocalization(Quor::DI::Container& container) const;
    void BindLettersSfx(Quor::DI::Container& container) const;
    void BindIconLibrary(Quor::DI::Container& container) const;
    void BindFont(Quor::DI::Container& container) const;
    void BindSuperweaponIcons(Quor::DI::Container& container) const;
    void BindClockProxy(Quor::DI::Container& container) const;
    void BindEventSystem(Quor::DI::Container& container) const;
    void BindCrossPromo(Quor::DI::Container& container) const;
    void BindNewsBulletin(Quor::DI::Container& container) const;
    void BindCreditsContent(Quor::DI::Container& container) const;
    void BindUiManager(Quor::DI::Container& container) const;
    void BindCurrentWindow(Quor::DI::Container& container) const;
    void BindGameWindow(Quor::DI::Container& container) const;
    void BindPauseWindow(Quor::DI::Container& container) const;
    void BindResearchIcons(Quor::DI::Container& container) const;
    void BindResearchWindow(Quor::DI::Container& container) const;
    void BindEndingWindows(Quor::DI::Container& container) const;
    void BindDiplomacyWindow(Quor::DI::Container& container) const;
    void BindTreatyColors(Quor::DI::Container& container) const;
    void BindCrossPromotionWindow(Quor::DI::Container& container) const;

    std::filesystem::path assets_;
    std::shared_ptr<const ColorPalette::ColorPalettePreset> palette_;
    Engine::Scene* scene_;
};

}  // namespace Quorvel::UiImplementation
