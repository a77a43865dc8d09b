#include <gtest/gtest.h>

#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "CapturingLog.h"
#include "ColorPalette/ColorPalettePreset.h"
#include "TemporaryFolder.h"
#include "TestAssets.h"
#include "UiImplementation/ConfirmationGroup.h"
#include "UiImplementation/IntroWindow.h"
#include "UiImplementation/ShowWindowOnStart.h"
#include "UiImplementation/UiControllersInstaller.h"
#include "UiImplementation/UiInstaller.h"
#include "UiSystem/Framework/UiManager.h"
#include "UiTestScene.h"
#include "di/Container.h"
#include "engine/Input/Input.h"
#include "engine/UI/Button.h"
#include "engine/UI/Label.h"
#include "logging/LogEntry.h"

namespace {

using namespace Quorvel;
using Testing::CapturingLog;
using Testing::UiTestScene;
using UiImplementation::ConfirmationGroup;
using UiImplementation::ConfirmationProperties;
using UiImplementation::IntroWindow;
using Utilities::Logging::LogSeverity;

void WriteText(const std::filesystem::path& file, const std::string& text) {
    std::filesystem::create_directories(file.parent_path());
    std::ofstream(file, std::ios::binary) << text;
}

std::shared_ptr<const ColorPalette::ColorPalettePreset> ShippedPalette() {
    std::ifstream in(Testing::AssetsFolder() / "Palette" / "ColorPalette.json");
    return std::make_shared<ColorPalette::ColorPalettePreset>(
        ColorPalette::ColorPalettePreset::FromAuthoredValues(nlohmann::json::parse(in)));
}

// The application scope's user interface over an assets folder, in a loaded scene.
struct UserInterface {
    explicit UserInterface(const std::filesystem::path& assets) {
        container->Bind<Engine::FrameLoop>().FromInstance(world.frames);
        container->Bind<Engine::Input>().FromInstance(input);
        container->Bind<Quor::QuorTime::Update::UpdateManager>()
            .As<Quor::QuorTime::Update::ILoopManager>()
            .FromInstance(world.loop);
        container->Install(UiImplementation::UiInstaller(assets, ShippedPalette(), world.scene.get()));
        container->Start();
        manager = container->Resolve<UiSystem::UiManager>();
    }
    ~UserInterface() { container->Dispose(); }
    // The label's text on the node of that name below the screen.
    std::string TextOf(const std::string& screen, const std::string& node) const {
        auto window = manager->GetWindow(screen);
        auto* object = window ? window->Object()->FindChild(node) : nullptr;
        auto* label = object ? object->GetComponent<Engine::UI::Label>() : nullptr;
        return label ? label->GetText() : "<none>";
    }

    UiTestScene world;
    std::shared_ptr<Engine::Input> input = std::make_shared<Engine::Input>(*world.frames);
    std::shared_ptr<Quor::DI::Container> container = Quor::DI::Container::CreateRoot("Ui");
    std::shared_ptr<UiSystem::UiManager> manager;
};

TEST(Screens, TheShippedScreensAreBuiltInEnglishWithoutAnError) {
    CapturingLog log;
    UserInterface ui(Testing::AssetsFolder());
    EXPECT_TRUE(ui.manager->IsUiRegistered("Intro"));
    EXPECT_TRUE(ui.manager->IsUiRegistered("Confirmation"));
    EXPECT_EQ(ui.TextOf("Intro", "Label"), "Continue");
    EXPECT_EQ(ui.TextOf("Intro", "Title"), "QUORVEL");
    EXPECT_TRUE(log.Messages(LogSeverity::Error).empty()) << log.Messages(LogSeverity::Error).front();
    EXPECT_EQ(ui.manager->CurrentWindow(), nullptr);
    EXPECT_FALSE(ui.manager->GetWindow("Intro")->Object()->ActiveSelf());
}

TEST(Screens, BrokenContentIsLoggedAndTheRestStillStarts) {
    Testing::TemporaryFolder assets;
    const auto shipped = Testing::AssetsFolder();
    std::filesystem::copy(shipped / "Ui", assets.Path() / "Ui", std::filesystem::copy_options::recursive);
    std::filesystem::copy(shipped / "Localization", assets.Path() / "Localization");
    // The German table is broken, the font names a file that does not exist, the confirmation
    // template is cut short, one template names no controller and the intro asks for an unknown term.
    WriteText(assets.Path() / "Localization" / "German.terms", "@language German\n@code de\nbroken line\n");
    WriteText(assets.Path() / "Fonts" / "Ui.json", R"({"file": "/nonexistent/font.ttf", "sizes": [18]})");
    WriteText(assets.Path() / "Ui" / "Screens" / "Confirmation.json",
              R"({"controller": "ConfirmationGroup", "id")");
    WriteText(assets.Path() / "Ui" / "Screens" / "Nothing.json", R"({"id": "Nothing", "root": {}})");
    WriteText(assets.Path() / "Ui" / "Screens" / "NoRoot.json",
              R"({"controller": "PlaceholderWindow", "id": "X"})");
    std::ifstream in(assets.Path() / "Ui" / "Screens" / "Intro.json");
    auto intro = nlohmann::json::parse(in);
    intro["root"]["children"][0]["label"]["term"] = "Tabellenblatt1/NoSuchTerm";
    WriteText(assets.Path() / "Ui" / "Screens" / "Intro.json", intro.dump());
    WriteText(assets.Path() / "Ui" / "UiSettings.json",
              R"({"setups": [{"useWithSymbols": ["Premium"], "screens": ["Screens/Intro.json",
              "Screens/Confirmation.json", "Screens/Nothing.json", "Screens/NoRoot.json", "Screens/Missing.json"]}]})");

    CapturingLog log;
    UserInterface ui(assets.Path());
    EXPECT_TRUE(ui.manager->IsUiRegistered("Intro"));
    EXPECT_FALSE(ui.manager->IsUiRegistered("Confirmation"));
    EXPECT_FALSE(ui.manager->IsUiRegistered("X"));
    EXPECT_EQ(ui.TextOf("Intro", "Title"), "Tabellenblatt1/NoSuchTerm");
    EXPECT_EQ(ui.TextOf("Intro", "Label"), "Continue");
    const auto errors = log.Messages(LogSeverity::Error);
    auto logged = [&](const std::string& part) {
        for (const auto& e : errors) {
            if (e.find(part) != std::string::npos) {
                return true;
            }
        }
        return false;
    };
    EXPECT_TRUE(logged("German.terms is broken"));
    EXPECT_TRUE(logged("The UI font cannot be read"));
    EXPECT_TRUE(logged("Confirmation.json cannot be read"));
    EXPECT_TRUE(logged("The screen template NoRoot cannot be read (the template has no \"root\")"));
    EXPECT_TRUE(logged("Missing.json cannot be read"));
    EXPECT_TRUE(logged("No text for the term Tabellenblatt1/NoSuchTerm"));
    EXPECT_TRUE(log.Contains("Screen doesn't contain a UiController! Skipping Nothing"));
    // The scene holds no half-built screen.
    EXPECT_EQ(ui.world.scene->Find("NoRoot"), nullptr);
    EXPECT_EQ(ui.world.scene->Find("Nothing"), nullptr);
}

TEST(Screens, TheMenuOpensTheIntroOnceAndItsButtonLeadsToTheMainMenu) {
    UserInterface ui(Testing::AssetsFolder());
    auto menu = ui.world.scene->CreateObject("Menu");
    menu->AddComponent<UiImplementation::ShowWindowOnStart>("MainMenu", [&] {
        return UiImplementation::ShowWindowOnStart::Services{ui.manager, ui.world.dispatcher};
    });
    ui.world.frames->Step(0.05f);
    EXPECT_EQ(ui.manager->CurrentWindow(), nullptr);
    ui.world.frames->StepFrames(3, 0.05f);
    ASSERT_NE(ui.manager->CurrentWindow(), nullptr);
    EXPECT_EQ(ui.manager->CurrentWindow()->Id(), "Intro");

    ui.world.frames->Step(0.05f);
    auto* button =
        ui.manager->GetWindow("Intro")->Object()->FindChild("Continue")->GetComponent<Engine::UI::Button>();
    button->Click();
    ASSERT_NE(ui.manager->CurrentWindow(), nullptr);
    EXPECT_EQ(ui.manager->CurrentWindow()->Id(), "MainMenu");
    auto intro = std::dynamic_pointer_cast<IntroWindow>(ui.manager->GetWindow("Intro"));
    EXPECT_TRUE(intro->IntroPlayed());
    ui.world.frames->StepFrames(10, 0.05f);
    EXPECT_FALSE(intro->Object()->ActiveSelf());

    // A second start of the menu in this run skips the intro.
    ui.manager->CloseAllWindows();
    CapturingLog log;
    auto again = ui.world.scene->CreateObject("MenuAgain");
    again->AddComponent<UiImplementation::ShowWindowOnStart>("MainMenu", [&] {
        return UiImplementation::ShowWindowOnStart::Services{ui.manager, ui.world.dispatcher};
    });
    ui.world.frames->StepFrames(4, 0.05f);
    ASSERT_NE(ui.manager->CurrentWindow(), nullptr);
    EXPECT_EQ(ui.manager->CurrentWindow()->Id(), "MainMenu");
    EXPECT_FALSE(intro->Object()->ActiveSelf());
    for (const auto& message : log.Messages(LogSeverity::Error)) {
        ADD_FAILURE() << message;
    }
}

TEST(Screens, AMenuSwitchedOffBeforeTheDelayOpensNothing) {
    UserInterface ui(Testing::AssetsFolder());
    auto menu = ui.world.scene->CreateObject("Menu");
    menu->AddComponent<UiImplementation::ShowWindowOnStart>("MainMenu", [&] {
        return UiImplementation::ShowWindowOnStart::Services{ui.manager, ui.world.dispatcher};
    });
    ui.world.frames->Step(0.05f);
    menu->SetActive(false);
    ui.world.frames->StepFrames(4, 0.05f);
    EXPECT_EQ(ui.manager->CurrentWindow(), nullptr);
}

TEST(Screens, TheConfirmationAnswersOnceAndHides) {
    UserInterface ui(Testing::AssetsFolder());
    ui.container->Resolve<Engine::Localization::LocalizationManager>();
    int first = 0, second = 0;
    auto ask = [&](const std::string& question) {
        return std::make_shared<ConfirmationProperties>(
            question, "Tabellenblatt1/Confirmation_Yes", "Tabellenblatt1/Confirmation_No", [&] { ++first; },
            [&] { ++second; });
    };
    ui.manager->ShowGroup("Confirmation", ask("Tabellenblatt1/Confirmation_Question"));
    ASSERT_TRUE(ui.manager->IsGroupOpen("Confirmation"));
    auto* object = ui.world.scene->Find("Confirmation");
    auto text = [&](const std::string& node) {
        return object->FindChild(node)->GetComponent<Engine::UI::Label>()->GetText();
    };
    EXPECT_EQ(text("MainText"), "Are you sure?");
    EXPECT_EQ(text("Option1Text"), "Yes");

    // Shown again while visible, with other properties: the texts change at once.
    ui.manager->ShowGroup("Confirmation", ask("Tabellenblatt1/Intro_Title"));
    EXPECT_EQ(text("MainText"), "QUORVEL");

    object->FindChild("Option1")->GetComponent<Engine::UI::Button>()->Click();
    EXPECT_EQ(first, 1);
    EXPECT_EQ(second, 0);
    EXPECT_FALSE(ui.manager->IsGroupOpen("Confirmation"));

    ui.manager->ShowGroup("Confirmation", ask("Tabellenblatt1/Confirmation_Question"));
    CapturingLog log;
    auto group = std::dynamic_pointer_cast<ConfirmationGroup>(std::static_pointer_cast<Engine::Component>(
        object->GetComponent<ConfirmationGroup>()->shared_from_this()));
    group->OnOptionSelected(0);
    EXPECT_TRUE(log.Contains("Unrecognized id in confirmation group: 0"));
    EXPECT_EQ(first + second, 1);
    EXPECT_FALSE(ui.manager->IsGroupOpen("Confirmation"));
}

}  // namespace
