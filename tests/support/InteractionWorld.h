#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "Bots/IBotOverrides.h"
#include "Easings/Easing.h"
#include "Game/Match/IGameSession.h"
#include "Game/Match/IGameSessionController.h"
#include "Game/State/GameSessionStateRepository.h"
#include "Game/State/GameSessionStateType.h"
#include "Game/State/IGameSessionState.h"
#include "GlobeInput/IControllableInput.h"
#include "GlobeInput/IGlobeInputData.h"
#include "GlobeInput/IInput.h"
#include "GlobeInput/IRadialMenu.h"
#include "GlobeInput/InputSignal.h"
#include "GlobeInput/RadialUIOption.h"
#include "GlobeInput/UIOptionConstraint.h"
#include "Hotkeys/IHotkeyMonitor.h"
#include "Hotkeys/IMultiselectReporter.h"
#include "MatchWorld.h"
#include "Rockets/Defenders/IManualDefendMarker.h"
#include "Rockets/View/IAttackIndicator.h"
#include "Rockets/View/IRocketRangeDrawer.h"
#include "Rockets/View/IRocketView.h"
#include "Trajectories/ITrajectorizationStrategy.h"
#include "Trajectories/ITrajectoryRenderer.h"
#include "Tutorial/ITutorialTrigger.h"
#include "engine/Input/Input.h"
#include "engine/Scene/SceneManager.h"

// A match world for the interaction states: the match model with a local player, the
// game-session controller, one scene object per country tile, and scripted stand-ins for the
// inputs, the radial menu, the hotkeys and the multi-select keys (links quorvel_test_interaction).
namespace Quorvel::Testing {

// An expectation resolved by the test. A globe expectation stays armed after a pass; a UI one
// does not (`keepsArmedOnPass`).
template <class TConstraint, class TResult>
class ScriptedInput final : public GlobeInput::IInput<TConstraint, TResult>,
                            public GlobeInput::IControllableInput<TResult> {
public:
    using Base = GlobeInput::IInput<TConstraint, TResult>;
    explicit ScriptedInput(bool keepsArmedOnPass) : keepsArmedOnPass_(keepsArmedOnPass) {}

    void ExpectInput(TConstraint constraint, typename Base::PassCallback onPassed,
                     typename Base::FailCallback onFailed) override {
        if (onPassed_ || onFailed_) {
            ++overrides;
            Fail();
        }
        constraint_ = constraint;
        onPassed_ = std::move(onPassed);
        onFailed_ = std::move(onFailed);
        armed_ = true;
    }
    void DropExpectation() override {
        onPassed_ = nullptr;
        onFailed_ = nullptr;
        armed_ = false;
    }
    void Fail() override {
        auto failed = std::move(onFailed_);
        DropExpectation();
        if (failed) {
            failed();
        }
    }
    void Pass(const TResult& signal) override {
        auto passed = onPassed_;
        if (!keepsArmedOnPass_) {
            DropExpectation();
        }
        if (passed) {
            passed(signal);
        }
    }

    // Armed since the last ExpectInput, not dropped or failed since.
    bool Armed() const { return armed_; }
    bool HasPassCallback() const { return static_cast<bool>(onPassed_); }
    bool HasFailCallback() const { return static_cast<bool>(onFailed_); }
    const std::optional<TConstraint>& Constraint() const { return constraint_; }
    int overrides = 0;

private:
    bool keepsArmedOnPass_;
    bool armed_ = false;
    std::optional<TConstraint> constraint_;
    typename Base::PassCallback onPassed_;
    typename Base::FailCallback onFailed_;
};

using ScriptedTapInput = ScriptedInput<GlobeInput::PositionConstraintData, GlobeInput::InputSignal>;

// A radial-menu button click as the UI input judges it: ignored without a pass callback,
// passed when the constraint lets the text through, failed otherwise.
class ScriptedUIInput final : public GlobeInput::IInput<GlobeInput::UIOptionConstraint, std::string>,
                              public GlobeInput::IControllableInput<std::string> {
public:
    void ExpectInput(GlobeInput::UIOptionConstraint constraint, PassCallback onPassed,
                     FailCallback onFailed) override {
        input_.ExpectInput(constraint, std::move(onPassed), std::move(onFailed));
    }
    void DropExpectation() override { input_.DropExpectation(); }
    void Fail() override { input_.Fail(); }
    void Pass(const std::string& signal) override { input_.Pass(signal); }
    void OnButtonClicked(const std::string& signal);

    const ScriptedInput<GlobeInput::UIOptionConstraint, std::string>& Expectation() const { return input_; }

private:
    ScriptedInput<GlobeInput::UIOptionConstraint, std::string> input_{false};
};

class RecordingRadialMenu final : public GlobeInput::IRadialMenu {
public:
    void SetVisibility(bool isVisible) override {
        visible = isVisible;
        calls.push_back(isVisible ? "show" : "hide");
    }
    void LockRings() override { calls.push_back("lock rings"); }
    void HideRings() override { calls.push_back("hide rings"); }
    bool visible = false;
    std::vector<std::string> calls;
};

// Stores registrations; Press runs the command of the pair, if any.
class RecordingHotkeys final : public Hotkeys::IHotkeyMonitor {
public:
    void RegisterCommand(Hotkeys::HotkeyAction action, Hotkeys::HotkeyGroup group,
                         std::shared_ptr<Quor::MVRP::Command::ICommand> command) override;
    void UnregisterCommand(Hotkeys::HotkeyAction action, Hotkeys::HotkeyGroup group) override;
    bool Press(Hotkeys::HotkeyAction action, Hotkeys::HotkeyGroup group);
    bool IsRegistered(Hotkeys::HotkeyAction action, Hotkeys::HotkeyGroup group) const;

private:
    std::vector<std::pair<Hotkeys::HotkeyActionGroup, std::shared_ptr<Quor::MVRP::Command::ICommand>>>
        commands_;
};

class ScriptedMultiselect final : public Hotkeys::IMultiselectReporter {
public:
    Quor::Reactive::Event<bool>& MultiselectChanged() override { return changed_; }
    Quor::Reactive::Event<>& SelectAllRequested() override { return selectAll_; }
    void Hold(bool held) { changed_.Raise(held); }
    void SelectAll() { selectAll_.Raise(); }

private:
    Quor::Reactive::Event<bool> changed_;
    Quor::Reactive::Event<> selectAll_;
};

class RecordingTutorial final : public Tutorial::ITutorialTrigger {
public:
    void TriggerTutorialSequence(Tutorial::TutorialStepId firstElement) override {
        triggered.push_back(firstElement);
    }
    std::vector<Tutorial::TutorialStepId> triggered;
};

// A state the world stands in for one whose class is not under test: it records entries.
class RecordingState final : public Game::State::IGameSessionState {
public:
    explicit RecordingState(Game::State::GameSessionStateType type) : type_(type) {}
    Game::State::GameSessionStateType Type() const override { return type_; }
    void Enter() override { ++entered; }
    void Exit() override {}
    Quor::Reactive::Event<Game::State::GameSessionStateType>& TransitionRequested() override {
        return requested_;
    }
    int entered = 0;

private:
    Game::State::GameSessionStateType type_;
    Quor::Reactive::Event<Game::State::GameSessionStateType> requested_;
};

class SettableBotOverrides final : public Bots::IBotOverrides {
public:
    bool Freeze() const override { return freeze; }
    void SetFreeze(bool value) override { freeze = value; }
    bool Override() const override { return override; }
    void SetOverride(bool value) override { override = value; }
    bool freeze = false;
    bool override = false;
};

// A marker that records where it was shown.
class RecordingIndicator final : public Rockets::View::IAttackIndicator {
public:
    void Show(const glm::vec3& position, float time) override {
        visible = true;
        shown.emplace_back(position, time);
    }
    void Hide() override { visible = false; }
    bool visible = false;
    std::vector<std::pair<glm::vec3, float>> shown;
};

class RecordingRangeDrawer final : public Rockets::View::IRocketRangeDrawer {
public:
    void DrawRanges(const glm::vec3& origin, const std::vector<Rockets::WeaponType>&,
                    const std::shared_ptr<Superpowers::ISuperpower>& power) override {
        origins.push_back(origin);
        powers.push_back(power);
    }
    void HideRanges() override { origins.clear(); }
    std::vector<glm::vec3> origins;
    std::vector<std::shared_ptr<Superpowers::ISuperpower>> powers;
};

class RecordingDefendMarker final : public Rockets::Defenders::IManualDefendMarker {
public:
    void Enable(const std::shared_ptr<Nations::INation>& nation) override { enabled.push_back(nation); }
    void DisableAll() override { enabled.clear(); }
    std::vector<std::shared_ptr<Nations::INation>> enabled;
};

// Keeps the end points of every path shown since the last hide.
class RecordingTrajectories final : public Trajectories::ITrajectoryRenderer {
public:
    void ShowTrajectory(const Easings::Easing& easing) override { shown.push_back(easing.Points()); }
    void HideTrajectories() override { shown.clear(); }
    std::vector<std::vector<glm::vec3>> shown;
};

// Straight paths.
class LinePaths final : public Trajectories::ITrajectorizationStrategy {
public:
    void GetTrajectory(const glm::vec3& origin, const glm::vec3& destination,
                       Easings::Easing& easing) const override {
        easing.SetupLinear(origin, destination);
    }
};

// The view of a flying rocket, on its own scene object.
class TestRocketView final : public Engine::Component, public Rockets::View::IRocketView {
public:
    explicit TestRocketView(int modelId) : modelId_(modelId) {}
    int ModelId() const override { return modelId_; }

private:
    int modelId_;
};

struct InteractionWorld {
    using StateType = Game::State::GameSessionStateType;
    // `bindStates` binds the states under test in the game scene; every other type listed in
    // `recorded` gets a RecordingState. The local superpower is catalogue id 0. The weapon rows
    // are `rockets` (also the offenders' rows when it is a RocketsRepository). Without views only
    // the tap and UI inputs are bound here (no radial menu, hotkeys, multi-select keys or tutorial).
    explicit InteractionWorld(const std::function<void(Quor::DI::Container&, InteractionWorld&)>& bindStates,
                              std::vector<StateType> recorded = {},
                              std::shared_ptr<Rockets::IRocketsRepository> rockets = TestRockets(),
                              bool withViews = true);
    ~InteractionWorld();

    // Adds the local player's superpower (id 0) or an opponent on the given countries, made
    // after the match model so the controller is in Idle.
    std::shared_ptr<Superpowers::ISuperpower> AddLocal(const std::vector<int>& countries);
    std::shared_ptr<Superpowers::ISuperpower> AddOpponent(int id, const std::vector<int>& countries);

    // The scene object of a country tile.
    std::shared_ptr<Engine::GameObject> Tile(int graphId) const {
        return tiles.at(static_cast<std::size_t>(graphId));
    }
    // A completed tap on the tile (or on any object), at its position.
    void TapTile(int graphId);
    void Tap(std::shared_ptr<Engine::GameObject> object, glm::vec3 point = glm::vec3(0.0f));
    // A completed tap that hit nothing.
    void TapNothing() { tapInput->Fail(); }
    // Makes the nation busy with a long action.
    void MakeBusy(Nations::INation& nation);

    // Binds the targeting states' inputs and views above, straight paths, the Control keys and
    // an " Input" table (confirm time 0.5 s, distance 25).
    // Without views only the hold input and the table.
    void BindTargetingViews(Quor::DI::Container& c, bool withViews = true);

    StateType Current() const { return controller->CurrentState()->Type(); }
    std::vector<std::shared_ptr<Nations::INation>> Selection() const;
    RecordingState& Recorded(StateType type);
    template <class T>
    std::shared_ptr<T> State(StateType type) const {
        return std::dynamic_pointer_cast<T>(
            world.scene->Resolve<Game::State::GameSessionStateRepository>()->Get(type));
    }

    std::shared_ptr<ScriptedTapInput> tapInput = std::make_shared<ScriptedTapInput>(true);
    std::shared_ptr<ScriptedUIInput> uiInput = std::make_shared<ScriptedUIInput>();
    std::shared_ptr<RecordingRadialMenu> radialMenu = std::make_shared<RecordingRadialMenu>();
    std::shared_ptr<RecordingHotkeys> hotkeys = std::make_shared<RecordingHotkeys>();
    std::shared_ptr<ScriptedMultiselect> multiselect = std::make_shared<ScriptedMultiselect>();
    std::shared_ptr<RecordingTutorial> tutorial = std::make_shared<RecordingTutorial>();
    std::shared_ptr<SettableBotOverrides> botOverrides = std::make_shared<SettableBotOverrides>();
    // The targeting states' collaborators, bound by BindTargetingViews.
    std::shared_ptr<ScriptedInput<GlobeInput::AttackInputData, GlobeInput::InputSignal>> attackInput =
        std::make_shared<ScriptedInput<GlobeInput::AttackInputData, GlobeInput::InputSignal>>(true);
    std::shared_ptr<RecordingIndicator> attackIndicator = std::make_shared<RecordingIndicator>();
    std::shared_ptr<RecordingIndicator> dravelIndicator = std::make_shared<RecordingIndicator>();
    std::shared_ptr<RecordingIndicator> outOfRange = std::make_shared<RecordingIndicator>();
    std::shared_ptr<RecordingRangeDrawer> rangeDrawer = std::make_shared<RecordingRangeDrawer>();
    std::shared_ptr<RecordingDefendMarker> defendMarker = std::make_shared<RecordingDefendMarker>();
    std::shared_ptr<RecordingTrajectories> trajectories = std::make_shared<RecordingTrajectories>();
    std::shared_ptr<Engine::FrameLoop> keyFrames = std::make_shared<Engine::FrameLoop>();
    std::shared_ptr<Engine::Input> keys = std::make_shared<Engine::Input>(*keyFrames);
    std::vector<std::shared_ptr<RecordingState>> recordedStates;
    MatchWorld world;
    std::shared_ptr<Game::Session::IGameSessionController> controller;
    std::shared_ptr<Game::Session::IGameSession> match;
    std::shared_ptr<Engine::FrameLoop> sceneFrames = std::make_shared<Engine::FrameLoop>();
    std::shared_ptr<Engine::SceneRegistry> registry = std::make_shared<Engine::SceneRegistry>();
    std::unique_ptr<Engine::SceneManager> scenes;
    std::vector<std::shared_ptr<Engine::GameObject>> tiles;
};

}  // namespace Quorvel::Testing
