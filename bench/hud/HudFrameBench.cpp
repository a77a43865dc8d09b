// The in-match frame of the desktop renderer at 1280 x 720 with the HUD drawn over the globe:
// the globe scene as a match shows it, and the shipped screens with the game window shown (its
// ability buttons, pause and fast-forward buttons, their labels). Its floor is the same frame
// without the user interface (the game window switched off). Both end with the frame on screen.
// Also counts the allocations of a steady frame with the HUD (none are wanted), and holds the
// HUD's addition to the frame to a fifth of it. Needs a display: run under xvfb-run -a (software
// GL there is the aim's measure).
#include <benchmark/benchmark.h>

#include <chrono>
#include <memory>
#include <string>
#include <vector>

#include "AllocationCounter.h"
#include "BenchBudget.h"
#include "DesktopGlobe.h"
#include "UiImplementation/UiControllersInstaller.h"
#include "UiImplementation/Widgets/DoomsdayClock.h"
#include "UiSystem/Framework/IUiController.h"
#include "engine/Frame/FrameLoop.h"
#include "engine/Localization/LocalizationManager.h"
#include "engine/Scene/GameObject.h"
#include "engine/UI/Font.h"
#include "time/TimeControl/TimeManager.h"
#include "time/Update/UpdateManager.h"

namespace {

using namespace Quorvel;

// The globe scene with the match's camera view, and the shipped screens over it.
struct Match : Bench::DesktopGlobe {
    Match() {
        if (!window) {
            return;
        }
        const auto& assets = Bench::AssetsFolder();
        auto localization = std::make_shared<Engine::Localization::LocalizationManager>();
        localization->AddSource(Engine::Localization::LanguageSource::LoadFolder(assets / "Localization"));
        localization->InitializeIfNeeded();
        UiImplementation::ScreenServices services;
        services.Localization = localization;
        services.Palette = palette;
        services.Font = Engine::UI::FontFamily::FromAuthoredValues(
            Bench::ReadJson(assets / "Fonts" / "Ui.json"), assets / "Fonts", "Ui");
        services.Loop = loop;
        services.ClockProxy = std::make_shared<UiImplementation::DoomsdayClockProxy>();
        auto root = scene->CreateObject("UiRoot");
        screens = UiImplementation::UiControllersInstaller(assets / "Ui",
                                                           PlatformUtils::PreprocessorSymbols::Premium)
                      .CreateScreens(*root, services);
        for (const auto& screen : screens) {
            if (screen->Id() == "Game") {
                hud = screen->Object();
            }
        }
    }
    void ShowHud(bool show) {
        if (hud) {
            hud->SetActive(show);
        }
    }

    std::shared_ptr<Quor::QuorTime::Update::UpdateManager> loop =
        std::make_shared<Quor::QuorTime::Update::UpdateManager>(
            std::make_shared<Quor::QuorTime::TimeControl::TimeManager>(), frames);
    std::vector<std::shared_ptr<UiSystem::IUiController>> screens;
    Engine::GameObject* hud = nullptr;
};

Match& Shared() {
    static Match match;
    return match;
}

// Seconds per frame of the last run of each benchmark.
double floorSeconds = 0.0;

double Run(benchmark::State& state, Match& m, long long* allocated) {
    for (int i = 0; i < 3; ++i) {
        m.window->Present(0.0f);  // uploads, shader variants and glyphs
    }
    long long frames = 0;
    long long allocations = 0;
    const auto start = std::chrono::steady_clock::now();
    for (auto _ : state) {
        const long long before = Testing::AllocationCount();
        m.window->Present(0.0f);
        m.window->Finish();
        allocations += Testing::AllocationCount() - before;
        ++frames;
    }
    const std::chrono::duration<double> spent = std::chrono::steady_clock::now() - start;
    if (allocated) {
        *allocated = frames > 0 ? allocations / frames : 0;
    }
    return frames > 0 ? spent.count() / static_cast<double>(frames) : 0.0;
}

void BM_HudFrame_Floor(benchmark::State& state) {
    auto& m = Shared();
    if (!m.window) {
        state.SkipWithError(("no window: " + m.error).c_str());
        return;
    }
    m.ShowHud(false);
    floorSeconds = Run(state, m, nullptr);
}
BENCHMARK(BM_HudFrame_Floor)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_HudFrame(benchmark::State& state) {
    auto& m = Shared();
    if (!m.window) {
        state.SkipWithError(("no window: " + m.error).c_str());
        return;
    }
    if (!m.hud) {
        state.SkipWithError("the shipped screens have no game window");
        return;
    }
    m.ShowHud(true);
    long long allocated = 0;
    const double ours = Run(state, m, &allocated);
    m.ShowHud(false);
    state.counters["allocations_per_frame"] = static_cast<double>(allocated);
    if (floorSeconds > 0.0) {
        Bench::Budget("the HUD's addition to the in-match frame (1280 x 720)",
                      100.0 * (ours / floorSeconds - 1.0), 20.0, "%");
    }
}
BENCHMARK(BM_HudFrame)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
