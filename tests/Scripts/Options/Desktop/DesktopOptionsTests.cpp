// The options window as a player uses it, in the game's window under a virtual X server: the
// intro leads to the menu, whose Options button opens the window; real clicks (XTest) change the
// language, raise the master volume and switch to full screen. The game is quit and started again in the same
// data folder: the preferences file holds all three, and the window shows its terms in the chosen language
// with the master bar where it was left. The screenshot is kept as options_window.png.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <memory>
#include <string>
#include <thread>

#include <nlohmann/json.hpp>

#include "Application/ApplicationRun.h"
#include "Options/OptionsWindow.h"
#include "TemporaryFolder.h"
#include "TestAssets.h"
#include "UiSystem/Framework/UiManager.h"
#include "XPointer.h"
#include "di/Container.h"
#include "engine-desktop/DesktopDisplay.h"
#include "engine-desktop/DesktopPlatform.h"
#include "engine/Render/Screen.h"
#include "engine/Scene/GameObject.h"
#include "engine/UI/Canvas.h"
#include "engine/UI/Label.h"
#include "engine/UI/RectTransform.h"

namespace {

using namespace Quorvel;

// One run of the game in its window, as `quorvel` runs it.
struct Game {
    explicit Game(const std::filesystem::path& data) {
        std::string error;
        Engine::Desktop::WindowSettings settings;
        settings.VSync = false;
        settings.ShaderFolder = Testing::AssetsFolder() / "Shaders";
        window = Engine::Desktop::DesktopPlatform::Open(settings, error);
        if (!window) {
            throw std::runtime_error("no window: " + error);
        }
        run = std::make_unique<Application::ApplicationRun>(
            data, Testing::AssetsFolder(), std::nullopt, Application::ApplicationRun::GameSceneFactory{},
            Application::ApplicationRun::SceneFactory{}, window->Display());
    }
    ~Game() { Quit(); }

    void Frames(int count) {
        for (int i = 0; i < count && run; ++i) {
            window->PumpEvents(run->GetInput(), run->GetApplication());
            run->Step();
            window->Present(static_cast<float>(run->Time()));
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
    }
    bool FramesUntil(const std::function<bool()>& done, int limit = 1200) {
        for (int i = 0; i < limit; ++i) {
            if (done()) {
                return true;
            }
            Frames(1);
        }
        return done();
    }
    std::shared_ptr<UiSystem::UiManager> Ui() const {
        auto root = run ? run->RootContainer() : nullptr;
        return root ? root->TryResolve<UiSystem::UiManager>() : nullptr;
    }
    bool Showing(const std::string& id) const {
        auto ui = Ui();
        auto current = ui ? ui->CurrentWindow() : nullptr;
        return current && current->Id() == id && current->IsVisible();
    }
    // A node by name, or "<parent>/<child>" where the name is not unique.
    Engine::GameObject& Node(const std::string& window, const std::string& node) const {
        auto* found = Ui()->GetWindow(window)->Object();
        for (std::size_t start = 0; found && start <= node.size();) {
            const auto end = std::min(node.find('/', start), node.size());
            found = found->FindChild(node.substr(start, end - start));
            start = end + 1;
        }
        if (!found) {
            throw std::runtime_error(window + " has no " + node);
        }
        return *found;
    }
    std::string Text(const std::string& window, const std::string& node) const {
        auto* label = Node(window, node).GetComponent<Engine::UI::Label>();
        return label ? label->GetText() : "<none>";
    }
    // A real click in the middle of a node, where the window draws it.
    void Click(Testing::XPointer& pointer, const std::string& window, const std::string& node) {
        const auto* rect = Node(window, node).GetComponent<Engine::UI::RectTransform>();
        const auto* canvas = rect->GetCanvas();
        const int width = Engine::Screen::Width();
        const int height = Engine::Screen::Height();
        // Layout units round the canvas's centre, y up; window pixels from the top-left corner.
        const auto layout = rect->LayoutRect();
        const auto screen = canvas->LayoutRect(width, height);
        const float scale = canvas->ScaleFactor(width, height);
        const int x = static_cast<int>((layout.x + layout.width / 2.0f - screen.x) * scale);
        const int y = height - static_cast<int>((layout.y + layout.height / 2.0f - screen.y) * scale);
        pointer.Click(x, y, [this] { Frames(6); });
        Frames(6);
    }
    void Quit() {
        if (run) {
            // As closing the window.
            run->GetApplication().Quit();
            run->Shutdown();
            run.reset();
        }
        window.reset();
    }

    std::unique_ptr<Engine::Desktop::DesktopPlatform> window;
    std::unique_ptr<Application::ApplicationRun> run;
};

// From the start of a run to the options window, as a player gets there.
void OpenOptions(Game& game, Testing::XPointer& pointer) {
    ASSERT_TRUE(game.FramesUntil([&] { return game.Showing("Intro"); })) << "the intro never showed";
    game.Frames(10);
    game.Click(pointer, "Intro", "Continue");
    ASSERT_TRUE(game.FramesUntil([&] { return game.Showing("MainMenu"); })) << "the menu never showed";
    game.Frames(10);
    game.Click(pointer, "MainMenu", "Options");
    ASSERT_TRUE(game.FramesUntil([&] { return game.Showing("Options"); }))
        << "the options never showed; current "
        << (game.Ui()->CurrentWindow() ? game.Ui()->CurrentWindow()->Id() : std::string("none"));
    game.Frames(10);
}

TEST(DesktopOptions, TheLanguageMasterVolumeAndFullScreenChosenWithTheMouseAreKeptForTheNextRun) {
    Testing::XPointer pointer;
    ASSERT_TRUE(pointer.Ready()) << "no X server to click on";
    Testing::TemporaryFolder data;
    {
        Game game(data.Path());
        OpenOptions(game, pointer);
        ASSERT_FALSE(HasFatalFailure());
        EXPECT_EQ(game.Text("Options", "MasterCaption"), "Master volume");
        game.Click(pointer, "Options", "LanguageNext");
        EXPECT_EQ(game.Text("Options", "MasterCaption"), "Gesamtlautstärke");
        game.Click(pointer, "Options", "MasterBar/Increase");
        game.Click(pointer, "Options", "FullscreenToggle");
        EXPECT_EQ(game.Text("Options", "FullscreenValue"), "An");
    }
    std::ifstream in(data / "preferences.json");
    const auto stored = nlohmann::json::parse(in, nullptr, false);
    ASSERT_TRUE(stored.is_object());
    EXPECT_EQ(stored.value("LANGUAGE", ""), "de");
    EXPECT_NEAR(stored.value("MASTER_VOLUME", 0.0), 0.6, 1e-6);
    EXPECT_EQ(stored.value("FULL_SCREEN", 0), 1);

    Game again(data.Path());
    OpenOptions(again, pointer);
    ASSERT_FALSE(HasFatalFailure());
    EXPECT_EQ(again.Text("Options", "MasterCaption"), "Gesamtlautstärke");
    EXPECT_EQ(again.Text("Options", "Title"), "OPTIONEN");
    EXPECT_EQ(again.Text("Options", "FullscreenValue"), "An");
    EXPECT_TRUE(again.window->Display()->FullScreen());
    auto window = std::dynamic_pointer_cast<Options::OptionsWindow>(again.Ui()->GetWindow("Options"));
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window->UsedReferences().MasterBar->FillAmount(), 6);
    EXPECT_NEAR(window->MasterVolume(), 0.6f, 1e-6f);
    std::system("xwd -root -silent | xwdtopnm 2>/dev/null | pnmtopng > options_window.png 2>/dev/null");
}

}  // namespace
