#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "Achievements/IAchievementsListProvider.h"
#include "Audio/HeldVolumeController.h"
#include "CapturingLog.h"
#include "ColorPalette/ColorPalettePreset.h"
#include "Hotkeys/ConfigurableCommand.h"
#include "Hotkeys/HotkeyConfig.h"
#include "PersistentData/PreferencesOptionsContainer.h"
#include "TemporaryFolder.h"
#include "TestAssets.h"
#include "Tutorial/ITutorialTrigger.h"
#include "UiImplementation/ConfirmationGroup.h"
#include "UiImplementation/HotkeyRebindWindow.h"
#include "UiImplementation/IntroWindow.h"
#include "UiImplementation/MainMenuWindow.h"
#include "UiImplementation/ShowWindowOnStart.h"
#include "UiImplementation/SuperpowerSelectionWindow.h"
#include "UiImplementation/SuperweaponSelectionWindow.h"
#include "UiImplementation/TutorialWindow.h"
#include "UiImplementation/UiControllersInstaller.h"
#include "UiImplementation/UiInstaller.h"
#include "UiSystem/Framework/UiManager.h"
#include "UiTestScene.h"
#include "di/Container.h"
#include "engine/Input/Input.h"
#include "engine/Render/Display.h"
#include "engine/Storage/PreferencesStore.h"
#include "engine/UI/Button.h"
#include "engine/UI/CanvasGroup.h"
#include "engine/UI/Image.h"
#include "engine/UI/Label.h"
#include "engine/UI/Toggle.h"
#include "logging/LogEntry.h"

namespace {

using namespace Quorvel;
using Testing::CapturingLog;
using Testing::UiTestScene;
using UiImplementation::ConfirmationGroup;
using UiImplementation::ConfirmationProperties;
using UiImplementation::IntroWindow;
using Utilities::Logging::LogSeverity;

// Creates the parent folders first, because an ofstream does not create them, and replaces a file
// that is already there. Binary mode keeps "\n" as one byte on every platform. The stream is a
// temporary, so the text is flushed and closed before the function returns and the next reader
// gets the whole file.
void WriteText(const std::filesystem::path& file, const std::string& text) {
    std::filesystem::create_directories(file.parent_path());
    std::ofstream(file, std::ios::binary) << text;
}

// Reads the palette from disk again on each call, so two results are different objects and tests
// compare the colours taken from them, not the pointers. A missing or malformed file makes the
// JSON parser throw, which fails the test that asked.
std::shared_ptr<const ColorPalette::ColorPalettePreset> ShippedPalette() {
    std::ifstream in(Testing::AssetsFolder() / "Palette" / "ColorPalette.json");
    return std::make_shared<ColorPalette::ColorPalettePreset>(
        ColorPalette::ColorPalettePreset::FromAuthoredValues(nlohmann::json::parse(in)));
}

// Counts the pauses the screens ask for.
struct CountingPause final : Quor::QuorTime::TimeControl::IPause {
    // The balance of Pause and Unpause calls: 1 means one pause is outstanding, 0 that the calls
    // match. Two pauses without an unpause would show as 2, and an unpause too many as -1.
    int paused = 0;
    void Pause() override { ++paused; }
    void Unpause() override { --paused; }
    void AddPausable(std::shared_ptr<Quor::QuorTime::TimeControl::IPausable>) override {}
    void RemovePausable(const std::shared_ptr<Quor::QuorTime::TimeControl::IPausable>&) override {}
};

// Takes the place of the real tutorials: a request is noted in order and opens nothing, so a test
// can compare the complete list of first steps asked for.
struct RecordingTutorials final : Tutorial::ITutorialTrigger {
    std::vector<Tutorial::TutorialStepId> asked;
    void TriggerTutorialSequence(Tutorial::TutorialStepId first) override { asked.push_back(first); }
};

// The application scope's user interface over an assets folder, in a loaded scene.
struct UserInterface {
    // `bind` adds bindings before the interface's.
    explicit UserInterface(const std::filesystem::path& assets, std::string savedHotkeys = {},
                           const std::function<void(Quor::DI::Container&)>& bind = {}) {
        // Stored before the container starts, so that the hotkeys built during or after the start
        // find the saved text.
        options->SetHotkeys(savedHotkeys);
        // The default argument is an empty std::function, which would throw when called, hence the
        // test.
        if (bind) {
            bind(*container);
        }
        // The bindings hand the container the fixture's own objects. A key pressed on `input` or a
        // frame stepped on `world.frames` in a test therefore reaches the same instances the
        // screens work with.
        container->Bind<Engine::FrameLoop>().FromInstance(world.frames);
        container->Bind<Engine::Input>().FromInstance(input);
        container->Bind<Quor::QuorTime::Update::UpdateManager>()
            .As<Quor::QuorTime::Update::ILoopManager>()
            .FromInstance(world.loop);
        container->Bind<Quor::QuorTime::Coroutines::CoroutineDispatcher>()
            .As<Quor::QuorTime::Coroutines::ICoroutineDispatcher>()
            .FromInstance(world.dispatcher);
        container->Bind<Engine::IPreferencesStore>().FromInstance(preferences);
        container->Bind<Engine::IDisplay>().FromInstance(display);
        container->Bind<Game::PersistentData::IOptionsContainer>().FromInstance(options);
        container->Bind<Audio::IVolumeController>().FromInstance(volume);
        // Converted to the interface pointer for the binding, while the fixture keeps the
        // CountingPause pointer through which tests read the balance. The tutorials below are
        // handled the same way.
        container->Bind<Quor::QuorTime::TimeControl::IPause>().FromInstance(
            std::shared_ptr<Quor::QuorTime::TimeControl::IPause>(pause));
        container->Bind<Tutorial::ITutorialTrigger>().FromInstance(
            std::shared_ptr<Tutorial::ITutorialTrigger>(tutorials));
        // The installer gets the scene as a raw pointer; `world` keeps owning it and has to
        // outlive the container's use of it.
        container->Install(UiImplementation::UiInstaller(assets, ShippedPalette(), world.scene.get()));
        // Comes after the last binding and before the manager is resolved, so the tests begin with
        // a started interface.
        container->Start();
        manager = container->Resolve<UiSystem::UiManager>();
    }
    // Runs before the members are destroyed, so the scene, the frame loop and the other bound
    // objects still exist while the container lets go of them.
    ~UserInterface() { container->Dispose(); }
    // The label's text on the node of that name below the screen.
    std::string TextOf(const std::string& screen, const std::string& node) const {
        auto window = manager->GetWindow(screen);
        auto* object = window ? window->Object()->FindChild(node) : nullptr;
        auto* label = object ? object->GetComponent<Engine::UI::Label>() : nullptr;
        return label ? label->GetText() : "<none>";
    }

    // Gives null both when no window has that id and when the window is of another type.
    template <class T>
    std::shared_ptr<T> Window(const std::string& id) const {
        return std::dynamic_pointer_cast<T>(manager->GetWindow(id));
    }
    // For nodes a test cannot go on without: a missing node throws and names itself in the test
    // output. The screen itself must be registered, as the window pointer is used unchecked.
    Engine::GameObject& Node(const std::string& screen, const std::string& node) const {
        auto* found = manager->GetWindow(screen)->Object()->FindChild(node);
        if (!found) {
            throw std::runtime_error("no node " + node);
        }
        return *found;
    }

    // Members are initialised in the order they are declared and destroyed in reverse. `world` has
    // to stay first, because the input below is built from its frame loop and the container bound
    // to its parts must go before it does.
    UiTestScene world;
    std::shared_ptr<CountingPause> pause = std::make_shared<CountingPause>();
    std::shared_ptr<RecordingTutorials> tutorials = std::make_shared<RecordingTutorials>();
    std::shared_ptr<Engine::Input> input = std::make_shared<Engine::Input>(*world.frames);
    std::shared_ptr<Engine::PreferencesStore> preferences = std::make_shared<Engine::PreferencesStore>();
    std::shared_ptr<Engine::HeadlessDisplay> display = std::make_shared<Engine::HeadlessDisplay>();
    // Built after `preferences` and `display`, which it uses. The lambdas hold their own shared
    // pointer to the display, so it lives as long as the options may ask for its size.
    std::shared_ptr<Game::PersistentData::IOptionsContainer> options =
        std::make_shared<Game::PersistentData::PreferencesOptionsContainer>(
            preferences, [d = display] { return d->RenderingWidth(); },
            [d = display] { return d->RenderingHeight(); });
    std::shared_ptr<Audio::HeldVolumeController> volume = std::make_shared<Audio::HeldVolumeController>();
    std::shared_ptr<Quor::DI::Container> container = Quor::DI::Container::CreateRoot("Ui");
    std::shared_ptr<UiSystem::UiManager> manager;
};

TEST(Screens, TheShippedScreensAreBuiltInEnglishWithoutAnError) {
    // Created ahead of the interface so that errors logged while the screens are built are caught.
    CapturingLog log;
    UserInterface ui(Testing::AssetsFolder());
    EXPECT_TRUE(ui.manager->IsUiRegistered("Intro"));
    EXPECT_TRUE(ui.manager->IsUiRegistered("Confirmation"));
    EXPECT_TRUE(ui.manager->IsUiRegistered("Options"));
    EXPECT_EQ(ui.TextOf("Intro", "Label"), "Continue");
    EXPECT_EQ(ui.TextOf("Intro", "Title"), "QUORVEL");
    // The streamed part is evaluated just when the expectation fails, and then the list has at
    // least one entry, so front() is not called on an empty list.
    EXPECT_TRUE(log.Messages(LogSeverity::Error).empty()) << log.Messages(LogSeverity::Error).front();
    // Building the screens opens none of them: there is no current window and the intro's object
    // exists but is switched off.
    EXPECT_EQ(ui.manager->CurrentWindow(), nullptr);
    EXPECT_FALSE(ui.manager->GetWindow("Intro")->Object()->ActiveSelf());
}

TEST(Screens, BrokenContentIsLoggedAndTheRestStillStarts) {
    // A writable copy of the content, so the shipped assets stay untouched. Only the Ui and
    // Localization folders are copied; the font description is written below and the palette still
    // comes from the shipped folder.
    Testing::TemporaryFolder assets;
    const auto shipped = Testing::AssetsFolder();
    // Needs the recursive option because the templates lie in the Screens subfolder. The call
    // after it copies just the files directly inside Localization.
    std::filesystem::copy(shipped / "Ui", assets.Path() / "Ui", std::filesystem::copy_options::recursive);
    std::filesystem::copy(shipped / "Localization", assets.Path() / "Localization");
    // The German table is broken, the font names a file that does not exist, the confirmation
    // template is cut short, one template names no controller and the intro asks for an unknown term.
    WriteText(assets.Path() / "Localization" / "German.terms", "@language German\n@code de\nbroken line\n");
    WriteText(assets.Path() / "Fonts" / "Ui.json", R"({"file": "/nonexistent/font.ttf", "sizes": [18]})");
    // The text stops after the "id" key, so it is not valid JSON and the parse fails before the
    // named controller could matter.
    WriteText(assets.Path() / "Ui" / "Screens" / "Confirmation.json",
              R"({"controller": "ConfirmationGroup", "id")");
    WriteText(assets.Path() / "Ui" / "Screens" / "Nothing.json", R"({"id": "Nothing", "root": {}})");
    // The file name and the id differ on purpose: the log names the template NoRoot after its
    // file, while a registration would go by the id X. Both are checked below.
    WriteText(assets.Path() / "Ui" / "Screens" / "NoRoot.json",
              R"({"controller": "PlaceholderWindow", "id": "X"})");
    std::ifstream in(assets.Path() / "Ui" / "Screens" / "Intro.json");
    auto intro = nlohmann::json::parse(in);
    // Replaces the term of the first child alone. That is the title, so the title falls back to
    // showing the raw term while the button's label still reads "Continue".
    intro["root"]["children"][0]["label"]["term"] = "Tabellenblatt1/NoSuchTerm";
    WriteText(assets.Path() / "Ui" / "Screens" / "Intro.json", intro.dump());
    // Lists the screens to load. Screens/Missing.json is written nowhere, which covers a listed
    // template that does not exist.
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
    // True if one of the errors contains the part. Searching for a part keeps the test independent
    // of the folder's path and of the parser's own wording.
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
    // Looked up in the whole log and not in the list of errors collected above.
    EXPECT_TRUE(log.Contains("Screen doesn't contain a UiController! Skipping Nothing"));
    // The scene holds no half-built screen.
    EXPECT_EQ(ui.world.scene->Find("NoRoot"), nullptr);
    EXPECT_EQ(ui.world.scene->Find("Nothing"), nullptr);
}

// Follows the start of the menu twice. The object asks for MainMenu both times; the first time the
// intro comes in between, the second time it does not, because the intro window remembers that it
// was played.
TEST(Screens, TheMenuOpensTheIntroOnceAndItsButtonLeadsToTheMainMenu) {
    UserInterface ui(Testing::AssetsFolder());
    auto menu = ui.world.scene->CreateObject("Menu");
    menu->AddComponent<UiImplementation::ShowWindowOnStart>("MainMenu", [&] {
        return UiImplementation::ShowWindowOnStart::Services{ui.manager, ui.world.dispatcher};
    });
    // The window comes after a short delay: nothing is open after 0.05 seconds, and the intro is
    // open after 0.2 seconds in all.
    ui.world.frames->Step(0.05f);
    EXPECT_EQ(ui.manager->CurrentWindow(), nullptr);
    ui.world.frames->StepFrames(3, 0.05f);
    ASSERT_NE(ui.manager->CurrentWindow(), nullptr);
    EXPECT_EQ(ui.manager->CurrentWindow()->Id(), "Intro");

    ui.world.frames->Step(0.05f);
    auto* button =
        ui.manager->GetWindow("Intro")->Object()->FindChild("Continue")->GetComponent<Engine::UI::Button>();
    button->Click();
    // On to the main menu.
    ASSERT_NE(ui.manager->CurrentWindow(), nullptr);
    // No frame is stepped between the click and this check, so the main menu has to become current
    // within the click itself.
    EXPECT_EQ(ui.manager->CurrentWindow()->Id(), "MainMenu");
    auto intro = std::dynamic_pointer_cast<IntroWindow>(ui.manager->GetWindow("Intro"));
    EXPECT_TRUE(intro->IntroPlayed());
    // Half a second for the intro to finish closing; its object is checked for being switched off
    // after that, not right after the click.
    ui.world.frames->StepFrames(10, 0.05f);
    EXPECT_FALSE(intro->Object()->ActiveSelf());

    // A second start of the menu in this run (back from a match, which closed the windows)
    // skips the intro.
    ui.manager->CloseAllWindows();
    // Lets the windows finish closing, so that the second start begins from a screen with nothing
    // on it.
    ui.world.frames->StepFrames(10, 0.05f);
    // Created this late so that it holds just the messages of the second start.
    CapturingLog log;
    auto again = ui.world.scene->CreateObject("MenuAgain");
    again->AddComponent<UiImplementation::ShowWindowOnStart>("MainMenu", [&] {
        return UiImplementation::ShowWindowOnStart::Services{ui.manager, ui.world.dispatcher};
    });
    ui.world.frames->StepFrames(4, 0.05f);
    ASSERT_NE(ui.manager->CurrentWindow(), nullptr);
    EXPECT_EQ(ui.manager->CurrentWindow()->Id(), "MainMenu");
    EXPECT_FALSE(intro->Object()->ActiveSelf());
    // Reports each error as a failure of its own instead of stopping at the first.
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
    // One frame has passed, so the component has started but its delay has not run out. Switching
    // the object off now has to cancel the opening.
    menu->SetActive(false);
    // Makes five frames in all, one more than the four after which the test above finds a window
    // open, so an opening that was not cancelled would show.
    ui.world.frames->StepFrames(4, 0.05f);
    EXPECT_EQ(ui.manager->CurrentWindow(), nullptr);
}

TEST(Screens, TheConfirmationAnswersOnceAndHides) {
    UserInterface ui(Testing::AssetsFolder());
    ui.container->Resolve<Engine::Localization::LocalizationManager>();
    int first = 0, second = 0;
    // Each call makes new properties, but their answers raise the same two counters, so the counts
    // run over all the times the group is shown.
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
    // The group was shown twice before this click. A count of 2 would mean that the answer of the
    // replaced properties was called as well.
    EXPECT_EQ(first, 1);
    EXPECT_EQ(second, 0);
    EXPECT_FALSE(ui.manager->IsGroupOpen("Confirmation"));

    ui.manager->ShowGroup("Confirmation", ask("Tabellenblatt1/Confirmation_Question"));
    CapturingLog log;
    // Goes through the component's own shared pointer, which keeps the group alive while the call
    // below hides it. The pointer is cast to Component first and then down to the concrete type.
    auto group = std::dynamic_pointer_cast<ConfirmationGroup>(std::static_pointer_cast<Engine::Component>(
        object->GetComponent<ConfirmationGroup>()->shared_from_this()));
    // 0 belongs to neither answer. The group logs it and still closes, and the sum stays at the 1
    // from the click above, so neither callback ran.
    group->OnOptionSelected(0);
    EXPECT_TRUE(log.Contains("Unrecognized id in confirmation group: 0"));
    EXPECT_EQ(first + second, 1);
    EXPECT_FALSE(ui.manager->IsGroupOpen("Confirmation"));
}

}  // namespace

namespace {

using Engine::KeyCode;
using Hotkeys::HotkeyAction;

// The rebinding window on screen, its buttons by action.
struct Rebinding : UserInterface {
    // The base class has installed and started the interface with the saved text by the time the
    // window is opened here, so the buttons show the loaded bindings.
    explicit Rebinding(std::string saved = {}) : UserInterface(Testing::AssetsFolder(), std::move(saved)) {
        manager->OpenWindow("KeyRebind", nullptr);
        // Half a second for the window to open before a test clicks on it.
        Step(0.5f);
        window =
            std::dynamic_pointer_cast<UiImplementation::HotkeyRebindWindow>(manager->GetWindow("KeyRebind"));
        config = container->Resolve<Hotkeys::HotkeyConfig>();
        normal = ShippedPalette()->GetColorBlock("UiButton");
        error = ShippedPalette()->GetColorBlock("UiButtonError");
    }
    // Moves time in small frames of 0.02 seconds instead of one large step, so work that takes
    // several frames gets them. Step(0.04f) runs exactly two frames: t is 0, then 0.02, and at
    // 0.04 the loop ends.
    void Step(float seconds) {
        for (float t = 0.0f; t < seconds; t += 0.02f) {
            world.frames->Step(0.02f);
        }
    }
    // Searches the window's buttons for the action. A missing one throws, which ends the test with
    // a message instead of using a null pointer.
    UiImplementation::HotkeyRebindButton& Button(HotkeyAction action) {
        for (auto* b : window->Buttons()) {
            if (b->Action() == action) {
                return *b;
            }
        }
        throw std::out_of_range("no button");
    }
    // Clicks the button component on the same object, so the click takes the way the screen has
    // wired and not a direct call into the window.
    void Click(HotkeyAction action) {
        Button(action).GetGameObject().GetComponent<Engine::UI::Button>()->Click();
    }
    // Holds the key for two frames and then leaves two more after the release, so that the window
    // has seen the press and the next press starts from a key that is up.
    void Press(KeyCode key) {
        input->PressKey(key);
        Step(0.04f);  // the input's frame begins after the loop's here
        input->ReleaseKey(key);
        Step(0.04f);
    }
    std::string Shown(HotkeyAction action) { return Button(action).KeyText()->GetText(); }
    // Compares the whole colour block with the palette's error block, by value.
    bool InError(HotkeyAction action) {
        return Button(action).GetGameObject().GetComponent<Engine::UI::Button>()->Colors() == error;
    }

    std::shared_ptr<UiImplementation::HotkeyRebindWindow> window;
    std::shared_ptr<Hotkeys::HotkeyConfig> config;
    Engine::UI::ColorBlock normal, error;
};

TEST(HotkeyRebindWindow, AClickedButtonTakesTheNextKeyAndTheWholeTextIsStored) {
    Rebinding ui;
    ASSERT_TRUE(ui.window);
    EXPECT_EQ(ui.window->Buttons().size(), 18u);
    EXPECT_EQ(ui.Shown(HotkeyAction::Attack), "T");
    ui.Click(HotkeyAction::Attack);
    // While a button waits, the prompt takes the place of its key.
    EXPECT_EQ(ui.Shown(HotkeyAction::Attack), "Press a key");
    ui.Press(KeyCode::K);
    EXPECT_EQ(ui.config->GetBindingForAction(HotkeyAction::Attack), KeyCode::K);
    EXPECT_EQ(ui.Shown(HotkeyAction::Attack), "K");
    EXPECT_EQ(ui.window->CurrentButton(), nullptr);
    // The stored text is the full serialisation of the configuration, not just the line that
    // changed.
    EXPECT_EQ(ui.options->Hotkeys(), ui.config->Serialize());

    // Selecting one button, then another: the first shows its key again, the second waits.
    ui.Click(HotkeyAction::Pause);
    ui.Click(HotkeyAction::Scan);
    EXPECT_EQ(ui.Shown(HotkeyAction::Pause), "Space");
    EXPECT_EQ(ui.Shown(HotkeyAction::Scan), "Press a key");
    // The waiting button's own key keeps the binding; clicking it again cancels.
    ui.Press(KeyCode::S);
    EXPECT_EQ(ui.config->GetBindingForAction(HotkeyAction::Scan), KeyCode::S);
    ui.Click(HotkeyAction::Scan);
    ui.Click(HotkeyAction::Scan);
    EXPECT_EQ(ui.window->CurrentButton(), nullptr);
    EXPECT_EQ(ui.Shown(HotkeyAction::Scan), "S");
}

TEST(HotkeyRebindWindow, AKeyAnotherActionHadLeavesThatButtonEmptyInTheErrorColour) {
    Rebinding ui;
    ui.Click(HotkeyAction::Attack);
    // A key belongs to one action at a time: E goes to Attack, and Expand is left with None
    // instead of sharing it.
    ui.Press(KeyCode::E);  // Expand's
    EXPECT_EQ(ui.config->GetBindingForAction(HotkeyAction::Attack), KeyCode::E);
    EXPECT_EQ(ui.config->GetBindingForAction(HotkeyAction::Expand), KeyCode::None);
    EXPECT_EQ(ui.Shown(HotkeyAction::Expand), "None");
    EXPECT_TRUE(ui.InError(HotkeyAction::Expand));
    EXPECT_FALSE(ui.InError(HotkeyAction::Attack));
    // The mark stays until the next clear: here a later rebinding without a duplicate.
    ui.Click(HotkeyAction::Scan);
    // Selecting another button is not enough to clear the mark; the rebinding below does that.
    EXPECT_TRUE(ui.InError(HotkeyAction::Expand));
    // J is held by no other action, so this change takes nothing from anyone and the old mark
    // goes. It is just the colour that resets, as nothing here gives Expand a key again.
    ui.Press(KeyCode::J);
    EXPECT_FALSE(ui.InError(HotkeyAction::Expand));
}

TEST(HotkeyRebindWindow, TheDeselectKeyAndTheLeftMouseButtonAreNeverTaken) {
    Rebinding ui;
    ui.Click(HotkeyAction::Attack);
    // Escape is the key of Deselect. Neither it nor the left mouse button is bound, and neither
    // ends the waiting: the same button is still the current one afterwards.
    ui.Press(KeyCode::Escape);
    ui.Press(KeyCode::Mouse0);
    EXPECT_EQ(ui.window->CurrentButton(), &ui.Button(HotkeyAction::Attack));
    EXPECT_EQ(ui.config->GetBindingForAction(HotkeyAction::Attack), KeyCode::T);
    EXPECT_EQ(ui.config->GetBindingForAction(HotkeyAction::Deselect), KeyCode::Escape);
    // Deselect itself moves to another key.
    ui.Click(HotkeyAction::Deselect);
    ui.Press(KeyCode::Backspace);
    EXPECT_EQ(ui.config->GetBindingForAction(HotkeyAction::Deselect), KeyCode::Backspace);
}

TEST(HotkeyRebindWindow, TheResetButtonRestoresTheDefaultsAndStoresThem) {
    // The saved text has one action and its key per line and names just two actions here.
    Rebinding ui("Attack K\nPause P\n");
    EXPECT_EQ(ui.Shown(HotkeyAction::Attack), "K");
    ui.window->Invoke("ResetBindings", nullptr);
    // A fresh configuration from the same bind map that has not read the saved text, so it holds
    // the defaults to compare with.
    Hotkeys::HotkeyConfig defaults(ui.container->Resolve<Hotkeys::IHotkeyBindMap>());
    EXPECT_EQ(ui.config->Bindings(), defaults.Bindings());
    EXPECT_EQ(ui.options->Hotkeys(), defaults.Serialize());
    EXPECT_EQ(ui.Shown(HotkeyAction::Attack), "T");
}

TEST(HotkeyRebindWindow, AnUnreadableSavedTextLeavesTheDefaultsAndTheNextChangeWritesAWholeText) {
    CapturingLog log;
    // Three lines that cannot be used: one that starts with a control character, an action without
    // a key, and a number in place of an action. Each gives one warning. The \x01 escape ends
    // before the "g", which is not a hexadecimal digit.
    Rebinding ui("\x01garbage\nAttack\n14 Q\n");
    EXPECT_EQ(log.Messages(LogSeverity::Warning).size(), 3u);
    EXPECT_EQ(ui.Shown(HotkeyAction::Attack), "T");
    ui.Click(HotkeyAction::Pause);
    ui.Press(KeyCode::P);
    // Reads the stored text back into a separate configuration. Equal bindings show that the one
    // change to Pause wrote the other bindings too.
    Hotkeys::HotkeyConfig read(nullptr);
    const std::string text = ui.options->Hotkeys();
    read.Deserialize(text);
    EXPECT_EQ(read.Bindings(), ui.config->Bindings());
    EXPECT_EQ(std::count(text.begin(), text.end(), '\n'), 19);
    // Still the three warnings from the start: neither the change nor reading the new text back
    // added one.
    EXPECT_EQ(log.Messages(LogSeverity::Warning).size(), 3u);
}

using Hotkeys::ConfigurableCommand;
using Rockets::WeaponType;
using Superpowers::SuperpowerDisplayInfo;

TEST(MenuScreens, TheShippedMenuWindowsAreBuiltAndTheIntroEndsByItselfAfterItsAnimation) {
    CapturingLog log;
    UserInterface ui(Testing::AssetsFolder());
    for (const char* id :
         {"MainMenu", "SuperpowerSelectionWindow", "SuperweaponSelectionWindow", "Tutorial", "Placeholder"}) {
        EXPECT_TRUE(ui.manager->IsUiRegistered(id)) << id;
    }
    EXPECT_TRUE(log.Messages(LogSeverity::Error).empty()) << log.Messages(LogSeverity::Error).front();

    ui.manager->OpenWindow("Intro");
    // 60 steps of 0.1 make 6 seconds. The 70 steps further down bring it to 13, just past the
    // twelve-second animation, and the main menu has to follow without a click.
    ui.world.frames->StepFrames(60, 0.1f);
    ASSERT_NE(ui.manager->CurrentWindow(), nullptr);
    EXPECT_EQ(ui.manager->CurrentWindow()->Id(), "Intro") << "six seconds of a twelve-second animation";
    ui.world.frames->StepFrames(70, 0.1f);
    ASSERT_NE(ui.manager->CurrentWindow(), nullptr);
    EXPECT_EQ(ui.manager->CurrentWindow()->Id(), "MainMenu") << "nobody clicked: the animation ran out";
}

TEST(MenuScreens, TheMainMenuOffersContinueOnlyWithASaveZoomsThenContinuesAndAsksForTheLoadTutorial) {
    // Keeps the heights it is asked to zoom to and ignores the other calls, so the test sees both
    // how many zooms there were and how far they went.
    struct Camera final : QuorCamera::ICameraController {
        std::vector<float> zooms;
        void LookAt(const glm::vec3&, float) override {}
        void Zoom(float height, float) override { zooms.push_back(height); }
        void SetZoomAndLook(const glm::vec3&, float, float) override {}
        void SetZoomAndLookNoAnimation(const glm::vec3&) override {}
    };
    // Each pass builds a new interface, so the windows, the recorded tutorials and the counters do
    // not carry over from the pass without a save.
    for (const bool saved : {false, true}) {
        SCOPED_TRACE(saved ? "a saved match" : "no saved match");
        UserInterface ui(Testing::AssetsFolder());
        auto menu = ui.Window<UiImplementation::MainMenuWindow>("MainMenu");
        int continued = 0;
        auto camera = std::make_shared<Camera>();
        // The first function is the action, the second says whether it is available. Both commands
        // are set before the window opens, since its buttons are checked right after that.
        menu->SetContinueGameCommand(
            std::make_shared<ConfigurableCommand>([&] { ++continued; }, [saved] { return saved; }));
        menu->SetWatchAdsCommand(std::make_shared<ConfigurableCommand>([] {}, [] { return false; }));
        menu->SetCameraController(camera);
        ui.manager->OpenWindow("MainMenu");
        EXPECT_EQ(ui.Node("MainMenu", "Continue").ActiveSelf(), saved);
        EXPECT_FALSE(ui.Node("MainMenu", "AdsBadge").ActiveSelf()) << "no advertisement can be watched";
        EXPECT_EQ(ui.TextOf("MainMenu", "UnlockText"), "0% unlocked");
        // The whole list is compared: one request for the load tutorial with a save, none without.
        EXPECT_EQ(ui.tutorials->asked,
                  saved ? std::vector<Tutorial::TutorialStepId>{Tutorial::TutorialStepId::Load}
                        : std::vector<Tutorial::TutorialStepId>{});
        if (!saved) {
            continue;
        }
        // Continuing waits for the zoom. After 10 steps of 0.1 seconds the camera has its one zoom
        // but the command has not run; after 4 more, at 1.4 seconds, it has run once.
        menu->OnContinueClicked();
        ui.world.frames->StepFrames(10, 0.1f);
        EXPECT_EQ(continued, 0) << "the zoom runs for its time first";
        EXPECT_EQ(camera->zooms, std::vector<float>{9.0f});
        ui.world.frames->StepFrames(4, 0.1f);
        EXPECT_EQ(continued, 1);
    }
}

TEST(MenuScreens, TheSuperpowerSelectionShowsPipsAndIconsInTheirColours) {
    UserInterface ui(Testing::AssetsFolder());
    auto window = ui.Window<UiImplementation::SuperpowerSelectionWindow>("SuperpowerSelectionWindow");
    ASSERT_EQ(window->ResearchLevels().size(), 4u);
    ASSERT_EQ(window->SuperpowerIcons().size(), 12u);

    // Level 2 with a bonus of 1 on a row of 5 pips.
    window->UpdateBonusResearch(1, 2, 1);
    const auto& pips = window->ResearchLevels()[1].Fillers();
    ASSERT_EQ(pips.size(), 5u);
    auto colour = [](Engine::GameObject* node) { return node->GetComponent<Engine::UI::Graphic>()->Color(); };
    const auto palette = ShippedPalette();
    EXPECT_TRUE(pips[0]->ActiveSelf() && pips[1]->ActiveSelf() && pips[2]->ActiveSelf());
    EXPECT_FALSE(pips[3]->ActiveSelf() || pips[4]->ActiveSelf());
    EXPECT_EQ(colour(pips[1]), palette->GetColor("Menu.Pip"));
    EXPECT_EQ(colour(pips[2]), palette->GetColor("Menu.BonusPip"));

    // Selected, unlocked, unlockable by the newsletter (not signed up: not playable) and locked.
    auto record = [](int id, const std::string& name, bool unlocked, bool mail) {
        SuperpowerDisplayInfo info;
        info.Id = id;
        info.Name = name;
        info.Difficulty = "Difficulty_Hard";
        info.ResearchLevels = {1, 0, 3, 0};
        info.IsUnlocked = unlocked;
        info.RequiresMail = mail;
        return info;
    };
    const std::vector<SuperpowerDisplayInfo> all{
        record(1, "USA", true, false), record(2, "Brasil", true, false), record(3, "Australia", false, true),
        record(4, "Iran", false, false)};
    // Australia is selected although it is not unlocked. The colour for the selection wins over
    // the one for a locked entry, so icon 2 is active while Iran's icon 3 looks locked.
    window->OnSelectedSuperpowerChanged(all[2], all);
    const auto& icons = window->SuperpowerIcons();
    EXPECT_EQ(colour(icons[0]), window->UnlockedColor());
    EXPECT_EQ(colour(icons[2]), window->ActiveColor());
    EXPECT_EQ(colour(icons[3]), window->LockedColor());
    // There are twelve icons and four superpowers, so index 4 is the first one left over.
    EXPECT_FALSE(icons[4]->ActiveSelf()) << "icons beyond the superpowers are hidden";
    EXPECT_EQ(ui.TextOf("SuperpowerSelectionWindow", "SuperpowerName"), "Australia");
    EXPECT_EQ(ui.TextOf("SuperpowerSelectionWindow", "Difficulty"), "Difficulty: hard");
    EXPECT_TRUE(ui.Node("SuperpowerSelectionWindow", "SignUpPrompt").ActiveSelf());
    // The superpower can be looked at but not played: the sign-up prompt appears and Continue is
    // disabled until a playable one is chosen.
    EXPECT_FALSE(
        ui.Node("SuperpowerSelectionWindow", "Continue").GetComponent<Engine::UI::Button>()->Interactable());
    // The selected record has level 0 on row 1, from {1, 0, 3, 0}, so a lit pip here could only be
    // left from the earlier bonus.
    EXPECT_FALSE(pips[2]->ActiveSelf()) << "a switch clears the bonus pips";

    window->OnSelectedSuperpowerChanged(all[0], all);
    EXPECT_FALSE(ui.Node("SuperpowerSelectionWindow", "SignUpPrompt").ActiveSelf());
    EXPECT_TRUE(
        ui.Node("SuperpowerSelectionWindow", "Continue").GetComponent<Engine::UI::Button>()->Interactable());
}

TEST(MenuScreens, TheSuperpowerSelectionListsTheShownSuperpowersAchievements) {
    UserInterface ui(Testing::AssetsFolder());
    auto window = ui.Window<UiImplementation::SuperpowerSelectionWindow>("SuperpowerSelectionWindow");
    const auto palette = ShippedPalette();
    auto record = [](int id, const std::string& name,
                     std::vector<Achievements::AchievementInfo> achievements) {
        SuperpowerDisplayInfo info;
        info.Id = id;
        info.Name = name;
        info.IsUnlocked = true;
        info.Achievements = std::move(achievements);
        return info;
    };
    // More entries than the rows made up front, then fewer, then none.
    std::vector<Achievements::AchievementInfo> many;
    // Just the entry at index 1 is unlocked and has another text, so the check of the second row
    // also shows that the order is kept.
    for (int i = 0; i < 7; ++i) {
        many.push_back({i == 1 ? "Achievements/WinUSA_Unlocked" : "Achievements/WinUSA_Locked", i == 1});
    }
    const std::vector<SuperpowerDisplayInfo> all{
        record(1, "USA", many),
        record(2, "Russia",
               {{"Achievements/WinRussia_Locked", false}, {"Achievements/FirstMatch_Unlocked", true}}),
        record(3, "China", {})};
    auto& list = ui.Node("SuperpowerSelectionWindow", "Achievements");
    // Collects the active children alone, since rows that went back to the pool may still hang
    // below the list while switched off.
    auto shownRows = [&] {
        std::vector<Engine::GameObject*> rows;
        for (const auto& child : list.Children()) {
            if (child->ActiveSelf()) {
                rows.push_back(child.get());
            }
        }
        return rows;
    };
    auto label = [](Engine::GameObject* row) {
        return row->FindChild("Text")->GetComponent<Engine::UI::Label>();
    };
    auto checkbox = [](Engine::GameObject* row) {
        return row->FindChild("Checkbox")->GetComponent<Engine::UI::Graphic>()->Color();
    };

    window->OnSelectedSuperpowerChanged(all[0], all);
    ASSERT_EQ(shownRows().size(), 7u);
    EXPECT_EQ(label(shownRows()[1])->GetText(), "Won as the USA");

    window->OnSelectedSuperpowerChanged(all[1], all);
    const auto rows = shownRows();
    ASSERT_EQ(rows.size(), 2u) << "the previous superpower's rows go back to the pool";
    ASSERT_EQ(window->AchievementsWidget()->Items().size(), 2u);
    EXPECT_EQ(label(rows[0])->GetText(), "Win as Russia to unlock");
    EXPECT_EQ(label(rows[1])->GetText(), "Played a match");
    // A locked entry has its text and its box in the locked colour and no check mark; an unlocked
    // one has both in the normal text colour and the mark shown.
    EXPECT_EQ(label(rows[0])->Color(), palette->GetColor("Menu.Locked"));
    EXPECT_EQ(label(rows[1])->Color(), palette->GetColor("Ui.Text"));
    EXPECT_EQ(checkbox(rows[0]), palette->GetColor("Menu.Locked"));
    EXPECT_EQ(checkbox(rows[1]), palette->GetColor("Ui.Text"));
    EXPECT_FALSE(rows[0]->FindChild("Checkmark")->ActiveSelf());
    EXPECT_TRUE(rows[1]->FindChild("Checkmark")->ActiveSelf());

    // Starting from two visible rows, an empty list has to hide them and empty the widget's items
    // too.
    window->OnSelectedSuperpowerChanged(all[2], all);
    EXPECT_TRUE(shownRows().empty()) << "a superpower without entries shows none";
    EXPECT_TRUE(window->AchievementsWidget()->Items().empty());
}

TEST(MenuScreens, SuperweaponItemsToggleThroughTheirClicksAndLockedOnesLookLockedAndTakeNone) {
    UserInterface ui(Testing::AssetsFolder());
    auto window = ui.Window<UiImplementation::SuperweaponSelectionWindow>("SuperweaponSelectionWindow");
    std::vector<WeaponType> slots{WeaponType::None, WeaponType::None};
    // The selection's own rule, as the presenter shows it.
    auto select = std::make_shared<Hotkeys::ConfigurableCommandOf<WeaponType>>([&](WeaponType weapon) {
        for (int i = 0; i < 2; ++i) {
            if (slots[i] == weapon) {
                slots[i] = WeaponType::None;
                window->ClearSuperweaponSlot(i);
                window->UpdateToggles(slots[0], slots[1]);
                return;
            }
        }
        for (int i = 0; i < 2; ++i) {
            if (slots[i] == WeaponType::None) {
                slots[i] = weapon;
                window->LoadSuperweaponUi(i, weapon);
                break;
            }
        }
        window->UpdateToggles(slots[0], slots[1]);
    });
    // The second argument says which weapons are available: every one but Trident, which becomes
    // the locked item checked below.
    window->InitWeaponsSelection(select, [](WeaponType weapon) { return weapon != WeaponType::Trident; });
    auto item = [&](WeaponType weapon) -> const UiImplementation::SuperweaponUiItem& {
        for (const auto& entry : window->Items()) {
            if (entry->Weapon() == weapon) {
                return *entry;
            }
        }
        throw std::runtime_error("no item");
    };
    // Sends the pointer click to the toggle itself, so the path from the click through the command
    // back to the window is covered.
    auto click = [&](WeaponType weapon) { item(weapon).Toggle().OnPointerClick({}); };
    ui.manager->OpenWindow("SuperweaponSelectionWindow");

    click(WeaponType::Tsar);
    click(WeaponType::IronDome);
    EXPECT_EQ(ui.TextOf("SuperweaponSelectionWindow", "Slot1Name"), "Iron Dome");
    EXPECT_TRUE(item(WeaponType::Tsar).Toggle().IsOn());
    EXPECT_FALSE(item(WeaponType::Damascus).Group().Interactable()) << "both slots set: the others are off";
    // The second click on Tsar frees slot 0 and leaves Iron Dome in slot 1; the slots do not move
    // up. Damascus then lands in the gap at slot 0.
    click(WeaponType::Tsar);
    EXPECT_EQ(slots, (std::vector<WeaponType>{WeaponType::None, WeaponType::IronDome}));
    EXPECT_EQ(ui.TextOf("SuperweaponSelectionWindow", "Slot0Name"), "");
    EXPECT_TRUE(item(WeaponType::Damascus).Group().Interactable());
    click(WeaponType::Damascus);
    EXPECT_EQ(slots, (std::vector<WeaponType>{WeaponType::Damascus, WeaponType::IronDome}));

    const auto& locked = item(WeaponType::Trident);
    EXPECT_FALSE(locked.Group().BlocksRaycasts()) << "a locked item takes no pointer";
    EXPECT_FLOAT_EQ(locked.Group().Alpha(), 0.35f);

    int cleared = 0;
    window->SetClearSuperweaponsCommand(std::make_shared<ConfigurableCommand>([&] { ++cleared; }));
    // Leaves through the Back button, so the command has to be run by the window's own wiring.
    ui.Node("SuperweaponSelectionWindow", "Back").GetComponent<Engine::UI::Button>()->Click();
    EXPECT_EQ(cleared, 1) << "backing out clears the choice";
}

TEST(MenuScreens, TheTutorialPausesShowsNextOnAllButTheLastSlideAndUnpausesOnClose) {
    UserInterface ui(Testing::AssetsFolder());
    using Tutorial::TutorialStepId;
    // A single slide and a longer sequence. The second pass opens the window again after it was
    // closed, so it also shows that pausing starts from a balance of 0.
    for (const auto& sequence : std::vector<std::vector<TutorialStepId>>{
             {TutorialStepId::Load},
             {TutorialStepId::Welcome, TutorialStepId::Controls1, TutorialStepId::Build}}) {
        SCOPED_TRACE(sequence.size());
        ui.manager->OpenWindow("Tutorial", std::make_shared<Tutorial::TutorialWindowProperties>(sequence));
        auto tutorial = ui.Window<UiImplementation::TutorialWindow>("Tutorial");
        EXPECT_EQ(ui.pause->paused, 1);
        for (std::size_t slide = 0; slide < sequence.size(); ++slide) {
            EXPECT_EQ(tutorial->CurrentSlide(), slide);
            // With three slides Next is visible on slides 0 and 1 and hidden on 2; with one slide
            // it is hidden from the start.
            EXPECT_EQ(ui.Node("Tutorial", "Next").ActiveSelf(), slide + 1 < sequence.size());
            // Also called on the last slide, where there is no next one. The title checked after
            // the loop shows that the window stays on that slide.
            tutorial->NextSlide();
        }
        EXPECT_EQ(ui.TextOf("Tutorial", "Title"), sequence.size() == 1 ? "Continue" : "Build rockets");
        ui.Node("Tutorial", "Back").GetComponent<Engine::UI::Button>()->Click();
        EXPECT_EQ(ui.pause->paused, 0);
        EXPECT_EQ(ui.manager->CurrentWindow(), nullptr);
    }
}

}  // namespace

namespace {

// Returns its own members, and the categories by reference, so a test that keeps the pointer can
// change them between two shows and the window reads the new values.
struct FixedAchievements final : Achievements::IAchievementsListProvider {
    float progress = 0.0f;
    Categories categories;
    float AchievementsProgress() const override { return progress; }
    const Categories& CategorizedAchievements() const override { return categories; }
};

// The achievements window's list: headings, rows and spacers below its "Items" node.
struct ListCounts {
    int headers = 0;
    int rows = 0;
    int spacers = 0;
    int unlockedIcons = 0;
    // Compares member by member, which lets a test check the four counts in one expectation.
    friend bool operator==(const ListCounts&, const ListCounts&) = default;
};

// Looks at the direct children and tells them apart by name. Hidden children count as well, so
// rows left over from an earlier show cannot go unnoticed.
ListCounts Count(Engine::GameObject& items) {
    ListCounts counts;
    for (const auto& child : items.Children()) {
        if (child->Name() == "Header") {
            ++counts.headers;
        } else if (child->Name() == "Achievement") {
            ++counts.rows;
            auto* icon = child->FindChild("UnlockedIcon");
            // The icon exists on locked rows too or may be missing; just an active one counts as
            // unlocked.
            counts.unlockedIcons += icon && icon->ActiveSelf() ? 1 : 0;
        } else if (child->Name() == "Spacer") {
            ++counts.spacers;
        }
    }
    return counts;
}

TEST(AchievementsScreen, EveryShowRebuildsOneHeadingPerCategoryAndOneRowPerAchievement) {
    auto achievements = std::make_shared<FixedAchievements>();
    achievements->progress = 2.0f / 3.0f;
    // One achievement in the first category and two in the second, with two of the three unlocked,
    // which agrees with the progress of 2/3.
    achievements->categories = {
        {"Achievements/Category_Unlocks", {{"Achievements/FirstMatch", true}}},
        {"Achievements/Category_PlayAs", {{"Achievements/WinUSA", true}, {"Achievements/Veteran", false}}}};
    // The provider is bound through the callback because the achievements screen has to find it
    // when the interface is installed and started.
    UserInterface ui(Testing::AssetsFolder(), {}, [&](Quor::DI::Container& c) {
        c.Bind<Achievements::IAchievementsListProvider>().FromInstance(
            std::shared_ptr<Achievements::IAchievementsListProvider>(achievements));
    });
    ASSERT_TRUE(ui.manager->IsUiRegistered("Achievements"));
    auto& items = ui.Node("Achievements", "Items");
    // Shown twice because the list is built anew on each show: rows that were added without
    // removing the old ones would give 4 headings and 6 rows the second time.
    for (int show = 0; show < 2; ++show) {
        ui.manager->OpenWindow("Achievements");
        ui.world.frames->StepFrames(10, 0.05f);
        // In the order of the fields: 2 headings, 3 rows, 2 spacers and 2 unlocked icons.
        EXPECT_EQ(Count(items), (ListCounts{2, 3, 2, 2})) << "show " << show;
        EXPECT_EQ(ui.TextOf("Achievements", "ProgressText"), "67% unlocked");
        ui.manager->CloseWindow("Achievements");
        ui.world.frames->StepFrames(10, 0.05f);
    }
    // Child 0 is the heading of the first category and child 1 its first row. The window is closed
    // by now, but its rows stay until the next show.
    const auto& first = *items.Children()[1];
    EXPECT_EQ(first.FindChild("Text")->GetComponent<Engine::UI::Label>()->GetText(), "Play your first match");
    // The bar takes the exact fraction, while the text beside it is rounded to 67%.
    EXPECT_FLOAT_EQ(ui.Node("Achievements", "ProgressBar").GetComponent<Engine::UI::Image>()->FillAmount(),
                    2.0f / 3.0f);

    // A half per cent step goes to the even neighbour; no achievements at all show nothing.
    achievements->progress = 0.125f;
    achievements->categories.clear();
    ui.manager->OpenWindow("Achievements");
    ui.world.frames->StepFrames(10, 0.05f);
    EXPECT_EQ(ui.TextOf("Achievements", "ProgressText"), "12% unlocked");
    // All four counts are 0, so the rows, headings and spacers of the earlier shows are gone as
    // well.
    EXPECT_EQ(Count(items), ListCounts{});
}

}  // namespace
