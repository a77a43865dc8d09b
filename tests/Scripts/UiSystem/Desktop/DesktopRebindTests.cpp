// The key rebinding window in the desktop window, used as a player would: a real click on the
// Attack action's button, then a real key press of the Expand action's key; the Attack action
// takes the key, the Expand button shows no key in the error colour on the screen, and the
// whole "HOTKEYS" text is stored. The screenshot is kept as key_rebind.png in the working folder
// (QUORVEL_SCREENSHOT names another file).
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <string>
#include <thread>

#include <nlohmann/json.hpp>

#include "ColorPalette/ColorPalettePreset.h"
#include "Hotkeys/HotkeyConfig.h"
#include "PersistentData/PreferencesOptionsContainer.h"
#include "TestAssets.h"
#include "UiImplementation/UiInstaller.h"
#include "UiSystem/Framework/UiManager.h"
#include "XPointer.h"
#include "di/Container.h"
#include "engine-desktop/DesktopPlatform.h"
#include "engine/Application/Application.h"
#include "engine/Input/Input.h"
#include "engine/Render/Camera.h"
#include "engine/Scene/GameObject.h"
#include "engine/Scene/Scene.h"
#include "engine/Scene/SceneManager.h"
#include "engine/Scene/SceneRegistry.h"
#include "engine/Storage/PreferencesStore.h"
#include "time/TimeControl/TimeManager.h"
#include "time/Update/UpdateManager.h"

namespace {

using namespace Quorvel;

// The player's options over preferences kept in memory.
std::shared_ptr<Game::PersistentData::PreferencesOptionsContainer> MemoryOptions() {
    return std::make_shared<Game::PersistentData::PreferencesOptionsContainer>(
        std::make_shared<Engine::PreferencesStore>(), [] { return 1280; }, [] { return 720; });
}

struct Pixel {
    int r, g, b;
};

// The X screen, through xwd and netpbm, kept as a PNG; empty when that fails.
struct Screenshot {
    int width = 0, height = 0;
    std::string bytes;
    static Screenshot Take(const std::string& png) {
        Screenshot shot;
        if (std::system("xwd -root -silent | xwdtopnm > key_rebind.ppm 2>/dev/null") != 0) {
            return shot;
        }
        std::system(("pnmtopng key_rebind.ppm > '" + png + "' 2>/dev/null").c_str());
        std::ifstream in("key_rebind.ppm", std::ios::binary);
        std::string magic;
        int maximum = 0;
        in >> magic >> shot.width >> shot.height >> maximum;
        in.get();
        shot.bytes.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
        if (magic != "P6" || shot.bytes.size() < std::size_t(shot.width * shot.height * 3)) {
            shot.width = 0;
        }
        return shot;
    }
    Pixel At(int x, int y) const {
        const std::size_t i = (static_cast<std::size_t>(y) * static_cast<std::size_t>(width) + x) * 3u;
        return {static_cast<unsigned char>(bytes[i]), static_cast<unsigned char>(bytes[i + 1]),
                static_cast<unsigned char>(bytes[i + 2])};
    }
};

bool Near(const Pixel& p, const glm::vec4& colour) {
    return std::abs(p.r - static_cast<int>(colour.r * 255.0f + 0.5f)) <= 4 &&
           std::abs(p.g - static_cast<int>(colour.g * 255.0f + 0.5f)) <= 4 &&
           std::abs(p.b - static_cast<int>(colour.b * 255.0f + 0.5f)) <= 4;
}

TEST(DesktopRebind, ARealClickAndKeyRebindAnActionAndMarkTheOneThatLostItsKey) {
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
    auto loop = std::make_shared<Quor::QuorTime::Update::UpdateManager>(
        std::make_shared<Quor::QuorTime::TimeControl::TimeManager>(), frames);
    auto registry = std::make_shared<Engine::SceneRegistry>();
    registry->Register("Ui", [](Engine::Scene& scene, const nlohmann::json&) {
        scene.CreateObject("Camera")->AddComponent<Engine::Camera>();
    });
    Engine::SceneManager scenes(frames, registry);
    auto scene = scenes.LoadFirstScene("Ui");

    const auto assets = Testing::AssetsFolder();
    std::ifstream paletteFile(assets / "Palette" / "ColorPalette.json");
    auto palette = std::make_shared<ColorPalette::ColorPalettePreset>(
        ColorPalette::ColorPalettePreset::FromAuthoredValues(nlohmann::json::parse(paletteFile)));
    auto options = MemoryOptions();
    auto root = Quor::DI::Container::CreateRoot("Ui");
    root->Bind<Game::PersistentData::IOptionsContainer>().FromInstance(options);
    root->Bind<Engine::FrameLoop>().FromInstance(frames);
    root->Bind<Engine::Input>().FromInstance(input);
    root->Bind<Quor::QuorTime::Update::UpdateManager>()
        .As<Quor::QuorTime::Update::ILoopManager>()
        .FromInstance(loop);
    root->Install(UiImplementation::UiInstaller(assets, palette, scene.get()));
    root->Start();
    auto manager = root->Resolve<UiSystem::UiManager>();
    auto config = root->Resolve<Hotkeys::HotkeyConfig>();

    const auto run = [&](int count) {
        for (int i = 0; i < count; ++i) {
            window->PumpEvents(*input, application);
            frames->Step(1.0f / 60.0f);
            window->Present(static_cast<float>(frames->Time()));
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
    };
    manager->OpenWindow("KeyRebind", nullptr);
    run(40);
    // The right column's key buttons end 60 pixels inside the panel's right edge; Attack is its
    // first row, 200 above the centre, Expand its seventh.
    pointer.Click(1130, 160, [&] { run(6); });
    pointer.MoveTo(640, 690);
    run(6);
    pointer.Key("e", true);
    run(6);
    pointer.Key("e", false);
    run(20);
    const char* keep = std::getenv("QUORVEL_SCREENSHOT");
    const Screenshot shot = Screenshot::Take(keep ? keep : "key_rebind.png");

    EXPECT_EQ(config->GetBindingForAction(Hotkeys::HotkeyAction::Attack), Engine::KeyCode::E);
    EXPECT_EQ(config->GetBindingForAction(Hotkeys::HotkeyAction::Expand), Engine::KeyCode::None);
    EXPECT_EQ(options->Hotkeys(), config->Serialize());
    ASSERT_GT(shot.width, 0) << "no screenshot";
    EXPECT_TRUE(Near(shot.At(1060, 448), palette->GetColorBlock("UiButtonError").NormalColor));
    EXPECT_TRUE(Near(shot.At(1060, 160), palette->GetColorBlock("UiButton").NormalColor));
    root->Dispose();
}

}  // namespace
