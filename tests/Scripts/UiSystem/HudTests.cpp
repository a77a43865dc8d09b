/*
 * Checks the in-match user interface at three depths: whole shipped screens, single widgets on
 * nodes made by hand, and the research window over a test match. ShippedUi starts the container
 * with every screen, and PausedMatch, Clock and ResearchScreen build on it; ButtonFixture puts
 * together one ability button from bare components. The tests change a model, a command or a state
 * and read back the text, colour, fill or visibility that follows. Counting commands and recorded
 * analytics show what a click ran, and frames are stepped by hand to get past the fades.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "../Ability/AbilityWorld.h"
#include "Ability/GlobeActionCommand.h"
#include "Audio/HeldVolumeController.h"
#include "CapturingLog.h"
#include "ColorPalette/ColorPalettePreset.h"
#include "Countries/CountryModel.h"
#include "GameActions/GameActionModel.h"
#include "PersistentData/PreferencesOptionsContainer.h"
#include "Superpowers/Abilities/AbilityModel.h"
#include "TemporaryFolder.h"
#include "TestAssets.h"
#include "UiImplementation/UiInstaller.h"
#include "UiImplementation/Widgets/AbilityButton.h"
#include "UiImplementation/Widgets/DiplomacyWidgets.h"
#include "UiImplementation/Widgets/DoomsdayClock.h"
#include "UiImplementation/Widgets/ResearchWidgets.h"
#include "UiImplementation/Windows/GamePauseWindow.h"
#include "UiImplementation/Windows/GameWindow.h"
#include "UiImplementation/Windows/ResearchWindow.h"
#include "UiImplementation/Windows/SuperpowerResearchReactivePresenter.h"
#include "UiSystem/Framework/UiManager.h"
#include "UiTestScene.h"
#include "analytics/IAnalyticsApi.h"
#include "di/Container.h"
#include "engine/Input/Input.h"
#include "engine/Render/Display.h"
#include "engine/Storage/PreferencesStore.h"
#include "engine/UI/Button.h"
#include "engine/UI/RectTransform.h"
#include "engine/UI/Toggle.h"
#include "mvrp/Command/Command.h"
#include "mvrp/Presenter/ReactivePresenter.h"
#include "mvrp/Storage/EntitiesStorage.h"
#include "utilities/DataUtilities/EnumTable.h"

namespace {

using namespace Quorvel;
using Ability::State::AbilityState;
using GameActions::GameActionState;
using Quor::MVRP::Command::ICommand;
using UiImplementation::ResearchConnection;

// The file is parsed on the first call and the same palette is shared by every later one, so
// colours taken from it in different places of a test compare equal. It is handed out as const
// because all the tests of the program see one object.
std::shared_ptr<const ColorPalette::ColorPalettePreset> Palette() {
    static const auto palette = [] {
        std::ifstream in(Testing::AssetsFolder() / "Palette" / "ColorPalette.json");
        return std::make_shared<ColorPalette::ColorPalettePreset>(
            ColorPalette::ColorPalettePreset::FromAuthoredValues(nlohmann::json::parse(in)));
    }();
    return palette;
}

// A command that counts its executions and says so in order into a shared trail.
struct CountingCommand final : Quor::MVRP::Command::Command {
    // The trail may be null, and then only the counter moves. A trail that is given is held by raw
    // pointer and must outlive the command.
    explicit CountingCommand(std::string name = {}, std::vector<std::string>* trail = nullptr)
        : name(std::move(name)), trail(trail) {}
    void ExecuteImpl() override {
        ++executed;
        if (trail) {
            trail->push_back(name);
        }
    }
    std::string name;
    std::vector<std::string>* trail;
    int executed = 0;
};

// Keeps the events in the order they came, repeats included, so a test can tell a resume that was
// reported from one that was not.
struct RecordingAnalytics final : Analytics::IAnalyticsApi {
    void TriggerEvent(Analytics::AnalyticsEventID id) override { events.push_back(id); }
    std::vector<Analytics::AnalyticsEventID> events;
};

// The application's user interface over the shipped screens.
struct ShippedUi {
    // Every instance the test wants to reach later is bound before the installer runs, so the
    // screens work on the very objects held in the members: a test can read `analytics` or change
    // `display` and see the same state as the windows.
    ShippedUi() {
        container->Bind<Engine::FrameLoop>().FromInstance(world.frames);
        container->Bind<Engine::Input>().FromInstance(input);
        container->Bind<Quor::QuorTime::Update::UpdateManager>()
            .As<Quor::QuorTime::Update::ILoopManager>()
            .FromInstance(world.loop);
        container->Bind<RecordingAnalytics>().As<Analytics::IAnalyticsApi>().FromInstance(analytics);
        container->Bind<Engine::IPreferencesStore>().FromInstance(preferences);
        container->Bind<Engine::IDisplay>().FromInstance(display);
        container->Bind<Game::PersistentData::IOptionsContainer>().FromInstance(options);
        container->Bind<Audio::IVolumeController>().FromInstance(volume);
        container->Install(
            UiImplementation::UiInstaller(Testing::AssetsFolder(), Palette(), world.scene.get()));
        container->Start();
        manager = container->Resolve<UiSystem::UiManager>();
        game = container->Resolve<UiImplementation::GameWindow>();
        pause = container->Resolve<UiImplementation::GamePauseWindow>();
    }
    // Disposes the container in the destructor's body, while all the members that the screens
    // refer to still exist.
    ~ShippedUi() { container->Dispose(); }
    // Steps frames until the screens' fades are over.
    void Settle() {
        // 40 steps of 0.05 are 2 seconds of frame time; no real time is waited for.
        for (int i = 0; i < 40; ++i) {
            world.frames->Step(0.05f);
        }
    }
    // Gives null both when the node is missing and when it has no component of the type. Callers
    // that use the result at once rely on the shipped screen having the node and the part.
    template <class T>
    T* Part(UiSystem::IUiController& screen, const std::string& node) {
        auto* object = screen.Object()->FindChild(node);
        return object ? object->GetComponent<T>() : nullptr;
    }

    // Members are initialised in this order: the input needs the world's frame loop, and the
    // options need the preferences and the display, so those have to stay above them.
    Testing::UiTestScene world;
    std::shared_ptr<Engine::Input> input = std::make_shared<Engine::Input>(*world.frames);
    std::shared_ptr<RecordingAnalytics> analytics = std::make_shared<RecordingAnalytics>();
    std::shared_ptr<Engine::PreferencesStore> preferences = std::make_shared<Engine::PreferencesStore>();
    std::shared_ptr<Engine::HeadlessDisplay> display = std::make_shared<Engine::HeadlessDisplay>();
    // The two functions hold their own shared pointer to the display and ask it for its size when
    // they are called, so no size is fixed here and the display cannot go away before the options.
    std::shared_ptr<Game::PersistentData::IOptionsContainer> options =
        std::make_shared<Game::PersistentData::PreferencesOptionsContainer>(
            preferences, [d = display] { return d->RenderingWidth(); },
            [d = display] { return d->RenderingHeight(); });
    std::shared_ptr<Audio::HeldVolumeController> volume = std::make_shared<Audio::HeldVolumeController>();
    std::shared_ptr<Quor::DI::Container> container = Quor::DI::Container::CreateRoot("Ui");
    std::shared_ptr<UiSystem::UiManager> manager;
    std::shared_ptr<UiImplementation::GameWindow> game;
    std::shared_ptr<UiImplementation::GamePauseWindow> pause;
};

TEST(UiInstaller, BindsInOrderAndHandsTheMatchTheScreensItHolds) {
    Testing::CapturingLog log;
    ShippedUi ui;
    std::vector<std::string> names;
    // This second installer is only asked for its list of steps and is never installed, which is
    // why it can do without a folder, a palette and a scene.
    for (const auto& step : UiImplementation::UiInstaller({}, nullptr, nullptr).Steps()) {
        names.emplace_back(step.Name);
    }
    // The whole list is compared, so a step that is added, renamed or moved fails here and has to
    // be entered in its place.
    EXPECT_EQ(names, (std::vector<std::string>{"Hotkeys",
                                               "Localization",
                                               "LettersSFX",
                                               "IconLibrary",
                                               "Font",
                                               "SuperweaponIconsRepository",
                                               "DoomsdayClockProxy",
                                               "EventSystem",
                                               "CrossPromo",
                                               "NewsBulletin",
                                               "CreditsContent",
                                               "UiManager",
                                               "CurrentWindow",
                                               "GameWindow",
                                               "GamePauseWindow",
                                               "ResearchIconsMapping",
                                               "ResearchWindow",
                                               "EndingWindows",
                                               "DiplomacyWindow",
                                               "TreatyColors",
                                               "CrossPromotionWindow"}));
    ASSERT_NE(ui.game, nullptr);
    ASSERT_NE(ui.pause, nullptr);
    // Both sides are brought to the same base type before the addresses are compared, so equality
    // means one and the same window object. The checks after it do this for each interface the
    // match resolves: the game window serves three of them and the pause window one.
    EXPECT_EQ(ui.manager->GetWindow("Game").get(), static_cast<UiSystem::IWindowController*>(ui.game.get()));
    EXPECT_EQ(ui.manager->GetWindow("Pause").get(),
              static_cast<UiSystem::IWindowController*>(ui.pause.get()));
    EXPECT_EQ(ui.container->Resolve<UiSystem::IGameWindow>().get(), ui.game.get());
    EXPECT_EQ(ui.container->Resolve<Superpowers::Abilities::ISuperpowerAbilitiesView>().get(), ui.game.get());
    EXPECT_EQ(ui.container->Resolve<Diplomacy::IDiplomacyTrigger>().get(), ui.game.get());
    EXPECT_EQ(ui.container->Resolve<UiSystem::IGamePauseWindow>().get(), ui.pause.get());
    for (const auto& message : log.Messages(Utilities::Logging::LogSeverity::Error)) {
        // This fixture binds no options or display for the options window.
        if (message.find("template Options") == std::string::npos) {
            ADD_FAILURE() << message;
        }
    }
}

// The view has two ways in: the game reports its time scale, or the player clicks. Only the click
// may run the command; if showing the view ran it too, a change of the time scale would ask for
// another change.
TEST(GameWindow, TheFastForwardViewFollowsTheTimeScaleWithoutRunningTheToggle) {
    ShippedUi ui;
    auto command = std::make_shared<CountingCommand>();
    ui.game->SetFastForwardCommand(command);
    ui.manager->OpenWindow("Game");
    ui.Settle();
    auto* toggle = ui.Part<Engine::UI::Toggle>(*ui.game, "FastForward");
    auto* panel = ui.game->Object()->FindChild("FastForwardPanel");
    ASSERT_NE(toggle, nullptr);
    EXPECT_FALSE(toggle->IsOn());
    EXPECT_FALSE(panel->ActiveSelf()) << "hidden until the first fast-forward";

    ui.game->ShowFastForwardView(true);
    EXPECT_TRUE(toggle->IsOn());
    EXPECT_TRUE(panel->ActiveSelf());
    // Turning the toggle on from code has changed its state and the panel, yet the command must
    // not have run; the same is checked again after turning it off.
    EXPECT_EQ(command->executed, 0);
    ui.game->ShowFastForwardView(false);
    EXPECT_FALSE(toggle->IsOn());
    EXPECT_FALSE(panel->ActiveSelf());
    EXPECT_EQ(command->executed, 0);

    // Goes through the pointer handler, the path of a real click, and not through the view.
    toggle->OnPointerClick({});
    EXPECT_EQ(command->executed, 1) << "the player's click runs it";
}

TEST(GameWindow, TheDiplomacyButtonRunsOnlyTheLastCommandAndThePauseButtonPauses) {
    ShippedUi ui;
    ui.manager->OpenWindow("Game");
    ui.Settle();
    auto* diplomacy = ui.Part<Engine::UI::Button>(*ui.game, "Diplomacy");
    ASSERT_NE(diplomacy, nullptr);
    EXPECT_FALSE(diplomacy->GetGameObject().ActiveSelf()) << "hidden until diplomacy fills it";
    auto first = std::make_shared<CountingCommand>();
    auto second = std::make_shared<CountingCommand>();
    ui.game->SetDiplomacyCommand(first);
    // The second command replaces the first. Were it added beside it, one click would run both and
    // `first` would count 1.
    ui.game->SetDiplomacyCommand(second);
    EXPECT_TRUE(diplomacy->GetGameObject().ActiveSelf());
    diplomacy->Click();
    EXPECT_EQ(first->executed, 0);
    EXPECT_EQ(second->executed, 1);

    auto pause = std::make_shared<CountingCommand>();
    ui.game->SetPauseGameCommand(pause);
    ui.Part<Engine::UI::Button>(*ui.game, "Pause")->Click();
    EXPECT_EQ(pause->executed, 1);
}

// The pause window over the game window with the match's three commands, each recording itself.
struct PausedMatch : ShippedUi {
    // The commands are in place before the pause opens, and the game window opens first so that
    // there is a window to return to. Each command keeps a raw pointer to this fixture and reaches
    // the manager and the trail through it.
    PausedMatch() {
        pause->SetUnpauseGameCommand(std::make_shared<Command>("unpause", this));
        pause->SetRestartCommand(std::make_shared<Command>("restart", this));
        pause->SetExitCommand(std::make_shared<Command>("exit", this));
        manager->OpenWindow("Game");
        Settle();
        manager->ShowUi("Pause");
        Settle();
    }
    struct Command final : Quor::MVRP::Command::Command {
        Command(std::string name, PausedMatch* match) : name(std::move(name)), match(match) {}
        void ExecuteImpl() override {
            // The current window is read before anything is hidden, so an entry tells what was on
            // top at the moment the command started. That is how the tests see whether the pause
            // had been closed by then.
            const auto current = match->manager->CurrentWindow();
            match->trail.push_back(name + " (current " + (current ? current->Id() : "none") + ")");
            // The unpause command is also what hides the pause window, so a command that runs
            // after it finds "Game" as the current window.
            if (name == "unpause") {
                match->manager->HideUi("Pause");
            }
        }
        std::string name;
        PausedMatch* match;
    };
    // Clicks an answer of the confirmation overlay.
    void Answer(int option) {
        // The confirmation overlay is not a child of the pause window: its node "Groups" is looked
        // up two levels above the window's own object.
        auto* groups = pause->Object()->Parent()->Parent()->FindChild("Groups");
        auto* answer = groups ? groups->FindChild("Option" + std::to_string(option)) : nullptr;
        // A fatal check leaves only this function, not the test that called it; what the test
        // expects next then fails as well.
        ASSERT_NE(answer, nullptr);
        answer->GetComponent<Engine::UI::Button>()->Click();
        Settle();
    }
    std::vector<std::string> trail;
};

// Both entries name "Game", including the first: the pause was already closed when the unpause
// command started, so it was the confirmation that closed it and not the command.
TEST(GamePauseWindow, ConfirmingRestartClosesThePauseFirstThenUnpausesAndRestarts) {
    PausedMatch match;
    ASSERT_EQ(match.manager->CurrentWindow(), static_cast<UiSystem::IWindowController*>(match.pause.get()));
    match.pause->OpenRestartConfirmation();
    match.Settle();
    ASSERT_TRUE(match.manager->IsGroupOpen("Confirmation"));
    match.Answer(1);
    EXPECT_EQ(match.trail, (std::vector<std::string>{"unpause (current Game)", "restart (current Game)"}));
    EXPECT_FALSE(match.manager->IsGroupOpen("Confirmation"));
}

// Unlike the restart, the exit leaves the pause open until the unpause command hides it: the first
// entry still names "Pause", and the second names "Game".
TEST(GamePauseWindow, ConfirmingExitUnpausesThenSavesAndLeaves) {
    PausedMatch match;
    match.pause->OpenExitConfirmation();
    match.Settle();
    match.Answer(1);
    EXPECT_EQ(match.trail, (std::vector<std::string>{"unpause (current Pause)", "exit (current Game)"}));
}

// Asked of both questions. The empty trail shows that declining runs none of the three commands,
// and the current window shows that the pause stays open under the question.
TEST(GamePauseWindow, TheSecondAnswerOnlyHidesTheQuestion) {
    for (const bool restart : {true, false}) {
        PausedMatch match;
        restart ? match.pause->OpenRestartConfirmation() : match.pause->OpenExitConfirmation();
        match.Settle();
        match.Answer(2);
        EXPECT_TRUE(match.trail.empty());
        EXPECT_FALSE(match.manager->IsGroupOpen("Confirmation"));
        EXPECT_EQ(match.manager->CurrentWindow(),
                  static_cast<UiSystem::IWindowController*>(match.pause.get()));
    }
}

TEST(GamePauseWindow, OnlyTheResumeButtonReportsTheResumeAndAResumeTakesTheQuestionAlong) {
    PausedMatch match;
    match.pause->OpenExitConfirmation();
    match.Settle();
    // The hotkey runs the command itself.
    match.manager->HideUi("Pause");
    match.Settle();
    EXPECT_FALSE(match.manager->IsGroupOpen("Confirmation"));
    // Hiding the pause from outside closes the open question with it but reports nothing, since
    // the player did not press the button.
    EXPECT_TRUE(match.analytics->events.empty());

    match.manager->ShowUi("Pause");
    match.Settle();
    match.Part<Engine::UI::Button>(*match.pause, "Resume")->Click();
    EXPECT_EQ(match.analytics->events, std::vector{Analytics::AnalyticsEventID::GameResume});
    // One entry only: the earlier hide went straight to the manager and ran no command, so this
    // one comes from the button's click.
    EXPECT_EQ(match.trail, std::vector<std::string>{"unpause (current Pause)"});
}

// An ability slot's command whose availability the test sets.
struct SlotCommand final : Ability::GlobeActionCommand {
    bool IsAvailable() override { return available; }
    void Dispose() override {}
    // The flag is written before the notification, because a listener that asks for the
    // availability while being notified must get the new value.
    void Set(bool value) {
        available = value;
        NotifyCanExecuteChanged();
    }
    void ExecuteImpl() override {}
    bool available = true;
};

// The description is a plain field that announces no change, so a new text shows up only when
// something else makes the button read it again. Tests therefore set it just before the state or
// cooldown change that should bring it to the screen.
struct FixedMachine final : Ability::State::IAbilityStateMachine {
    std::string Description() override { return description; }
    void Next() override { ++used; }
    std::string description = "14_ready";
    int used = 0;
};

// One ability button's nodes, its ability with a command and a machine, and a cooldown to hand it.
template <class TButton>
struct ButtonFixture {
    // Builds the nodes and parts by hand, then gives the ability its command and machine. The
    // widget is not yet bound: each test calls Init itself, after it has put the ability in the
    // state it wants to start from.
    ButtonFixture() {
        auto object = world.scene->CreateObject("Button");
        button = Own(object->AddComponent<Engine::UI::Button>());
        fill = Own(object->CreateChild("Fill")->AddComponent<Engine::UI::Image>());
        auto text = object->CreateChild("Text");
        text->AddComponent<Engine::UI::Label>();
        // Tests compare the term this component holds and not a translated text, so no language
        // data is needed.
        description = Own(text->AddComponent<UITools::LocalizedText>("", nullptr));
        lock = Own(object->CreateChild("Lock")->AddComponent<Engine::UI::Image>());
        icon = Own(object->CreateChild("Icon")->AddComponent<Engine::UI::Image>());
        // The plain ability button takes three parts, while the other two kinds also take the
        // lock, the icon and two colour names. The choice has to be made at compile time, since
        // the constructor call of the other branch would not compile for the type.
        if constexpr (std::is_same_v<TButton, UiImplementation::AbilityButton>) {
            widget = Own(object->AddComponent<TButton>(button, fill, description));
        } else {
            widget = Own(object->AddComponent<TButton>(button, fill, description, lock, icon, "Hud.Active",
                                                       "Hud.Disabled"));
        }
        ability->SetAbilityCommand(command);
        ability->SetStateMachine(machine);
    }
    template <class T>
    static std::shared_ptr<T> Own(T& component) {
        // Adding a component gives a reference, while the widgets want shared pointers. The
        // pointer made here shares ownership with the one that already holds the component; a new
        // shared pointer from its address would destroy it twice. The static cast is right because
        // the argument is already known to be a T.
        return std::static_pointer_cast<T>(component.shared_from_this());
    }
    std::shared_ptr<GameActions::GameActionModel> Cooldown(float duration) {
        auto action = std::make_shared<GameActions::GameActionModel>(0, 1, duration);
        return action;
    }
    // Reads the node's own active flag, so an image that is active but transparent or without a
    // sprite counts as shown.
    bool Shown(const std::shared_ptr<Engine::UI::Image>& image) const {
        return image->GetGameObject().ActiveSelf();
    }

    // The scene comes first, so it is destroyed last, after the pointers to the parts that live in
    // it.
    Testing::UiTestScene world;
    std::shared_ptr<Engine::UI::Button> button;
    std::shared_ptr<Engine::UI::Image> fill, lock, icon;
    std::shared_ptr<UITools::LocalizedText> description;
    std::shared_ptr<TButton> widget;
    std::shared_ptr<Superpowers::Abilities::AbilityModel> ability =
        std::make_shared<Superpowers::Abilities::AbilityModel>(0, 1);
    std::shared_ptr<SlotCommand> command = std::make_shared<SlotCommand>();
    std::shared_ptr<FixedMachine> machine = std::make_shared<FixedMachine>();
};

// The ability stays in the Cooldown state to the end of this test. The button has to come free
// from the cooldown's own completion, since the state and the command may change only later.
TEST(AbilityButton, ACooldownHoldsTheButtonBackAndItsEndFreesItBeforeAnyAvailabilityChange) {
    ButtonFixture<UiImplementation::AbilityButton> f;
    f.ability->SetState(AbilityState::Ready);
    f.widget->Init(f.ability);
    EXPECT_FALSE(f.Shown(f.fill)) << "no cooldown, no bar";
    EXPECT_TRUE(f.button->IsInteractable());
    EXPECT_EQ(f.description->Term(), "Tabellenblatt1/14_ready");

    auto cooldown = f.Cooldown(10.0f);
    f.ability->SetCooldown(cooldown);
    // Set before the state changes, because the state change is what makes the button read the
    // machine's description.
    f.machine->description = "14_cooldown";
    f.ability->SetState(AbilityState::Cooldown);
    EXPECT_FALSE(f.button->IsInteractable());
    EXPECT_TRUE(f.Shown(f.fill));
    cooldown->SetProgress(0.25f);
    EXPECT_FLOAT_EQ(f.fill->FillAmount(), 0.25f);
    EXPECT_EQ(f.description->Term(), "Tabellenblatt1/14_cooldown");

    f.machine->description = "14_ready";
    cooldown->SetProgress(1.0f);
    // Completion alone has to do three things: hide the bar, free the button and read the
    // description again. Progress reaching 1 on the line before is not what is relied on here.
    cooldown->SetState(GameActionState::Completed);
    EXPECT_FALSE(f.Shown(f.fill));
    EXPECT_TRUE(f.button->IsInteractable()) << "clickable before the state or the command moves";
    EXPECT_EQ(f.description->Term(), "Tabellenblatt1/14_ready");

    f.button->Click();
    EXPECT_EQ(f.machine->used, 1);
    // With the command unavailable the click must not reach the machine, so the count stays at the
    // 1 of the earlier click.
    f.command->Set(false);
    EXPECT_FALSE(f.button->IsInteractable());
    f.button->Click();
    EXPECT_EQ(f.machine->used, 1) << "an unavailable command is not used";
}

TEST(DravelButton, TheLockShowsForARunningCooldownAndTheIconTakesTheStateColour) {
    ButtonFixture<UiImplementation::DravelButton> f;
    // The palette goes in first, because binding the ability already colours the icon and needs
    // both colours by then.
    f.widget->Init(*Palette());
    const auto active = Palette()->GetColor("Hud.Active");
    const auto disabled = Palette()->GetColor("Hud.Disabled");
    auto cooldown = f.Cooldown(30.0f);
    f.ability->SetCooldown(cooldown);
    f.ability->SetState(AbilityState::Cooldown);
    f.widget->Init(f.ability);
    EXPECT_TRUE(f.Shown(f.lock));
    EXPECT_FALSE(f.Shown(f.icon));
    EXPECT_EQ(f.icon->Color(), disabled);

    // A load of no duration (too few rockets) shows the dimmed icon instead of the lock.
    auto empty = f.Cooldown(0.0f);
    // The state is still Cooldown; only the duration differs from the case above, 0 instead of 30.
    // So the lock depends on the cooldown having a duration and not on the state alone, while the
    // colour stays the disabled one.
    f.ability->SetCooldown(empty);
    f.widget->Init(f.ability);
    EXPECT_FALSE(f.Shown(f.lock));
    EXPECT_TRUE(f.Shown(f.icon));
    EXPECT_EQ(f.icon->Color(), disabled);

    // The empty cooldown is still attached, yet the Ready state alone turns the icon to the active
    // colour.
    f.ability->SetState(AbilityState::Ready);
    EXPECT_FALSE(f.Shown(f.lock));
    EXPECT_TRUE(f.Shown(f.icon));
    EXPECT_EQ(f.icon->Color(), active);
}

TEST(SuperweaponButton, TheStatusIconFollowsTheStateTable) {
    // Three separate sprites with no content: the test only compares which object the icon holds.
    auto plus = std::make_shared<Engine::Sprite>();
    auto ready = std::make_shared<Engine::Sprite>();
    auto empty = std::make_shared<Engine::Sprite>();
    // The fixture's command is no superweapon slot, so the button reads the weapon None.
    const auto icons = std::make_shared<UiImplementation::SuperweaponIconsRepository>(
        std::map<Rockets::WeaponType, UiImplementation::SuperweaponIconsRepository::Icons>{
            {Rockets::WeaponType::None, {ready, plus}}},
        empty);
    const auto active = Palette()->GetColor("Hud.Active");
    const auto inactive = Palette()->GetColor("Hud.Disabled");
    // Given to the icon before the ability is bound. A case that expects it back shows that its
    // state leaves the icon's colour alone, which a comparison with a palette colour could not
    // show.
    const glm::vec4 untouched(0.1f, 0.2f, 0.3f, 1.0f);
    struct Case {
        AbilityState state;
        bool clickable;
        std::shared_ptr<Engine::Sprite> icon;
        glm::vec4 colour;
    };
    // One row for each state: may it be clicked, which sprite, which colour. Clicking and drawing
    // do not go together: Building shows the plus but takes no click, and Researching takes a
    // click but has no sprite.
    const std::vector<Case> cases{{AbilityState::Researched, true, plus, active},
                                  {AbilityState::Building, false, plus, untouched},
                                  {AbilityState::Ready, true, ready, active},
                                  {AbilityState::Active, false, nullptr, untouched},
                                  {AbilityState::Researching, true, nullptr, untouched}};
    for (const auto& c : cases) {
        // A new fixture for each row, since the sprite and colour left by one state would
        // otherwise hide that the next one sets nothing.
        ButtonFixture<UiImplementation::SuperweaponButton> f;
        f.widget->Init(icons, *Palette());
        f.icon->SetColor(untouched);
        f.ability->SetState(c.state);
        f.widget->Init(f.ability);
        const auto name = std::string(Quor::QuorUtilities::DataUtilities::EnumUtils::NameOf(c.state));
        EXPECT_EQ(f.button->IsInteractable(), c.clickable) << name;
        EXPECT_EQ(f.icon->GetSprite(), c.icon) << name;
        EXPECT_EQ(f.icon->Color(), c.colour) << name;
        EXPECT_FALSE(f.Shown(f.lock)) << name;

        // Unavailable, whatever the state: the lock and the empty icon, dimmed.
        f.command->Set(false);
        EXPECT_TRUE(f.Shown(f.lock)) << name;
        EXPECT_EQ(f.icon->GetSprite(), empty) << name;
        EXPECT_EQ(f.icon->Color(), inactive) << name;
    }
}

// The clock of the shipped pause window, fed through its proxy.
struct Clock {
    // The proxy is resolved out of `ui`, so `ui` has to stay declared above it; members are
    // initialised in the order of their declaration.
    Clock() : proxy(ui.container->Resolve<UiImplementation::DoomsdayClockProxy>()) {}
    // Reads the label straight from the pause window's nodes, so it also works while the pause is
    // hidden.
    std::string Text() { return ui.Part<Engine::UI::Label>(*ui.pause, "ClockText")->GetText(); }
    ShippedUi ui;
    std::shared_ptr<UiImplementation::DoomsdayClockProxy> proxy;
};

TEST(DoomsdayClock, MinutesRoundHalvesToEvenAndTheEndsOfTheRangeHold) {
    Testing::UiTestScene world;
    auto object = world.scene->CreateObject("Clock");
    auto& hand = *object->CreateChild("Hand");
    auto& label = object->CreateChild("Text")->AddComponent<Engine::UI::Label>();
    UiImplementation::DoomsdayClock::Authored authored;
    // The first value belongs to a share of 0 and the second to a share of 1, so this hand turns
    // from 90 degrees down to 0 as the share grows.
    authored.HandEulerRange = {90.0f, 0.0f};
    authored.MinutesRange = {0, 91};
    auto& clock = object->AddComponent<UiImplementation::DoomsdayClock>(
        hand.shared_from_this(), std::static_pointer_cast<Engine::UI::Label>(label.shared_from_this()),
        authored);
    // Half of 0 to 91 is 45.5, which lies between 45 and 46 and goes to the even 46. The next
    // clock has half of 89, 44.5, which goes down to 44. Rounding halves up would pass the first
    // and fail the second, so both are needed.
    clock.UpdateClock(0.5f);
    EXPECT_EQ(label.GetText(), "23:46") << "45.5";
    authored.MinutesRange = {0, 89};
    // The ranges are handed over when the component is made, so another range needs another clock;
    // it writes to the same hand and label.
    auto& other = object->AddComponent<UiImplementation::DoomsdayClock>(
        hand.shared_from_this(), std::static_pointer_cast<Engine::UI::Label>(label.shared_from_this()),
        authored);
    other.UpdateClock(0.5f);
    EXPECT_EQ(label.GetText(), "23:44") << "44.5";
    // A share below 0 is held at 0, and the minute is printed without a leading zero: "23:0". A
    // share of 2 is held at 1 in the same way and gives 89, the end of the range, with the hand at
    // its last angle.
    other.UpdateClock(-1.0f);
    EXPECT_EQ(label.GetText(), "23:0");
    // The rotation is kept as a quaternion, so the angle is worked back from it in radians and
    // compared with a tolerance.
    EXPECT_NEAR(glm::degrees(glm::eulerAngles(hand.GetTransform().LocalRotation()).z), 90.0f, 1e-3f);
    other.UpdateClock(2.0f);
    EXPECT_EQ(label.GetText(), "23:89");
    EXPECT_NEAR(glm::degrees(glm::eulerAngles(hand.GetTransform().LocalRotation()).z), 0.0f, 1e-3f);
}

// A presenter that binds nothing. The storage needs a presenter type for its models, and this one
// lets the countries exist as plain data without any view.
struct PassiveCountry final : Quor::MVRP::Presenter::ReactivePresenter<Countries::CountryModel> {
    using ReactivePresenter::ReactivePresenter;
    void BindDataSourceImpl(const std::shared_ptr<Countries::CountryModel>&) override {}
};
using CountryStorage =
    Quor::MVRP::Storage::EntitiesStorage<Countries::ICountry, Countries::CountryModel, PassiveCountry>;

// Gives a new, empty storage on each call, so the countries of one test are not counted in
// another.
std::shared_ptr<CountryStorage> MakeCountries() {
    return std::make_shared<CountryStorage>(
        std::make_shared<
            Quor::MVRP::Presenter::ReactivePresenterFactory<Countries::CountryModel, PassiveCountry>>());
}

TEST(DoomsdayClockPresenter, EachPauseShowsTheShareOfCountriesDestroyedNowOrOnce) {
    Clock clock;
    auto countries = MakeCountries();
    // Declared after the clock, so it is destroyed before the proxy's screens and the pause window
    // it was given.
    UiImplementation::DoomsdayClockPresenter presenter(clock.proxy, countries, clock.ui.pause);
    std::vector<std::shared_ptr<Countries::CountryModel>> made;
    for (int i = 0; i < 4; ++i) {
        made.push_back(std::make_shared<Countries::CountryModel>(0, i));
        countries->Add(std::shared_ptr<Countries::ICountry>(made.back()));
    }
    // Four countries, of which two count after these three lines: the share is 2 / 4. Spread over
    // the minutes from 45 to 59 that is 45 + 0.5 * 14 = 52.
    made[0]->SetState(Countries::CountryState::Destroyed);
    made[1]->SetWasDestroyed(true);
    made[2]->SetState(Countries::CountryState::Cobalt);
    clock.ui.manager->ShowUi("Pause");
    clock.ui.Settle();
    EXPECT_EQ(clock.Text(), "23:52") << "half of the world: 45 + 7";
    clock.ui.manager->HideUi("Pause");
    clock.ui.Settle();
    // Brings the share to 3 / 4, or 45 + 0.75 * 14 = 55.5, but the label keeps the old minute
    // while the pause is closed. The next opening shows 56.
    made[3]->SetState(Countries::CountryState::DirtyBomb);
    EXPECT_EQ(clock.Text(), "23:52") << "updated only when the pause opens";
    clock.ui.manager->ShowUi("Pause");
    clock.ui.Settle();
    EXPECT_EQ(clock.Text(), "23:56") << "55.5, to the even minute";
}

TEST(DoomsdayClockPresenter, AWorldWithoutCountriesShowsTheFirstMinuteWhenThePauseOpens) {
    Clock clock;
    UiImplementation::DoomsdayClockPresenter presenter(clock.proxy, MakeCountries(), clock.ui.pause);
    // With no countries the share must be exactly 0 and not the result of 0 / 0, which would be no
    // number and give the label no minute to show.
    EXPECT_EQ(presenter.DestroyedShare(), 0.0f);
    clock.ui.manager->ShowUi("Pause");
    clock.ui.Settle();
    EXPECT_EQ(clock.Text(), "23:45");
}

TEST(ResearchConnection, EachKindOfConnectionHasItsShape) {
    UiImplementation::ResearchConnectorSettings s;
    // The margins decide the kind of connection. From (100, 0) to (200, 2) the line is about 1.1
    // degrees off the radius, under the 5 allowed, so it is drawn straight. Two points whose
    // distances from the centre differ by no more than 10 count as lying on one ring.
    s.ForwardConnectionAngleMargin = 5.0f;
    s.SideConnectionDistanceMargin = 10.0f;
    s.SegmentLength = 10.0f;
    s.MinSideConnectorLength = 40.0f;
    const glm::vec3 centre(0.0f);
    // Straight out from the connector: two points.
    const auto straight = ResearchConnection::Points({100, 0, 0}, {200, 2, 0}, centre, s);
    EXPECT_EQ(straight, (std::vector<glm::vec3>{{100, 0, 0}, {200, 2, 0}}));
    // A quarter of the ring of radius 100: about one point per segment length, ending on the target.
    const auto side = ResearchConnection::Points({100, 0, 0}, {0, 100, 0}, centre, s);
    // Both ends are 100 from the centre, so their distances differ by 0, well within the margin of
    // 10.
    EXPECT_EQ(ResearchConnection::Classify({100, 0, 0}, {0, 100, 0}, s), ResearchConnection::Kind::Side);
    // A quarter of the ring is 2 * pi * 100 / 4, about 157 long. At 10 for each segment that makes
    // 15 whole ones, and the starting point comes on top.
    ASSERT_EQ(side.size(), 1u + 15u) << "157 long, 15 whole segments";
    // All the points must keep the ring's radius; a connection that cut the corner would come
    // closer to the centre.
    for (const auto& p : side) {
        EXPECT_NEAR(glm::length(p), 100.0f, 1e-3f);
    }
    // A short arc is lengthened up to the least side length.
    const auto shortArc = ResearchConnection::ArcPoints({100, 0, 0}, {99.5f, 10.0f, 0}, centre, s);
    // The arc spans about 0.1 radians at radius 100, so it is 10 long and has one whole segment.
    // Three more segments of 10 bring it to the least length of 40, and with the starting point
    // that makes 5 points.
    EXPECT_EQ(shortArc.size(), 1u + 1u + 3u) << "one whole segment and three more to reach 40";
    // Out along the radius to the target's ring, then round it: the corner first, then the arc.
    const auto broken = ResearchConnection::Points({50, 0, 0}, {0, 100, 0}, centre, s);
    // Here the ends are 50 and 100 from the centre, too far apart for one ring, and the target
    // does not lie straight outwards either, so neither simpler shape fits.
    EXPECT_EQ(ResearchConnection::Classify({50, 0, 0}, {0, 100, 0}, s), ResearchConnection::Kind::Broken);
    ASSERT_GE(broken.size(), 3u);
    EXPECT_EQ(broken[0], glm::vec3(50, 0, 0));
    EXPECT_EQ(broken[2], glm::vec3(0, 100, 0));
    // The corner is compared loosely, up to 1 in x and 6 in y, while the start and the target must
    // match exactly.
    EXPECT_NEAR(broken[1].x, 100.0f, 1.0f);
    EXPECT_NEAR(broken[1].y, 0.0f, 6.0f);
}

TEST(ResearchConnection, AnArcOfRadiusZeroHasNoStep) {
    UiImplementation::ResearchConnectorSettings s;
    s.SegmentLength = 10.0f;
    s.MinSideConnectorLength = 40.0f;
    // The target is the centre itself, so the ring has radius 0 and a segment of length 10 spans
    // no finite angle on it. The arc then consists of its starting point only.
    const auto arc = ResearchConnection::ArcPoints({0, 50, 0}, {0, 0, 0}, glm::vec3(0.0f), s);
    EXPECT_EQ(arc, std::vector<glm::vec3>{glm::vec3(0, 50, 0)});
    // The same target through the whole choice of shapes: whichever one is taken, no coordinate
    // may be infinite or not a number, since such a point could not be drawn.
    for (const auto& p : ResearchConnection::Points({50, 0, 0}, {0, 0, 0}, glm::vec3(0.0f), s)) {
        EXPECT_TRUE(std::isfinite(p.x) && std::isfinite(p.y)) << p.x << ", " << p.y;
    }
}

TEST(SharedResearchView, ShowsTheNationsWorkingOnItHalvesToEvenAndHidesWhenItEnds) {
    Testing::UiTestScene world;
    auto object = world.scene->CreateObject("View");
    auto& group = object->AddComponent<Engine::UI::CanvasGroup>();
    auto& number = object->CreateChild("Number")->AddComponent<Engine::UI::Label>();
    auto& bar = object->CreateChild("Bar")->AddComponent<Engine::UI::Image>();
    auto& view = object->AddComponent<UiImplementation::SharedResearchView>(
        std::static_pointer_cast<Engine::UI::Label>(number.shared_from_this()),
        std::static_pointer_cast<Engine::UI::Image>(bar.shared_from_this()), glm::vec2(0.2f, 0.8f),
        std::static_pointer_cast<Engine::UI::CanvasGroup>(group.shared_from_this()));
    // 2.5 goes down to 2 and 3.5 goes up to 4, both to the even neighbour. Rounding halves up
    // would show 3 for the first.
    for (const auto& [speed, shown] : {std::pair{2.5f, "2"}, {3.5f, "4"}, {1.0f, "1"}}) {
        view.OnResearchSpeedChanged(speed);
        EXPECT_EQ(number.GetText(), shown) << speed;
    }
    view.OnProgress(0.5f);
    EXPECT_FLOAT_EQ(bar.FillAmount(), 0.5f);
    // Progress beyond the end stops at 0.8, the upper limit given to the view, and not at a full
    // bar.
    view.OnProgress(3.0f);
    EXPECT_FLOAT_EQ(bar.FillAmount(), 0.8f);
    // The states are ordered so that each one has to flip the alpha left by the one before it; a
    // state that is ignored cannot pass by chance. A paused research stays visible, while a
    // cancelled one is hidden like a completed one.
    for (const auto& [state, alpha] : {std::pair{GameActionState::Completed, 0.0f},
                                       {GameActionState::Started, 1.0f},
                                       {GameActionState::Cancelled, 0.0f},
                                       {GameActionState::Paused, 1.0f}}) {
        view.OnResearchStateChanged(state);
        EXPECT_EQ(group.Alpha(), alpha);
    }
}

TEST(DiplomacySummaryWidget, DotsDashesAndFallenPowers) {
    Testing::UiTestScene world;
    auto object = world.scene->CreateObject("Summary");
    object->AddComponent<Engine::UI::RectTransform>();
    auto& summary = object->AddComponent<UiImplementation::DiplomacySummaryWidget>();
    const glm::vec4 none(0.5f), dead(0.1f, 0.1f, 0.1f, 1.0f), a(1, 0, 0, 1), b(0, 0, 1, 1), clear(0.0f);
    summary.Init(none, dead);
    // One power has nobody to be joined to: n dots have n - 1 dashes between them, which is none
    // here.
    summary.Setup(1);
    EXPECT_EQ(summary.Dots().size(), 1u);
    EXPECT_TRUE(summary.Dashes().empty());

    summary.Setup(3);
    // A dash takes the colour of its two neighbours when they are equal and is clear when they
    // differ. For a, a, b the first dash is a and the second is clear.
    summary.UpdateWidget({a, a, b}, 3);
    ASSERT_EQ(summary.Dashes().size(), 2u);
    EXPECT_EQ(summary.Dashes()[0]->Color(), a);
    EXPECT_EQ(summary.Dashes()[1]->Color(), clear);
    // Three dots and two dashes. Had the row of the first setup stayed, its dot would make it 6.
    EXPECT_EQ(object->Children().size(), 5u) << "set up again, the first row is gone";

    summary.Setup(4);
    // The second argument is the number of powers still standing, so the dots from index 2 on take
    // the dead colour whatever colour is passed for them.
    summary.UpdateWidget({a, b, a, a}, 2);
    std::vector<glm::vec4> dots;
    for (auto* dot : summary.Dots()) {
        dots.push_back(dot->Color());
    }
    EXPECT_EQ(dots, (std::vector<glm::vec4>{a, b, dead, dead}));
    // The dash compares the colours that were passed in, a and a, and not the dead colour the two
    // dots show.
    EXPECT_EQ(summary.Dashes()[2]->Color(), a) << "the pact of the fallen is still drawn";
    // One colour for four dots: those without a colour of their own fall back to the neutral one,
    // and the list is not read past its end.
    summary.UpdateWidget({a}, 4);
    EXPECT_EQ(summary.Dots()[1]->Color(), none);
}

TEST(DiplomacyWidgets, TreatyIndicatorMarkerAndAButtonWithoutItsButtonPart) {
    Testing::UiTestScene world;
    auto object = world.scene->CreateObject("Power");
    auto indicatorObject = object->CreateChild("Indicator");
    indicatorObject->AddComponent<Engine::UI::RectTransform>(glm::vec2(0.0f), glm::vec2(40.0f, 8.0f));
    auto& indicator = indicatorObject->AddComponent<Engine::UI::Image>();
    const glm::vec4 original(0.3f, 0.3f, 0.3f, 1.0f), pact(0, 1, 0, 1);
    // Set before the button is made, since this is the colour the button has to come back to once
    // the treaty is gone.
    indicator.SetColor(original);
    auto& name = object->CreateChild("Name")->AddComponent<Engine::UI::Label>();
    UiImplementation::DiplomacyPowerButton::Parts parts;
    parts.TreatyIndicator = std::static_pointer_cast<Engine::UI::Image>(indicator.shared_from_this());
    parts.PowerName = std::static_pointer_cast<Engine::UI::Label>(name.shared_from_this());
    auto& button = object->AddComponent<UiImplementation::DiplomacyPowerButton>(parts);
    button.Init(nullptr, Palette(), nullptr);
    // -1 stands for a button that has not been given a superpower yet.
    EXPECT_EQ(button.SuperpowerId(), -1);
    button.SetUp(4, nullptr);
    EXPECT_EQ(button.SuperpowerId(), 4) << "no button part: still set up";

    const auto* treaty = reinterpret_cast<const Diplomacy::ITreaty*>(&button);
    button.SetTreaty(treaty, 20.0f, pact);
    EXPECT_EQ(indicator.Color(), pact);
    // The lane distance of 20 widens the indicator from 40 to 50 and leaves its height at 8.
    EXPECT_EQ(indicatorObject->GetComponent<Engine::UI::RectTransform>()->Size(), glm::vec2(50.0f, 8.0f));
    // Without a treaty both changes are undone: the authored colour comes back although `pact` is
    // passed again, and the width returns to 40.
    button.SetTreaty(nullptr, 0.0f, pact);
    EXPECT_EQ(indicator.Color(), original) << "no treaty: the own colour whatever is passed";
    EXPECT_EQ(indicatorObject->GetComponent<Engine::UI::RectTransform>()->Size(), glm::vec2(40.0f, 8.0f));

    auto markerObject = world.scene->CreateObject("Marker");
    markerObject->AddComponent<Engine::UI::RectTransform>(glm::vec2(0.0f), glm::vec2(300.0f, 300.0f));
    auto& image = markerObject->AddComponent<Engine::UI::Image>();
    auto& marker = markerObject->AddComponent<UiImplementation::TreatyMarker>(
        std::static_pointer_cast<Engine::UI::Image>(image.shared_from_this()));
    // Called twice on purpose: the size has to be worked out from the authored 300 each time. 300
    // - 2 * 20 gives 260, while a second call that started from the shrunken size would end at
    // 220.
    marker.SetSizeByLaneDistance(20.0f);
    marker.SetSizeByLaneDistance(20.0f);
    EXPECT_EQ(markerObject->GetComponent<Engine::UI::RectTransform>()->Size(), glm::vec2(260.0f, 260.0f));
    EXPECT_EQ(marker.LaneDistance(), 20.0f);
    // Enabling also makes the marker's node active, and disabling deactivates it, so a marker not
    // in use is not drawn at all.
    marker.Enable(45.0f, 0.25f, pact);
    EXPECT_TRUE(markerObject->ActiveSelf());
    EXPECT_FLOAT_EQ(image.FillAmount(), 0.25f);
    marker.Disable();
    EXPECT_FALSE(markerObject->ActiveSelf());
}

}  // namespace

namespace {

using UiImplementation::ResearchButton;
using UiImplementation::Stage;

// The shipped research window over the research of a match whose local superpower (1) has two
// nations, bound by the window's presenter.
struct ResearchScreen {
    // Joins both superpowers before the presenter is built, so the presenter finds their research
    // already in the storages. The storages and the command factory come from the match's scene,
    // while the window comes from the user interface's own container; the presenter is the link
    // between the two.
    ResearchScreen() {
        world.Join(2);
        power = world.Join(1);
        window = ui.container->Resolve<UiImplementation::ResearchWindow>();
        UiImplementation::SuperpowerResearchReactivePresenter::Services s;
        s.Window = window;
        s.Session = world.root->Resolve<Quor::MVRP::Storage::ISingletonStorage<Game::Session::ISession>>();
        // Chosen before the presenter exists, because the superweapon nodes take their names from
        // this list: its first entry is the weapon of SUPERWEAPON_1.
        s.Session->Value()->GameSessionDescription()->SetSelectedSuperweapons(
            {Rockets::WeaponType::Tsar, Rockets::WeaponType::StealthBomber});
        s.Research =
            world.scene->Resolve<Quor::MVRP::Storage::IEntitiesStorage<Research::ISuperpowerResearch>>();
        s.Superpowers =
            world.scene->Resolve<Quor::MVRP::Storage::IEntitiesStorage<Superpowers::ISuperpower>>();
        s.Jobs = world.scene->Resolve<Quor::MVRP::Storage::IEntitiesStorage<Research::IResearchJob>>();
        auto commands = world.scene->Resolve<Quor::DI::IFactory<Research::ResearchCommand>>();
        // Each call makes a new research command. The lambda holds the factory by shared pointer,
        // so it stays valid after this constructor returns.
        s.MakeResearchCommand = [commands] { return commands->Create(); };
        s.Cancel = cancel;
        presenter = std::make_shared<UiImplementation::SuperpowerResearchReactivePresenter>(std::move(s));
        // Takes the place of a player's selection: the nations of the local superpower, two of
        // them, are the ones a started research is given.
        world.scene->Resolve<Testing::NationSelection>()->selected = Testing::MatchWorld::NationsOf(*power);
    }
    // Fatal gtest checks need a function that returns void, so this one only expects. The name
    // must be that of an existing node; a wrong one is reported before the pointer is used.
    ResearchButton& Button(const std::string& research) {
        auto* button = window->Find(research);
        EXPECT_NE(button, nullptr) << research;
        return *button;
    }
    // Completes a research of superpower 1 through the controller, without starting it from the
    // window or stepping any frames.
    void Finish(const std::string& research) {
        world.scene->Resolve<Research::ResearchController>()->FinishResearch(1, research);
    }
    void Open() {
        ui.manager->OpenWindow("Research");
        ui.Settle();
    }
    Engine::UI::Button& Start() { return *ui.Part<Engine::UI::Button>(*window, "Start"); }
    std::string Name() { return ui.Part<Engine::UI::Label>(*window, "ResearchName")->GetText(); }

    // The match is declared first and the presenter last. The presenter is therefore destroyed
    // before the window it writes to and before the match it listens to.
    Testing::AbilityWorld world;
    ShippedUi ui;
    std::shared_ptr<Superpowers::ISuperpower> power;
    std::shared_ptr<UiImplementation::ResearchWindow> window;
    std::shared_ptr<CountingCommand> cancel = std::make_shared<CountingCommand>();
    std::shared_ptr<UiImplementation::SuperpowerResearchReactivePresenter> presenter;
};

TEST(ResearchWindow, EveryNodeIsOnItsButtonAndTurnsAvailableWhenItsLastRequirementCompletes) {
    ResearchScreen screen;
    // A button can be found by its index or by the name of its research. The first and the last
    // index used here fix both ends of the assignment of researches to nodes.
    EXPECT_EQ(screen.window->Find(0)->Research(), "09_TN_0");
    EXPECT_EQ(screen.window->Find(21)->Research(), "SUPERWEAPON_2");
    EXPECT_EQ(screen.Button("09_TN_0").CurrentStage(), Stage::Available);
    // The last efficiency research needs the one before it and the fourth of reconnaissance.
    auto& last = screen.Button("09_TN_19");
    EXPECT_EQ(last.CurrentStage(), Stage::Unavailable);
    for (const auto* research :
         {"09_TN_15", "09_TN_16", "09_TN_17", "09_TN_18", "09_TN_10", "09_TN_11", "09_TN_12"}) {
        screen.Finish(research);
    }
    // Seven researches are done, but 09_TN_13, the second of the two requirements, is missing: one
    // completed requirement is not enough.
    EXPECT_EQ(last.CurrentStage(), Stage::Unavailable);
    EXPECT_EQ(screen.Button("09_TN_18").CurrentStage(), Stage::Completed);
    screen.Finish("09_TN_13");
    EXPECT_EQ(last.CurrentStage(), Stage::Available) << "without reopening the window";
    ASSERT_NE(last.Connector(), nullptr);
    EXPECT_EQ(last.Connector()->Lines().size(), 2u) << "one line to each requirement";

    // Created only now, so the log holds just the warnings caused by the two calls below.
    Testing::CapturingLog log;
    last.SetStage(Stage::Completed);
    // Completed is final: a later stage is refused with a warning and the button keeps what it
    // shows.
    last.SetStage(Stage::Available);
    EXPECT_EQ(last.CurrentStage(), Stage::Completed);
    EXPECT_EQ(log.Messages(Utilities::Logging::LogSeverity::Warning),
              std::vector<std::string>{
                  "Attempted to set Research stage Available when research is already completed"});
}

TEST(ResearchWindow, ASuperweaponResearchFollowsTheCapitalUntilItIsDone) {
    ResearchScreen screen;
    auto& first = screen.Button("SUPERWEAPON_1");
    EXPECT_EQ(first.CurrentStage(), Stage::Available);
    const auto capital = screen.power->Capital();
    // Losing the capital takes the research away and getting it back returns it, both at once
    // through the model and without reopening the window.
    screen.power->SetCapital(nullptr);
    EXPECT_EQ(first.CurrentStage(), Stage::Unavailable);
    screen.power->SetCapital(capital);
    EXPECT_EQ(first.CurrentStage(), Stage::Available);
    screen.Finish("SUPERWEAPON_1");
    // The same loss after completion must change nothing, since a finished research does not fall
    // back to unavailable.
    screen.power->SetCapital(nullptr);
    EXPECT_EQ(first.CurrentStage(), Stage::Completed);
    EXPECT_EQ(first.ResearchName(), "Research_Tsar") << "the match's own superweapon";
}

TEST(ResearchWindow, FocusStartsTheResearchWithTheSelectedNationsAndReopeningClearsIt) {
    ResearchScreen screen;
    screen.Open();
    // Nothing is focused right after opening, so there is no research to start.
    EXPECT_FALSE(screen.Start().IsInteractable());
    auto& missiles = screen.Button("09_TN_0");
    // Clicks the node of the shipped screen instead of calling the window, so the link from the
    // node "Research0" to the research 09_TN_0 is tested too.
    screen.ui.Part<Engine::UI::Button>(*screen.window, "Research0")->Click();
    EXPECT_EQ(screen.window->FocusedResearch(), "09_TN_0");
    EXPECT_TRUE(missiles.IsSelected());
    EXPECT_EQ(screen.Name(), "Medium-range missiles");
    const auto colour = [&](const char* node) {
        return screen.ui.Part<Engine::UI::Image>(*screen.window, node)->Color();
    };
    const auto focused = Palette()->GetColor("Hud.ResearchFocused");
    EXPECT_EQ(colour("Research0"), focused);
    EXPECT_EQ(colour("Research0Icon"), focused) << "an available research's icon takes its ring's colour";
    EXPECT_EQ(colour("Research0Background"), Palette()->GetColor("Hud.ResearchBlack"));
    EXPECT_TRUE(screen.Start().IsInteractable());

    // Null is a valid selection and means none: the start button is blocked and the name is
    // cleared. The research is then selected again from code, which must work as the click did.
    screen.window->SetResearchSelected(nullptr);
    EXPECT_FALSE(screen.Start().IsInteractable());
    EXPECT_EQ(screen.Name(), "");
    screen.window->SetResearchSelected(&missiles);

    // The click creates the job for the nations selected in the fixture; the controller is asked
    // for it below by superpower and research name.
    screen.Start().Click();
    const auto job = screen.world.scene->Resolve<Research::ResearchController>()->JobOf(1, "09_TN_0");
    ASSERT_NE(job, nullptr);
    auto* number = screen.ui.Part<Engine::UI::Label>(*screen.window, "Research0Number");
    auto* progress = screen.ui.Part<Engine::UI::CanvasGroup>(*screen.window, "Research0Progress");
    EXPECT_EQ(number->GetText(), "2") << "two nations research it";
    EXPECT_EQ(progress->Alpha(), 1.0f);
    // The job's own action ends here and not the research through the controller; the progress
    // display listens to the action and hides at once.
    job->Action()->SetState(GameActionState::Completed);
    EXPECT_EQ(progress->Alpha(), 0.0f);

    screen.ui.Part<Engine::UI::Button>(*screen.window, "Cancel")->Click();
    EXPECT_EQ(screen.cancel->executed, 1);
    screen.ui.manager->CloseWindow("Research");
    // The closing has to run its course before the window is opened again, so that the second
    // opening starts anew and is seen to clear the focus.
    screen.ui.Settle();
    screen.Open();
    EXPECT_EQ(screen.window->FocusedResearch(), "");
    EXPECT_FALSE(missiles.IsSelected());
}

}  // namespace

namespace {

TEST(UiInstaller, WithoutTheInGameScreensTheMatchGetsStandInsThatStillRunItsCommands) {
    Testing::TemporaryFolder assets;
    const auto shipped = Testing::AssetsFolder();
    // Screens lie in subfolders of "Ui", which a plain copy would leave out; hence the recursive
    // option. The palette is not copied because it is passed to the installer as an object.
    std::filesystem::copy(shipped / "Ui", assets.Path() / "Ui", std::filesystem::copy_options::recursive);
    std::filesystem::copy(shipped / "Localization", assets.Path() / "Localization");
    // Opening the stream empties the copied settings, and the temporary stream is closed at the
    // end of the statement, so the new text is on disk before the installer reads it. The only
    // screen listed is the intro, tied to a symbol; the game, pause and research screens are all
    // absent.
    std::ofstream(assets.Path() / "Ui" / "UiSettings.json")
        << R"({"setups": [{"useWithSymbols": ["Premium"], "screens": ["Screens/Intro.json"]}]})";
    Testing::CapturingLog log;
    Testing::UiTestScene world;
    auto container = Quor::DI::Container::CreateRoot("Ui");
    // Only the frame loop and the update manager are bound. The installer has to manage without
    // input, options, display and analytics here.
    container->Bind<Engine::FrameLoop>().FromInstance(world.frames);
    container->Bind<Quor::QuorTime::Update::UpdateManager>()
        .As<Quor::QuorTime::Update::ILoopManager>()
        .FromInstance(world.loop);
    container->Install(UiImplementation::UiInstaller(assets.Path(), Palette(), world.scene.get()));
    container->Start();
    const auto game = container->Resolve<UiSystem::IGameWindow>();
    const auto pause = container->Resolve<UiSystem::IGamePauseWindow>();
    ASSERT_NE(game, nullptr);
    ASSERT_NE(pause, nullptr);
    EXPECT_NE(container->Resolve<UiImplementation::ResearchWindow>(), nullptr);
    EXPECT_EQ(pause->WindowId(), "Pause");
    auto command = std::make_shared<CountingCommand>();
    game->SetPauseGameCommand(command);
    // There is no toggle or panel behind this window, so the call has nothing to show and must
    // simply return.
    game->ShowFastForwardView(true);
    // The command that came in through the interface is run through the concrete type: both names
    // lead to the same object, and it keeps its commands without having a screen.
    container->Resolve<UiImplementation::GameWindow>()->PauseGame();
    EXPECT_EQ(command->executed, 1);
    for (const auto* screen : {"Game", "Pause", "Research"}) {
        EXPECT_TRUE(log.Contains("The screen " + std::string(screen) +
                                 " is not among the screens; the match goes without it"))
            << screen;
    }
    // This test uses no fixture, so it disposes the container itself, while the world it was built
    // on is still there.
    container->Dispose();
}

}  // namespace

namespace {

TEST(SuperweaponButton, InAMatchTheSlotShowsItsOwnWeaponOnceResearched) {
    Testing::AbilityWorld world;
    // Superpower 1 is the one whose slot is looked at.
    world.Join(2);
    world.Join(1);
    auto plus = std::make_shared<Engine::Sprite>();
    auto empty = std::make_shared<Engine::Sprite>();
    // Only the weapon expected in the slot has icons. Its ready sprite is null, so the button can
    // show the plus only by choosing the right weapon and the right one of its two sprites.
    const auto icons = std::make_shared<UiImplementation::SuperweaponIconsRepository>(
        std::map<Rockets::WeaponType, UiImplementation::SuperweaponIconsRepository::Icons>{
            {Rockets::WeaponType::Tsar, {nullptr, plus}}},
        empty);
    ButtonFixture<UiImplementation::SuperweaponButton> f;
    f.widget->Init(icons, *Palette());
    // Binds the match's ability in place of the fixture's own, so the weapon and the availability
    // come from the real slot command and not from SlotCommand.
    f.widget->Init(world.AbilitiesOf(1)->Superweapon1());
    EXPECT_EQ(f.widget->WeaponType(), Rockets::WeaponType::Tsar);
    EXPECT_TRUE(f.Shown(f.lock)) << "not researched yet";
    EXPECT_EQ(f.icon->GetSprite(), empty);
    EXPECT_FALSE(f.button->IsInteractable());

    // Finishing the research is the only step taken. The widget is not bound again, so the lock,
    // the sprite, the click and the text all have to follow from the ability's own notifications.
    world.scene->Resolve<Research::ResearchController>()->FinishResearch(1, "SUPERWEAPON_1");
    EXPECT_EQ(world.AbilitiesOf(1)->Superweapon1()->State(), AbilityState::Researched);
    EXPECT_FALSE(f.Shown(f.lock));
    EXPECT_EQ(f.icon->GetSprite(), plus);
    EXPECT_TRUE(f.button->IsInteractable());
    EXPECT_EQ(f.description->Term(), "Tabellenblatt1/14_SW_ReadyBuild");
}

}  // namespace
