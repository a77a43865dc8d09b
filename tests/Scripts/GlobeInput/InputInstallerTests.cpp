/*
 * Installs InputInstaller into a container, as a game would, and checks what can be resolved from
 * it. The tests first bind what the installer's objects depend on, such as the engine input and
 * the loop manager, then install, start the root and resolve. Input and update manager share one
 * FrameLoop, so stepping that loop moves both on together. The last test needs no container: it
 * reads the settings alone, from the shipped file and from one with bad values.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>

#include "CapturingLog.h"
#include "GlobeInput/AttackGlobeInput.h"
#include "GlobeInput/CancelInputCommand.h"
#include "GlobeInput/GlobeCameraInputs.h"
#include "GlobeInput/InputInstaller.h"
#include "GlobeInput/TapGlobeInput.h"
#include "Hotkeys/ConfigurableCommand.h"
#include "Hotkeys/HotkeyGroupController.h"
#include "Hotkeys/HotkeyMonitor.h"
#include "Hotkeys/MultiselectReporter.h"
#include "Rockets/View/AttackMarkers.h"
#include "Rockets/View/TemporaryAttackIndicator.h"
#include "TemporaryFolder.h"
#include "TestAssets.h"
#include "di/Container.h"
#include "reactive/Event.h"
#include "time/Coroutines/CoroutineDispatcher.h"
#include "time/TimeControl/TimeManager.h"
#include "time/Update/UpdateManager.h"

namespace {

using namespace Quorvel;
using namespace Quorvel::GlobeInput;
using namespace Quorvel::GlobeInput::Gestures;

const std::filesystem::path Assets = Testing::AssetsFolder();

// Covers three things in turn: how the gesture recognizers relate, that an input resolved by its
// interface is the same object as by its class, and that the cancel command reaches the UI input.
TEST(InputInstaller, BindsTheInputsOverOneDispatcherWithTheGlobesRelations) {
    auto frames = std::make_shared<Engine::FrameLoop>();
    auto root = Quor::DI::Container::CreateRoot("Game");
    root->Bind<Engine::Input>().FromInstance(std::make_shared<Engine::Input>(*frames));
    // The factory captures the same frame loop that drives the input; with a loop of its own the
    // manager would never see the frames stepped here.
    root->Bind<Quor::QuorTime::Update::UpdateManager>().As<Quor::QuorTime::Update::ILoopManager>().AsSingle(
        [frames](Quor::DI::Container&) {
            return std::make_shared<Quor::QuorTime::Update::UpdateManager>(
                std::make_shared<Quor::QuorTime::TimeControl::TimeManager>(), frames);
        });
    root->Install(
        InputInstaller(InputInstaller::ReadSettings(Assets / "Input" / "ContextualInputSettings.json")));
    root->Start();

    auto tap = root->Resolve<TapGestureRecognizer>();
    auto attack = root->Resolve<AttackConfirmGestureRecognizer>();
    auto pan = root->Resolve<PanGestureRecognizer>();
    auto scale = root->Resolve<ScaleGestureRecognizer>();
    // Tap and hold both wait for the pan to fail, so a drag wins over either. They do not wait for
    // each other and may run together, which lets one press serve both.
    EXPECT_TRUE(tap->Requires(*pan));
    EXPECT_TRUE(attack->Requires(*pan));
    EXPECT_FALSE(tap->Requires(*attack));
    EXPECT_TRUE(tap->CanRunWith(*attack));
    EXPECT_TRUE(pan->CanRunWith(*scale));
    EXPECT_FALSE(attack->CanRunWith(*scale));
    EXPECT_FALSE(tap->CanRunWith(*scale));

    // Each input is one instance under its contracts; the zoom listens from the start, the
    // rotation once the camera resumes it.
    using TapInput = IInput<PositionConstraintData, InputSignal>;
    using HoldInput = IInput<AttackInputData, InputSignal>;
    // The cast turns the concrete pointer into one to the same interface, so equal addresses mean
    // one shared instance. With two instances, arming through one contract would be invisible
    // through the other.
    EXPECT_EQ(root->Resolve<TapInput>().get(), static_cast<TapInput*>(root->Resolve<TapGlobeInput>().get()));
    EXPECT_EQ(root->Resolve<HoldInput>().get(),
              static_cast<HoldInput*>(root->Resolve<AttackGlobeInput>().get()));
    EXPECT_TRUE(root->Resolve<GestureRotationInput>()->IsSuspended());
    EXPECT_FALSE(root->Resolve<GestureZoomInput>()->IsSuspended());
    EXPECT_TRUE(root->Resolve<Engine::UI::EventSystem>()->CurrentInputModule());
    // Without templates the markers still exist: they only keep where they are shown.
    const auto markers = root->Resolve<Rockets::View::AttackMarkers>();
    EXPECT_TRUE(markers->Attack && markers->Dravel && markers->OutOfRange);

    int failures = 0;
    // Armed without a pass callback. The count of 1 shows that the command and this interface lead
    // to the same UI input.
    root->Resolve<IInput<UIOptionConstraint, std::string>>()->ExpectInput(UIOptionConstraint::Anything, {},
                                                                          [&] { ++failures; });
    root->Resolve<CancelInputCommand>()->Execute();
    EXPECT_EQ(failures, 1);
}

// Stands in for the window system. Changing id alone tells nobody; a listener learns of it only
// once changed is raised.
struct OnScreen final : Hotkeys::ICurrentWindow {
    std::string id = "Game";
    Quor::Reactive::Event<> changed;
    std::string CurrentWindowId() const override { return id; }
    Quor::Reactive::Event<>& CurrentWindowChanged() override { return changed; }
};

// Counts the calls, so a test can tell one hide from several.
struct Marker final : Rockets::View::IAttackIndicator {
    int shown = 0;
    int hidden = 0;
    void Show(const glm::vec3&, float) override { ++shown; }
    void Hide() override { ++hidden; }
};

// Walks through the optional parts with all that they depend on bound: key presses reach commands
// through the monitor, the window on screen picks the hotkey group, the markers come from the
// given factories, and a held shift turns A into select-all.
TEST(InputInstaller, BindsTheHotkeysTheMarkersAndTheMultiselectReporterOfTheMatch) {
    auto frames = std::make_shared<Engine::FrameLoop>();
    auto input = std::make_shared<Engine::Input>(*frames);
    auto root = Quor::DI::Container::CreateRoot("Game");
    root->Bind<Engine::Input>().FromInstance(input);
    root->Bind<Quor::QuorTime::Update::UpdateManager>().As<Quor::QuorTime::Update::ILoopManager>().AsSingle(
        [frames](Quor::DI::Container&) {
            return std::make_shared<Quor::QuorTime::Update::UpdateManager>(
                std::make_shared<Quor::QuorTime::TimeControl::TimeManager>(), frames);
        });
    auto routines = std::make_shared<Quor::QuorTime::Coroutines::CoroutineDispatcher>(frames);
    root->Bind<Quor::QuorTime::Coroutines::ICoroutineDispatcher>().FromInstance(routines);
    // Without default bindings, P for Pause is the only key bound, so no other action can fire on
    // it.
    auto config = std::make_shared<Hotkeys::HotkeyConfig>(nullptr);
    config->RebindAction(Hotkeys::HotkeyAction::Pause, Engine::KeyCode::P);
    root->Bind<Hotkeys::HotkeyConfig>().FromInstance(config);
    auto screen = std::make_shared<OnScreen>();
    root->Bind<Hotkeys::ICurrentWindow>().FromInstance(screen);
    // Filled as the factories run, so the test can compare the marker the container made with the
    // one handed out. An entry stays null until its factory has been called.
    std::map<std::string, std::shared_ptr<Marker>> made;
    // The name is copied into the factory because the parameter is gone by the time the container
    // calls it; the map is captured by reference so that the test sees what was made.
    const auto marker = [&made](std::string name) {
        return [&made, name](Quor::DI::Container&) { return made[name] = std::make_shared<Marker>(); };
    };
    // The three factories are told apart by position: attack, dravel, out of range. Swapping two
    // of them would break the comparisons of the markers below.
    root->Install(
        InputInstaller(InputInstaller::ReadSettings(Assets / "Input" / "ContextualInputSettings.json"), {},
                       {marker("attack"), marker("dravel"), marker("out of range")}));
    root->Start();

    // The monitor reads the application's keys, in the group of the window on screen.
    auto monitor = root->Resolve<Hotkeys::HotkeyMonitor>();
    EXPECT_EQ(root->Resolve<Hotkeys::IHotkeyMonitor>().get(),
              static_cast<Hotkeys::IHotkeyMonitor*>(monitor.get()));
    // The group asserted next is Game although the test never sets it: it comes from the id of the
    // window on screen.
    ASSERT_TRUE(root->TryResolve<Hotkeys::HotkeyGroupController>());
    EXPECT_EQ(monitor->Group(), Hotkeys::HotkeyGroup::Game);
    int paused = 0;
    monitor->RegisterCommand(Hotkeys::HotkeyAction::Pause, Hotkeys::HotkeyGroup::Game,
                             std::make_shared<Hotkeys::ConfigurableCommand>([&] { ++paused; }));
    input->PressKey(Engine::KeyCode::P);
    frames->Step(0.02f);
    EXPECT_EQ(paused, 1);
    screen->id = "Ending";
    // Ending has no hotkeys of its own, so the group falls back to None and the match's commands
    // stop firing.
    screen->changed.Raise();
    EXPECT_EQ(monitor->Group(), Hotkeys::HotkeyGroup::None);

    // One marker object per template; the out-of-range one hides itself when its time is up.
    auto markers = root->Resolve<Rockets::View::AttackMarkers>();
    EXPECT_EQ(markers->Attack, made["attack"]);
    EXPECT_EQ(markers->Dravel, made["dravel"]);
    auto temporary = root->Resolve<Rockets::View::TemporaryAttackIndicator>();
    EXPECT_EQ(markers->OutOfRange, temporary);
    // The out-of-range marker is wrapped: callers show the wrapper, which passes the call on to
    // the factory's marker and adds the time limit.
    EXPECT_EQ(temporary->Wrapped(), made["out of range"]);
    temporary->Show(glm::vec3(0, 0, 5), 0.1f);
    // Ten frames of 0.02 s make 0.2 s, twice the time asked for, so the hide is due well within
    // them and must not be repeated in the frames after it.
    frames->StepFrames(10, 0.02f);
    EXPECT_EQ(made["out of range"]->shown, 1);
    EXPECT_EQ(made["out of range"]->hidden, 1);

    // The multi-select reporter watches the match's six keys.
    auto reporter = root->Resolve<Hotkeys::IMultiselectReporter>();
    EXPECT_EQ(reporter.get(), static_cast<Hotkeys::IMultiselectReporter*>(
                                  root->Resolve<Hotkeys::MultiselectReporter>().get()));
    int selectAll = 0;
    auto all = reporter->SelectAllRequested().Subscribe([&] { ++selectAll; });
    // Shift gets a frame of its own, so it is already held when A goes down.
    input->PressKey(Engine::KeyCode::RightShift);
    frames->Step(0.02f);
    input->PressKey(Engine::KeyCode::A);
    frames->Step(0.02f);
    EXPECT_EQ(selectAll, 1);
}

// In the bad file the radius is negative and layer 40 has no bit in a 32-bit mask, so both take
// their defaults, 0.1 and layer 8. The valid globe layer 3 is kept, which shows that one bad value
// does not discard the others, and each bad value logs one error.
TEST(InputInstaller, TheShippedSettingsCastCountriesAndTheOceanAndBadValuesFallBack) {
    const auto shipped = InputInstaller::ReadSettings(Assets / "Input" / "ContextualInputSettings.json");
    EXPECT_EQ(shipped->GetMaskForConstraint(ExpectedPositionConstraint::Country), 1 << 8);
    EXPECT_EQ(shipped->GetMaskForConstraint(ExpectedPositionConstraint::Globe), 1 << 9);
    EXPECT_EQ(shipped->GetMaskForConstraint(ExpectedPositionConstraint::AnyPhysicalObject),
              (1 << 8) | (1 << 9) | (1 << 10));
    EXPECT_GT(shipped->SphereCastRadius(), 0.0f);

    Testing::TemporaryFolder folder;
    const auto file = folder.Path() / "settings.json";
    // The stream is a temporary, closed at the end of this statement, so the text is on disk
    // before ReadSettings opens the file.
    std::ofstream(file) << R"({"sphereCastRadius": -1, "layers": {"country": 40, "globe": 3, "rocket": 10}})";
    Testing::CapturingLog log;
    const auto bad = InputInstaller::ReadSettings(file);
    EXPECT_FLOAT_EQ(bad->SphereCastRadius(), 0.1f);
    EXPECT_EQ(bad->GetMaskForConstraint(ExpectedPositionConstraint::Country), 1 << 8);
    EXPECT_EQ(bad->GetMaskForConstraint(ExpectedPositionConstraint::Globe), 1 << 3);
    EXPECT_EQ(log.Messages(Utilities::Logging::LogSeverity::Error).size(), 2u);
}

}  // namespace
