/*
 * Tests how fast forward, the gameplay pause, the play time and the application's focus act
 * together on one match. TimedMatch connects the services to recording windows, to a session with
 * only Idle and a slowing menu, and to a pausable that counts calls. Commands and application
 * events go in; the time scale, the pause flags, the window calls and the saved text are read
 * back. The loops' pause and the time scale are separate, so a match can stand still at scale 1.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "Game/Match/GameSessionKinds.h"
#include "Game/Pause/GameplayPauseKind.h"
#include "Game/Pause/SystemPauseTracker.h"
#include "Game/PlayTime/PlayTimeKind.h"
#include "Game/TimeManipulation/FastForwardToggleCommand.h"
#include "Game/TimeManipulation/TimeManipulationService.h"
#include "MatchWorld.h"
#include "Serialization/ModelSerializer.h"
#include "engine/Application/Application.h"
#include "time/TimeControl/IPause.h"

namespace Quorvel::Game {
namespace {

using State::GameSessionStateType;

// One object stands in for four interfaces, so calls from different services land in a single list
// and their order can be compared.
class RecordingWindows final : public UiSystem::IGameWindow,
                               public UiSystem::IGamePauseWindow,
                               public UiSystem::IUiVisibilityManager,
                               public Hotkeys::IHotkeyMonitor {
public:
    void SetFastForwardCommand(std::shared_ptr<Quor::MVRP::Command::ICommand>) override {}
    void ShowFastForwardView(bool show) override {
        calls.push_back(show ? "show fast forward" : "hide fast forward");
    }
    void SetPauseGameCommand(std::shared_ptr<Quor::MVRP::Command::ICommand> command) override {
        // Kept so that a test can check that the button got the very command object the pause
        // controller exposes.
        pauseButton = command;
    }
    const std::string& WindowId() const override { return id_; }
    void SetUnpauseGameCommand(std::shared_ptr<Quor::MVRP::Command::ICommand> command) override {
        resumeButton = command;
    }
    void SetExitCommand(std::shared_ptr<Quor::MVRP::Command::ICommand>) override {}
    void SetRestartCommand(std::shared_ptr<Quor::MVRP::Command::ICommand>) override {}
    void HideAll() override {}
    void ShowUi(const std::string& id) override { calls.push_back("show " + id); }
    void HideUi(const std::string& id) override { calls.push_back("hide " + id); }
    void RegisterCommand(Hotkeys::HotkeyAction action, Hotkeys::HotkeyGroup group,
                         std::shared_ptr<Quor::MVRP::Command::ICommand> command) override {
        hotkeys.push_back({action, group, std::move(command)});
    }
    // Removal is ignored, so `hotkeys` holds every registration ever made, not the ones currently
    // active.
    void UnregisterCommand(Hotkeys::HotkeyAction, Hotkeys::HotkeyGroup) override {}

    struct Hotkey {
        Hotkeys::HotkeyAction action;
        Hotkeys::HotkeyGroup group;
        std::shared_ptr<Quor::MVRP::Command::ICommand> command;
    };
    std::vector<std::string> calls;
    std::shared_ptr<Quor::MVRP::Command::ICommand> pauseButton;
    std::shared_ptr<Quor::MVRP::Command::ICommand> resumeButton;
    std::vector<Hotkey> hotkeys;

private:
    // WindowId returns a reference, so the id needs storage that lives as long as the window. It
    // shows up in the calls as "show GamePause".
    std::string id_ = "GamePause";
};

// Idle, and a menu state that slows the match down while it is open, as the radial menu does.
class TimedState final : public State::IGameSessionState {
public:
    // Either callback may be null, as for Idle; Enter and Exit check before calling.
    TimedState(GameSessionStateType type, std::function<void()> enter, std::function<void()> exit)
        : type_(type), enter_(std::move(enter)), exit_(std::move(exit)) {}
    GameSessionStateType Type() const override { return type_; }
    void Enter() override {
        if (enter_) {
            enter_();
        }
    }
    void Exit() override {
        if (exit_) {
            exit_();
        }
    }
    // The class never raises this event itself; the tests change state through the controller.
    Quor::Reactive::Event<GameSessionStateType>& TransitionRequested() override { return requested_; }

private:
    GameSessionStateType type_;
    std::function<void()> enter_, exit_;
    Quor::Reactive::Event<GameSessionStateType> requested_;
};

// Counts the pause manager's calls.
class CountingPausable final : public Quor::QuorTime::TimeControl::IPausable {
public:
    bool IsPaused() const override { return paused_; }
    void SetIsPaused(bool paused) override {
        paused_ = paused;
        // Counts every call, even one that repeats the current value, so a second pause passed on
        // to the loops would show.
        ++calls;
    }
    int calls = 0;

private:
    bool paused_ = false;
};

struct TimedMatch {
    // Only the parts declared before `world` are ready when its constructor takes the two lambdas.
    // The menu state reads `time` through `this` when it is entered or left, and `time` is null
    // until the constructor body sets it, so the menu must not be opened earlier.
    TimedMatch()
        : world(
              Testing::OctantGlobe(), Testing::TestStaticData(), true, Testing::TestRockets(), 0,
              [this](Quor::DI::Container& c) {
                  // Sets the fast-forward factor to 2.5, the scale that the toggle test expects.
                  c.Bind<Quor::DataManagement::IDataRepositoryReader>().FromInstance(Testing::MatchTables(
                      Testing::WorldGlobals() + "> Game Settings\nBase Fast Forward,2.5\n"));
                  c.Bind<Engine::Application>().FromInstance(application);
                  c.BindInterfaces<RecordingWindows>()
                      .FromInstance(windows)
                      .As<UiSystem::IGameWindow>()
                      .As<UiSystem::IGamePauseWindow>()
                      .As<UiSystem::IUiVisibilityManager>()
                      .As<Hotkeys::IHotkeyMonitor>();
              },
              [this](Quor::DI::Container& c) {
                  c.Bind<State::IGameSessionState>().FromInstance(
                      std::make_shared<TimedState>(GameSessionStateType::Idle, nullptr, nullptr));
                  c.Bind<State::IGameSessionState>().FromInstance(std::make_shared<TimedState>(
                      GameSessionStateType::UIOpen, [this] { time->SlowDown(); }, [this] { time->Reset(); }));
              }) {
        // The menu's speed comes from the superpower's blackboard: SlowDown brings the scale to
        // 0.25.
        world.AddSuperpower(0, {0},
                            [](Superpowers::EffectsBlackboard& board) { board.Set("MenuTimescale", 0.25f); });
        world.scene->Resolve<Serialization::ModelSerializer>();
        // The session and play-time models are created before the two Init calls below, so the
        // services start with them in place.
        world.scene->Resolve<Quor::MVRP::Model::IModelFactory<Session::IGameSession>>()->Create();
        world.scene->Resolve<PlayTime::Generated::PlayTimeFactory>()->Create();
        world.scene->Resolve<Quor::QuorTime::TimeControl::IPause>()->AddPausable(counter);
        time = world.scene->Resolve<TimeManipulation::ITimeManipulationService>();
        world.scene->Resolve<TimeManipulation::TimeManipulationService>()->Init();
        world.scene->Resolve<PlayTime::PlayTimeController>()->Init();
    }

    float Scale() const { return world.time->TimeScale(); }
    bool Paused() const { return pause->Model()->IsPaused(); }
    // Looks the model up on each call instead of keeping a pointer to it.
    float PlayTime() {
        return world.scene->Resolve<PlayTime::PlayTimeController::PlayTimeStorage>()->Value()->PlayTime();
    }

    // Members are built in the order of declaration: the application, the windows and the counter
    // have to come before `world`, which binds them, and the two controllers after it, since they
    // are resolved from its scene.
    std::shared_ptr<Engine::Application> application =
        std::make_shared<Engine::Application>(std::make_shared<Engine::FrameLoop>());
    std::shared_ptr<RecordingWindows> windows = std::make_shared<RecordingWindows>();
    std::shared_ptr<CountingPausable> counter = std::make_shared<CountingPausable>();
    std::shared_ptr<TimeManipulation::ITimeManipulationService> time;
    Testing::MatchWorld world;
    std::shared_ptr<Session::IGameSessionController> controller =
        world.scene->Resolve<Session::IGameSessionController>();
    std::shared_ptr<Pause::GameplayPauseController> pause =
        world.scene->Resolve<Pause::GameplayPauseController>();
};

TEST(FastForwardToggleCommand, TogglesOnlyInIdle) {
    TimedMatch m;
    auto command = m.world.scene->Resolve<TimeManipulation::FastForwardToggleCommand::Factory>()->Create();
    int changes = 0;
    command->SubscribeCanExecuteChanged([&](Quor::MVRP::Command::ICommand&) { ++changes; });
    // Forgets the window calls made while the match was set up.
    m.windows->calls.clear();

    ASSERT_TRUE(command->CanExecute());
    command->Execute();
    EXPECT_FLOAT_EQ(m.Scale(), 2.5f);
    EXPECT_TRUE(m.time->IsFastForwarded());
    command->Execute();
    EXPECT_FLOAT_EQ(m.Scale(), 1.0f);
    EXPECT_EQ(m.windows->calls, (std::vector<std::string>{"show fast forward", "hide fast forward"}));

    // Leaving Idle (its exit, then the menu's entry) tells twice; the menu slows the match
    // and the toggle does nothing there.
    m.controller->TransitionToState(GameSessionStateType::UIOpen);
    EXPECT_EQ(changes, 2);
    EXPECT_FALSE(command->CanExecute());
    // Executing although CanExecute is false must be harmless, because a caller may skip the
    // check.
    command->Execute();
    EXPECT_FLOAT_EQ(m.Scale(), 0.25f);
    m.controller->TransitionToState(GameSessionStateType::Idle);
    // The menu's exit resets the time, so Idle runs at normal speed.
    EXPECT_FLOAT_EQ(m.Scale(), 1.0f);
    EXPECT_TRUE(command->CanExecute());
}

TEST(GameplayPause, PausesTheLoopsOnceAndResumesAtNormalSpeed) {
    TimedMatch m;
    ASSERT_EQ(m.windows->pauseButton, m.pause->PauseGameplayCommand());
    ASSERT_EQ(m.windows->resumeButton, m.pause->UnpauseGameplayCommand());
    // The local superpower's ability shortcuts are registered too; these are the pause's.
    auto pauseKeys = m.windows->hotkeys;
    std::erase_if(pauseKeys,
                  [](const auto& hotkey) { return hotkey.action != Hotkeys::HotkeyAction::Pause; });
    ASSERT_EQ(pauseKeys.size(), 2u);
    // The first pause key is registered for the game group, and the second has to carry the resume
    // command.
    EXPECT_EQ(pauseKeys[0].group, Hotkeys::HotkeyGroup::Game);
    EXPECT_EQ(pauseKeys[1].command, m.pause->UnpauseGameplayCommand());

    m.controller->TransitionToState(GameSessionStateType::UIOpen);
    ASSERT_FLOAT_EQ(m.Scale(), 0.25f);
    m.windows->calls.clear();
    m.pause->PauseGameplayCommand()->Execute();
    // The repeated pause must change nothing: the counter stays at one call, and the window is
    // shown once.
    m.pause->PauseGameplayCommand()->Execute();
    EXPECT_EQ(m.counter->calls, 1);
    EXPECT_TRUE(m.Paused());
    EXPECT_TRUE(m.world.loop->IsPaused());
    // The pause stopped the scale, then leaving the menu for Idle reset it to 1 while the
    // loops stay paused: no match time passes.
    EXPECT_EQ(m.controller->CurrentState()->Type(), GameSessionStateType::Idle);
    EXPECT_FLOAT_EQ(m.Scale(), 1.0f);
    // Also fixes the order: the fast-forward view is hidden before the pause window appears.
    EXPECT_EQ(m.windows->calls,
              (std::vector<std::string>{"hide fast forward", "hide fast forward", "show GamePause"}));
    // Two seconds pass at scale 1 and the play time stays 0, so it is the paused loop that holds
    // the match, not the scale.
    m.world.Run(2.0f);
    EXPECT_FLOAT_EQ(m.PlayTime(), 0.0f);

    m.pause->UnpauseGameplayCommand()->Execute();
    EXPECT_FALSE(m.Paused());
    EXPECT_FALSE(m.world.loop->IsPaused());
    EXPECT_FLOAT_EQ(m.Scale(), 1.0f);
    EXPECT_EQ(m.windows->calls.back(), "hide GamePause");
    // One call for the pause and one for the resume.
    EXPECT_EQ(m.counter->calls, 2);
}

TEST(PlayTime, CountsRealSecondsOfRunningMatchTime) {
    TimedMatch m;
    m.time->FastForward();
    m.world.Run(2.0f);
    // At 2.5 times the speed, 2 s of running count as 2 s played, not 5.
    EXPECT_FLOAT_EQ(m.PlayTime(), 2.0f);
    m.pause->PauseGameplayCommand()->Execute();
    m.world.Run(1.0f);
    EXPECT_FLOAT_EQ(m.PlayTime(), 2.0f);

    PlayTime::PlayTimeModel model(1);
    // Progress is the time played over the target, kept within 0 and 1: 30 of 120 gives 0.25, 300
    // of 120 is capped at 1 and -5 gives 0. A target of 0 counts as reached, which avoids a
    // division by zero.
    for (const auto& [played, target, progress] : std::vector<std::tuple<float, float, float>>{
             {30.0f, 0.0f, 1.0f}, {30.0f, 120.0f, 0.25f}, {300.0f, 120.0f, 1.0f}, {-5.0f, 120.0f, 0.0f}}) {
        model.SetPlayTime(played);
        EXPECT_FLOAT_EQ(PlayTime::PlayTimeExtensions::GetProgressTowardGameTime(model, target), progress)
            << played << " of " << target;
    }
}

TEST(PlayTime, IsSavedWithTheMatch) {
    std::string saved;
    {
        // The first world lives in its own block and is gone before the second is built, so the
        // text is all that passes between them.
        Testing::MatchWorld world(Testing::OctantGlobe(), Testing::TestStaticData());
        world.scene->Resolve<PlayTime::Generated::PlayTimeFactory>()->Create()->SetPlayTime(12.5f);
        saved = world.Save();
    }
    Testing::MatchWorld world(Testing::OctantGlobe(), Testing::TestStaticData(), false);
    world.Load(saved);
    auto playTime = world.scene->Resolve<PlayTime::PlayTimeController::PlayTimeStorage>()->Value();
    // Checked before use, since the storage is empty if loading did not restore the model.
    ASSERT_NE(playTime, nullptr);
    EXPECT_FLOAT_EQ(playTime->PlayTime(), 12.5f);
}

TEST(SystemPauseTracker, SavesBeforePausingAndNeverUnpauses) {
    TimedMatch m;
    auto request = m.world.scene->Resolve<Serialization::SerializationRequest>();
    std::vector<bool> pausedAtSave;
    // Notes the pause flag at the moment a save is requested, so false proves that the save came
    // before the pause. The subscription is held in `watch` to keep it alive for the whole test.
    auto watch = request->SerializationRequested().Subscribe([&] { pausedAtSave.push_back(m.Paused()); });

    m.application->SetFocused(false);
    EXPECT_EQ(pausedAtSave, std::vector<bool>{false});
    // The request must also lead to a written save, not just be raised.
    EXPECT_FALSE(m.world.savedText.empty());
    EXPECT_TRUE(m.Paused());
    EXPECT_EQ(m.windows->calls.back(), "show GamePause");
    // Regaining focus neither saves again nor resumes; that takes the unpause command.
    m.application->SetFocused(true);
    EXPECT_EQ(pausedAtSave.size(), 1u);
    EXPECT_TRUE(m.Paused());

    // Resumed by hand so that the next event meets a running match and its save can again read
    // false.
    m.pause->UnpauseGameplayCommand()->Execute();
    m.application->SetPaused(true);
    m.application->SetPaused(false);
    EXPECT_EQ(pausedAtSave, (std::vector<bool>{false, false}));
    EXPECT_TRUE(m.Paused());

    m.pause->UnpauseGameplayCommand()->Execute();
    // Quitting saves a third time but leaves the match unpaused.
    m.application->Quit();
    EXPECT_EQ(pausedAtSave.size(), 3u);
    EXPECT_FALSE(m.Paused());
}

TEST(SystemPauseTracker, NothingIsSavedOrPausedAfterTheMatchEnded) {
    TimedMatch m;
    auto request = m.world.scene->Resolve<Serialization::SerializationRequest>();
    // What the end of a match does: the request loses its subscribers, the pause its tracker.
    request->Clear();
    m.pause->Dispose();
    // The same event that saves and pauses in the test above. Empty text shows that the cleared
    // request no longer reaches the saving, and the flag that the disposed pause no longer follows
    // the application.
    m.application->SetFocused(false);
    EXPECT_TRUE(m.world.savedText.empty());
    EXPECT_FALSE(m.Paused());
}

}  // namespace
}  // namespace Quorvel::Game
