// A UI frame of 300 widgets (ten panels, each a column laid out by a layout group of ten rows
// of a button, its label and an icon) as the desktop game runs one: the event system lays the
// tree out, hits it with a moving pointer and moves the controls' states, then the drawer
// builds its frame and puts the quads into an ImGui draw list. Beside it the floor: the same
// quads, made once beforehand, put straight into the draw list. Also counts the allocations
// of a steady frame (none are wanted). No window: ImGui's draw list is filled, not drawn.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "AllocationCounter.h"
#include "engine-desktop/HeadlessDrawList.h"
#include "engine/Frame/FrameLoop.h"
#include "engine/Render/Screen.h"
#include "engine/Scene/GameObject.h"
#include "engine/Scene/Scene.h"
#include "engine/Scene/SceneManager.h"
#include "engine/Scene/SceneRegistry.h"
#include "engine/UI/Button.h"
#include "engine/UI/Canvas.h"
#include "engine/UI/EventSystem.h"
#include "engine/UI/Image.h"
#include "engine/UI/Label.h"
#include "engine/UI/LayoutGroup.h"
#include "engine/UI/RectTransform.h"
#include "engine/UI/UiDrawList.h"

namespace {

using namespace Quorvel;
using namespace Quorvel::Engine::UI;

constexpr int Width = 1280, Height = 720;

struct UiBench {
    Engine::Desktop::HeadlessDrawList imgui{Width, Height};

    UiBench() {
        Engine::Screen::SetSize(Width, Height);
        font =
            FontFamily::Load("/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf", {18.0f}, Font::Ascii(), "Ui");
        registry->Register("Ui", [this](Engine::Scene& scene, const nlohmann::json&) {
            auto canvas = scene.CreateObject("Canvas");
            canvas->AddComponent<RectTransform>();
            canvas->AddComponent<Canvas>();
            for (int p = 0; p < 10; ++p) {
                auto panel = canvas->CreateChild("Panel");
                panel->AddComponent<RectTransform>(glm::vec2(-576.0f + 128.0f * p, 0.0f),
                                                   glm::vec2(120.0f, 10.0f));
                panel->AddComponent<Image>().SetColor({0.1f, 0.1f, 0.15f, 1.0f});
                auto& layout = panel->AddComponent<LayoutGroup>(LayoutGroup::Axis::Vertical);
                layout.SetSpacing(4.0f);
                layout.SetPadding({4, 4, 4, 4});
                layout.SetFitContent(true);
                layout.SetExpandAcross(true);
                for (int r = 0; r < 10; ++r) {
                    auto row = panel->CreateChild("Row");
                    row->AddComponent<RectTransform>(glm::vec2(0.0f), glm::vec2(100.0f, 56.0f));
                    row->AddComponent<Image>();
                    row->AddComponent<Button>();
                    auto text = row->CreateChild("Label");
                    text->AddComponent<RectTransform>(glm::vec2(8.0f, 0.0f), glm::vec2(90.0f, 30.0f));
                    auto& label = text->AddComponent<Label>();
                    label.SetFontFamily(font);
                    label.SetFontSize(18.0f);
                    label.SetText("Button " + std::to_string(p * 10 + r));
                    auto icon = row->CreateChild("Icon");
                    icon->AddComponent<RectTransform>(glm::vec2(-40.0f, 0.0f), glm::vec2(16.0f, 16.0f));
                    icon->AddComponent<Image>().SetColor({0.9f, 0.6f, 0.1f, 1.0f});
                }
            }
        });
        scenes = std::make_unique<Engine::SceneManager>(frames, registry);
        scenes->LoadFirstScene("Ui");
    }
    ~UiBench() { scenes.reset(); }
    // One game frame of the UI with the pointer at a point that moves from frame to frame.
    void Frame(int frame) {
        EventSystem::PointerState pointer;
        pointer.Position =
            glm::vec2(static_cast<float>((frame * 37) % Width), static_cast<float>((frame * 13) % Height));
        pointer.Down = frame % 20 == 0;
        pointer.Up = frame % 20 == 2;
        pointer.Held = frame % 20 < 2;
        events.Process(pointer, Width, Height);
        drawer.Build(Width, Height);
        imgui.Reset();
        imgui.Emit(drawer.DrawList());
    }

    std::shared_ptr<Engine::FrameLoop> frames = std::make_shared<Engine::FrameLoop>();
    std::shared_ptr<Engine::SceneRegistry> registry = std::make_shared<Engine::SceneRegistry>();
    std::unique_ptr<Engine::SceneManager> scenes;
    std::shared_ptr<FontFamily> font;
    EventSystem events;
    UiFrame drawer;
};

void BM_UiFrame300Widgets(benchmark::State& state) {
    UiBench ui;
    int frame = 0;
    for (int i = 0; i < 50; ++i) {
        ui.Frame(frame++);
    }
    long long allocated = 0, frames = 0;
    for (auto _ : state) {
        const long long before = Testing::AllocationCount();
        ui.Frame(frame++);
        allocated += Testing::AllocationCount() - before;
        ++frames;
        benchmark::DoNotOptimize(ui.imgui.VertexCount());
    }
    state.counters["quads"] = static_cast<double>(ui.drawer.DrawList().Quads.size());
    state.counters["allocs_per_frame"] = static_cast<double>(allocated) / static_cast<double>(frames);
}
BENCHMARK(BM_UiFrame300Widgets)->Unit(benchmark::kMicrosecond);

void BM_UiFrame300Widgets_Floor(benchmark::State& state) {
    UiBench ui;
    ui.Frame(0);
    ui.imgui.Keep(ui.drawer.DrawList());
    for (auto _ : state) {
        ui.imgui.Reset();
        ui.imgui.FillKept();
        benchmark::DoNotOptimize(ui.imgui.VertexCount());
    }
    state.counters["quads"] = static_cast<double>(ui.drawer.DrawList().Quads.size());
}
BENCHMARK(BM_UiFrame300Widgets_Floor)->Unit(benchmark::kMicrosecond);

}  // namespace
