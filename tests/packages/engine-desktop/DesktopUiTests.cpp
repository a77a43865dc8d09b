// A window of buttons under a virtual X server, used as a player would: the pointer goes to the
// middle button and presses it through the X server's XTest extension; while it is held, a
// screenshot of the X screen shows the button in its pressed colour and the others in their
// normal one, and letting go runs the button's command once. ctest runs it under xvfb-run.
// The screenshot is kept as ui_buttons_pressed.png in the working folder.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <string>
#include <thread>
#include <vector>

#include <nlohmann/json.hpp>

#include "XPointer.h"
#include "engine-desktop/DesktopPlatform.h"
#include "engine/Application/Application.h"
#include "engine/Input/Input.h"
#include "engine/Render/Camera.h"
#include "engine/Scene/GameObject.h"
#include "engine/Scene/Scene.h"
#include "engine/Scene/SceneManager.h"
#include "engine/Scene/SceneRegistry.h"
#include "engine/UI/Button.h"
#include "engine/UI/Canvas.h"
#include "engine/UI/EventSystem.h"
#include "engine/UI/Image.h"
#include "engine/UI/Label.h"
#include "engine/UI/RectTransform.h"

namespace {

using namespace Quorvel;

struct Pixel {
    int r, g, b;
};

// The X screen as xwd sees it, through netpbm's converter; empty when that fails.
struct Screenshot {
    int width = 0, height = 0;
    std::string bytes;

    static Screenshot Take(const std::string& keepAsPng) {
        const std::string ppm = "ui_buttons.ppm";
        Screenshot shot;
        if (std::system(("xwd -root -silent | xwdtopnm > " + ppm + " 2>/dev/null").c_str()) != 0) {
            return shot;
        }
        std::system(("pnmtopng " + ppm + " > " + keepAsPng + " 2>/dev/null").c_str());
        std::ifstream in(ppm, std::ios::binary);
        std::string magic;
        int maximum = 0;
        in >> magic >> shot.width >> shot.height >> maximum;
        in.get();
        shot.bytes.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
        if (magic != "P6" || maximum != 255 ||
            shot.bytes.size() < std::size_t(shot.width * shot.height * 3)) {
            shot.width = shot.height = 0;
        }
        return shot;
    }
    // From the top-left corner, as the X server counts.
    Pixel At(int x, int y) const {
        const std::size_t i = (static_cast<std::size_t>(y) * static_cast<std::size_t>(width) + x) * 3u;
        return Pixel{static_cast<unsigned char>(bytes[i]), static_cast<unsigned char>(bytes[i + 1]),
                     static_cast<unsigned char>(bytes[i + 2])};
    }
};

::testing::AssertionResult Near(const Pixel& p, const Pixel& wanted) {
    if (std::abs(p.r - wanted.r) <= 4 && std::abs(p.g - wanted.g) <= 4 && std::abs(p.b - wanted.b) <= 4) {
        return ::testing::AssertionSuccess();
    }
    return ::testing::AssertionFailure() << "(" << p.r << ", " << p.g << ", " << p.b << ") is not near ("
                                         << wanted.r << ", " << wanted.g << ", " << wanted.b << ")";
}

TEST(DesktopUi, ARealClickPressesAButtonDrawnInItsPressedColourAndRunsItsCommand) {
    std::string error;
    Engine::Desktop::WindowSettings settings;
    settings.VSync = false;
    auto window = Engine::Desktop::DesktopPlatform::Open(settings, error);
    ASSERT_TRUE(window) << error;
    Testing::XPointer pointer;
    ASSERT_TRUE(pointer.Ready()) << "no X server to click on";

    auto frames = std::make_shared<Engine::FrameLoop>();
    auto input = std::make_shared<Engine::Input>(*frames);
    Engine::Application application(frames);
    Engine::UI::EventSystem events(*frames, input);
    const auto fontFile = std::filesystem::path(QUORVEL_SOURCE_DIR) / "Assets" / "Fonts" / "Ui.json";
    std::ifstream fontValues(fontFile);
    auto font = Engine::UI::FontFamily::FromAuthoredValues(nlohmann::json::parse(fontValues),
                                                           fontFile.parent_path(), "Ui");
    std::vector<int> commands(3, 0);
    auto registry = std::make_shared<Engine::SceneRegistry>();
    registry->Register("Buttons", [&](Engine::Scene& scene, const nlohmann::json&) {
        scene.CreateObject("Camera")->AddComponent<Engine::Camera>();
        auto canvas = scene.CreateObject("Canvas");
        canvas->AddComponent<Engine::UI::RectTransform>();
        canvas->AddComponent<Engine::UI::Canvas>();
        auto panel = canvas->CreateChild("Panel");
        panel->AddComponent<Engine::UI::RectTransform>(glm::vec2(0.0f), glm::vec2(1000.0f, 300.0f));
        panel->AddComponent<Engine::UI::Image>().SetColor({0.08f, 0.1f, 0.14f, 1.0f});
        const char* names[] = {"Research", "Launch", "Diplomacy"};
        for (int i = 0; i < 3; ++i) {
            auto node = panel->CreateChild(names[i]);
            node->AddComponent<Engine::UI::RectTransform>(glm::vec2(-300.0f + 300.0f * i, 0.0f),
                                                          glm::vec2(240.0f, 90.0f));
            node->AddComponent<Engine::UI::Image>();
            auto& button = node->AddComponent<Engine::UI::Button>();
            Engine::UI::ColorBlock colors;
            colors.NormalColor = {0.2f, 0.3f, 0.45f, 1.0f};
            colors.HighlightedColor = {0.3f, 0.45f, 0.65f, 1.0f};
            colors.PressedColor = {0.9f, 0.5f, 0.1f, 1.0f};
            colors.SelectedColor = colors.NormalColor;
            button.SetColors(colors);
            button.Clicked().Add([&commands, i] { ++commands[static_cast<std::size_t>(i)]; });
            auto text = node->CreateChild("Text");
            text->AddComponent<Engine::UI::RectTransform>(glm::vec2(0.0f, -30.0f), glm::vec2(240.0f, 30.0f));
            auto& label = text->AddComponent<Engine::UI::Label>();
            label.SetFontFamily(font);
            label.SetFontSize(24.0f);
            label.SetText(names[i]);
        }
    });
    Engine::SceneManager scenes(frames, registry);
    scenes.LoadFirstScene("Buttons");

    auto run = [&](int count) {
        for (int i = 0; i < count; ++i) {
            window->PumpEvents(*input, application);
            frames->Step(1.0f / 60.0f);
            window->Present(static_cast<float>(frames->Time()));
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
    };
    run(10);
    // The window fills the 1280 x 720 screen; the middle button is at its centre, the
    // others 300 pixels to each side, their tops 15 pixels above the centre line.
    pointer.MoveTo(640, 360);
    run(10);
    pointer.Press(true);
    run(10);
    const Screenshot held = Screenshot::Take("ui_buttons_pressed.png");
    pointer.Press(false);
    run(10);
    pointer.MoveTo(640, 600);
    run(5);

    ASSERT_GT(held.width, 0) << "no screenshot";
    EXPECT_TRUE(Near(held.At(640, 340), {230, 128, 25}));  // pressed
    EXPECT_TRUE(Near(held.At(340, 340), {51, 77, 115}));   // normal
    EXPECT_TRUE(Near(held.At(940, 340), {51, 77, 115}));
    EXPECT_TRUE(Near(held.At(640, 480), {20, 26, 36}));  // the panel
    EXPECT_EQ(commands, (std::vector<int>{0, 1, 0}));
}

}  // namespace
