/*
 * Registers the menu's sounds, view and presenter as single instances, each made by a factory. The
 * presenter's factory resolves the view, whose factory reads the JSON files and builds the menu
 * under the parent object. Routines, frames, the loop and the session storage are taken with
 * Resolve, while sounds, hotkeys, input, localization and the font go through TryResolve.
 */
#include "UiImplementation/RadialUi/RadialUiInstaller.h"
#include "Audio/Components/AudioLibrary.h"
#include "UiImplementation/RadialUi/RadialUiSfx.h"

#include <fstream>

#include <nlohmann/json.hpp>

#include "Game/Match/IGameSession.h"
#include "GlobeInput/UIInput.h"
#include "Hotkeys/IHotkeyMonitor.h"
#include "UiImplementation/RadialUi/RadialUiPresenter.h"
#include "UiImplementation/RadialUi/RadialUiView.h"
#include "di/Container.h"
#include "engine/Frame/FrameLoop.h"
#include "engine/Localization/LocalizationManager.h"
#include "engine/Scene/GameObject.h"
#include "engine/UI/Font.h"
#include "logging/QuorLog.h"
#include "time/Coroutines/ICoroutineDispatcher.h"

namespace Quorvel::UiImplementation::RadialUi {

using Quor::DI::Container;
using Utilities::Logging::QuorLog;

namespace {

std::shared_ptr<const Engine::UI::Font> ReadIconFont(const std::filesystem::path& file) {
    std::ifstream in(file);
    auto values = nlohmann::json::parse(in, nullptr, false);
    if (!in || values.is_discarded()) {
        QuorLog::Error("The radial icon font " + file.string() +
                       " could not be read; the buttons show no icons");
        return nullptr;
    }
    return Engine::UI::Font::FromAuthoredValues(values, file.parent_path(), "RadialIcons");
}

RadialUiView::Colors ColorsOf(const ColorPalette::ColorPalettePreset* palette) {
    RadialUiView::Colors colors;
    // Without a palette the view's own default colours stay.
    if (!palette) {
        return colors;
    }
    colors.Disc = palette->GetColor("Ui.ButtonFace");
    colors.Icon = palette->GetColor("Ui.Text");
    colors.Text = palette->GetColor("Ui.Text");
    colors.Ring = palette->GetColor("Ui.Text");
    // The ring takes the text colour at 55 percent of its opacity, so an alpha of 0.8 becomes
    // 0.44.
    colors.Ring.a *= 0.55f;
    colors.Button = palette->GetColorBlock("UiButton");
    return colors;
}

}  // namespace

// An IRadialUiSounds bound earlier is kept, so a replacement has to be bound before this runs.
void RadialUiInstaller::InstallBindings(Container& container) {
    // The ring is heard through the interface's sound units once the run has sound.
    if (!container.HasBinding<IRadialUiSounds>()) {
        container.Bind<RadialUiSfx>().As<IRadialUiSounds>().AsSingle([](Container& c) {
            auto library = c.TryResolve<Audio::AudioLibrary>();
            // Without a library the sounds object is still made, with a null clip.
            return std::make_shared<RadialUiSfx>(c.TryResolve<Audio::ISFXFactory>(),
                                                 library ? library->Clip("UiClick") : nullptr);
        });
    }
    // The factory holds copies of the fields and doesn't need the installer to outlive this call.
    // The parent is copied as a weak pointer, so the binding doesn't keep the scene object alive.
    container.Bind<RadialUiView>().AsSingle([assets = assets_, parent = parent_, palette = palette_,
                                             range = cameraDistanceRange_](
                                                Container& c) -> std::shared_ptr<RadialUiView> {
        auto object = parent.lock();
        // The parent may be gone by the time the view is first resolved; there is then nothing to
        // build under.
        if (!object) {
            return nullptr;
        }
        RadialUiView::Services s;
        s.Routines = c.Resolve<Quor::QuorTime::Coroutines::ICoroutineDispatcher>();
        s.Frames = c.Resolve<Engine::FrameLoop>();
        s.Loop = c.Resolve<Quor::QuorTime::Update::ILoopManager>();
        s.Sounds = c.TryResolve<IRadialUiSounds>();
        s.Hotkeys = c.TryResolve<Hotkeys::IHotkeyMonitor>();
        s.Input = c.TryResolve<GlobeInput::UIInput>();
        s.Localization = c.TryResolve<Engine::Localization::LocalizationManager>();
        s.Font = c.TryResolve<Engine::UI::FontFamily>();
        s.IconFont = ReadIconFont(assets / "Fonts" / "RadialIcons.json");
        s.CameraDistanceRange = range;
        auto& view = RadialUiView::Build(*object, RadialMenuSettings::Read(assets / "Ui" / "RadialMenu.json"),
                                         std::move(s), ColorsOf(palette.get()));
        // Build returns a reference to a component that already has an owner. shared_from_this
        // joins that ownership; a new shared_ptr made from the address would delete the view a
        // second time.
        return std::static_pointer_cast<RadialUiView>(view.shared_from_this());
    });
    container.Bind<RadialUiPresenter>()
        .As<GlobeInput::IRadialMenu>()
        .As<Quor::Reactive::IDisposable>()
        .AsSingle([](Container& c) {
            // Held weakly, so the presenter alone doesn't keep the view alive.
            std::weak_ptr<RadialUiView> view = c.Resolve<RadialUiView>();
            return std::make_shared<RadialUiPresenter>(view, c.Resolve<RadialUiPresenter::SessionStorage>());
        });
}

}  // namespace Quorvel::UiImplementation::RadialUi
