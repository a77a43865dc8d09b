#pragma once

#include <filesystem>
#include <functional>
#include <memory>

#include "GlobeInput/ContextualInputSettings.h"
#include "GlobeInput/CustomInputModule.h"
#include "Rockets/View/IAttackIndicator.h"
#include "di/IInstaller.h"

namespace Quorvel::GlobeInput {

// The globe input of a match (game scene): the gesture dispatcher over the engine's input on
// the real-time loop; the hold, tap, drag and pinch recognizers with their relations (hold and
// tap wait for the drag to fail, the drag runs beside every gesture, the tap beside the hold);
// the tap and hold inputs; the cast settings; the rotation and zoom inputs; the UI option input
// and its cancel command; and the UI event system whose input module tells presses over the UI.
// With them, in this order: the hotkey monitor (over the application's HotkeyConfig) and the
// controller that keeps its group on the current window (Hotkeys::ICurrentWindow, when bound);
// the attack markers, each made once from its template, the out-of-range one wrapped in a
// TemporaryAttackIndicator; and the multi-select reporter over the six multi-select keys.
// The UI event system is the application's when one is bound (one click reaches the UI or the
// globe, never both); a match without one gets its own.
// Needs Engine::Input and Update::ILoopManager; an IResearchLibrary when bound.
class InputInstaller final : public Quor::DI::IInstaller {
public:
    // Makes one marker object; the default keeps only where it is shown.
    using MarkerTemplate =
        std::function<std::shared_ptr<Rockets::View::IAttackIndicator>(Quor::DI::Container&)>;
    struct MarkerTemplates {
        MarkerTemplate Attack;
        MarkerTemplate Dravel;
        MarkerTemplate OutOfRange;
    };

    InputInstaller(std::shared_ptr<ContextualInputSettings> settings,
                   CustomInputModule::OverlayTest overlay = {}, MarkerTemplates markers = {})
        : settings_(std::move(settings)), overlay_(std::move(overlay)), markers_(std::move(markers)) {}

    // The authored cast settings (Assets/Input/ContextualInputSettings.json): the sphere-cast
    // radius in world units and the physics layers of the countries and of the ocean. Bad or
    // missing values are logged and fall back one by one (0.1; layers 8 and 9).
    static std::shared_ptr<ContextualInputSettings> ReadSettings(const std::filesystem::path& file);

    void InstallBindings(Quor::DI::Container& container) override;

private:
    std::shared_ptr<ContextualInputSettings> settings_;
    CustomInputModule::OverlayTest overlay_;
    MarkerTemplates markers_;
};

}  // namespace Quorvel::GlobeInput
