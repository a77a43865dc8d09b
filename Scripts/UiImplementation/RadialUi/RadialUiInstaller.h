#pragma once

#include <filesystem>
#include <memory>

#include <glm/vec2.hpp>

#include "ColorPalette/ColorPalettePreset.h"
#include "UiImplementation/RadialUi/IRadialUiSounds.h"
#include "di/IInstaller.h"

namespace Quorvel::Engine {
class GameObject;
}

namespace Quorvel::UiImplementation::RadialUi {

// The radial action menu of a match (game scene): the menu's object under `parent`, made from
// the authored values (Assets/Ui/RadialMenu.json, its icon font Assets/Fonts/RadialIcons.json)
// with its pool of buttons, and the presenter under IRadialMenu. Its sounds are the bound
// IRadialUiSounds, silent when none is bound. Needs the match's hotkey monitor, UI input,
// routines, frames and real-time loop; the localization and UI font when bound.
class RadialUiInstaller final : public Quor::DI::IInstaller {
public:
    RadialUiInstaller(std::filesystem::path assetsFolder, std::weak_ptr<Engine::GameObject> parent,
                      std::shared_ptr<const ColorPalette::ColorPalettePreset> palette,
                      glm::vec2 cameraDistanceRange)
        : assets_(std::move(assetsFolder)),
          parent_(std::move(parent)),
          palette_(std::move(palette)),
          cameraDistanceRange_(cameraDistanceRange) {}

    void InstallBindings(Quor::DI::Container& container) override;

private:
    std::filesystem::path assets_;
    std::weak_ptr<Engine::GameObject> parent_;
    std::shared_ptr<const ColorPalette::ColorPalettePreset> palette_;
    glm::vec2 cameraDistanceRange_;
};

}  // namespace Quorvel::UiImplementation::RadialUi
