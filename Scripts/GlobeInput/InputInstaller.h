#pragma once

#include <filesystem>
#include <memory>

#include "GlobeInput/ContextualInputSettings.h"
#include "GlobeInput/CustomInputModule.h"
#include "di/IInstaller.h"

namespace Quorvel::GlobeInput {

// The globe input of a match (game scene): the gesture dispatcher over the engine's input on
// the real-time loop; the hold, tap, drag and pinch recognizers with their relations (hold and
// tap wait for the drag to fail, the drag runs beside every gesture, the tap beside the hold);
// the tap and hold inputs; the cast settings; the rotation and zoom inputs; the UI option input
// and its cancel command; and the UI event system whose input module tells presses over the UI.
// Needs Engine::Input and Update::ILoopManager; an IResearchLibrary when bound.
class InputInstaller final : public Quor::DI::IInstaller {
public:
    InputInstaller(std::shared_ptr<ContextualInputSettings> settings,
                   CustomInputModule::OverlayTest overlay = {})
        : settings_(std::move(settings)), overlay_(std::move(overlay)) {}

    // The authored cast settings (Assets/Input/ContextualInputSettings.json): the sphere-cast
    // radius in world units and the physics layers of the countries and of the ocean. Bad or
    // missing values are logged and fall back one by one (0.1; layers 8 and 9).
    static std::shared_ptr<ContextualInputSettings> ReadSettings(const std::filesystem::path& file);

    void InstallBindings(Quor::DI::Container& container) override;

private:
    std::shared_ptr<ContextualInputSettings> settings_;
    CustomInputModule::OverlayTest overlay_;
};

}  // namespace Quorvel::GlobeInput
