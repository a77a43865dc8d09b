/*
 * Puts a match world under the control of scripted inputs, so a test can tap tiles, click menu
 * options and press hotkeys and then look at the state machine. The inputs and recorders are bound
 * while the match world is being constructed; the controller, tile objects and match model follow
 * once its scene exists. Taps and clicks go to the callbacks that the current state armed, and the
 * states' answers show up in the recorders, the selection and the controller's current state.
 * Local player and opponents are added afterwards by the test.
 */
#include "InteractionWorld.h"

#include <algorithm>

#include "Game/State/GameSessionSingleAttackState.h"
#include "Game/State/SelectNationState.h"
#include "Game/TimeManipulation/TimeManipulationService.h"
#include "Globe/TileObject.h"
#include "Rockets/View/AttackMarkers.h"
#include "TestStaticData.h"
#include "mvrp/Model/ModelFactory.h"

namespace Quorvel::Testing {

using Game::State::GameSessionStateType;

// The callback check has to come first: a dropped expectation keeps its old constraint, so the
// constraint alone can't tell whether anyone is waiting. An expectation with only a fail callback
// is left untouched by a click.
void ScriptedUIInput::OnButtonClicked(const std::string& signal) {
    if (!input_.HasPassCallback()) {
        return;
    }
    using GlobeInput::UIOptionConstraint;
    const auto constraint = input_.Constraint().value_or(UIOptionConstraint::Nothing);
    const bool matches =
        constraint == UIOptionConstraint::Anything ||
        (constraint == UIOptionConstraint::RadialUIOption && GlobeInput::RadialUIOption::Match(signal));
    // Both branches disarm the expectation before its callback runs, so the callback can arm the
    // next one without counting as an override.
    if (matches) {
        input_.Pass(signal);
    } else {
        input_.Fail();
    }
}

// Removing the old entry first keeps one command per action and group, so the latest registration
// wins.
void RecordingHotkeys::RegisterCommand(Hotkeys::HotkeyAction action, Hotkeys::HotkeyGroup group,
                                       std::shared_ptr<Quor::MVRP::Command::ICommand> command) {
    UnregisterCommand(action, group);
    commands_.emplace_back(Hotkeys::HotkeyActionGroup{action, group}, std::move(command));
}

// Removing a pair that isn't registered does nothing.
void RecordingHotkeys::UnregisterCommand(Hotkeys::HotkeyAction action, Hotkeys::HotkeyGroup group) {
    std::erase_if(commands_, [&](const auto& entry) {
        return entry.first == Hotkeys::HotkeyActionGroup{action, group};
    });
}

bool RecordingHotkeys::IsRegistered(Hotkeys::HotkeyAction action, Hotkeys::HotkeyGroup group) const {
    return std::any_of(commands_.begin(), commands_.end(), [&](const auto& entry) {
        return entry.first == Hotkeys::HotkeyActionGroup{action, group};
    });
}

// True means the pair is registered, not that the command ran: one whose CanExecute is false still
// gives true. The loop has to be left right after Execute, because a command that registers or
// unregisters hotkeys changes the vector being walked.
bool RecordingHotkeys::Press(Hotkeys::HotkeyAction action, Hotkeys::HotkeyGroup group) {
    for (const auto& [key, command] : commands_) {
        if (key == Hotkeys::HotkeyActionGroup{action, group}) {
            auto held = command;  // the command may unregister itself
            if (held->CanExecute()) {
                held->Execute();
            }
            return true;
        }
    }
    return false;
}

// The binding lambda runs while `world` is still being constructed. It may use the inputs and
// recorders because the header declares them before `world`; moving one below it would bind an
// object that isn't initialised yet. For the same reason `bindStates` can take those fields from
// the world it is given, but not `controller`, `match`, `scenes` or `tiles`.
InteractionWorld::InteractionWorld(
    const std::function<void(Quor::DI::Container&, InteractionWorld&)>& bindStates,
    std::vector<StateType> recorded, std::shared_ptr<Rockets::IRocketsRepository> rockets, bool withViews)
    : world(OctantGlobe(), TestStaticData(), true, std::move(rockets), 0, {}, [&](Quor::DI::Container& c) {
          c.Bind<Game::State::StateServices::TapInput>().FromInstance(tapInput);
          c.Bind<Game::State::StateServices::OptionInput>().FromInstance(uiInput);
          if (withViews) {
              c.Bind<GlobeInput::IRadialMenu>().FromInstance(radialMenu);
              c.Bind<Hotkeys::IHotkeyMonitor>().FromInstance(hotkeys);
              c.Bind<Hotkeys::IMultiselectReporter>().FromInstance(multiselect);
              c.Bind<Tutorial::ITutorialTrigger>().FromInstance(tutorial);
          }
          c.Bind<Bots::IBotOverrides>().FromInstance(botOverrides);
          bindStates(c, *this);
          // These join the states from `bindStates` under the same interface, so a type should
          // come from one side only. The second reference in `recordedStates` is what lets
          // Recorded find them.
          for (auto type : recorded) {
              auto state = std::make_shared<RecordingState>(type);
              recordedStates.push_back(state);
              c.Bind<Game::State::IGameSessionState>().FromInstance(state);
          }
      }) {
    controller = world.scene->Resolve<Game::Session::IGameSessionController>();
    auto globe = world.scene->Resolve<Globe::IGlobeInfo>();
    // Registering only stores the builder; LoadFirstScene below is what asks for the objects. They
    // are pushed in the order of globe->Tiles(), and Tile() uses a graph id as the index, so that
    // order has to match the ids.
    registry->Register("Tiles", [this, globe](Engine::Scene& scene, const nlohmann::json&) {
        for (const auto& tile : globe->Tiles()) {
            auto object = scene.CreateObject(tile->Name());
            object->GetTransform().SetLocalPosition(tile->WorldPosition());
            object->AddComponent<Globe::TileObject>(tile);
            tiles.push_back(object);
        }
    });
    scenes = std::make_unique<Engine::SceneManager>(sceneFrames, registry);
    scenes->LoadFirstScene("Tiles");
    match = world.scene->Resolve<Quor::MVRP::Model::IModelFactory<Game::Session::IGameSession>>()->Create();
}

// Fields go in reverse order of declaration: tile objects and scene manager first, then match and
// controller, then `world`, and last the inputs and recorders its services refer to.
InteractionWorld::~InteractionWorld() = default;

// The power is made first, since the player is created from it, and the player has to be added
// before Init.
std::shared_ptr<Superpowers::ISuperpower> InteractionWorld::AddLocal(const std::vector<int>& countries) {
    auto power = world.AddSuperpower(0, countries);
    controller->AddLocalPlayer(
        world.scene
            ->Resolve<Quor::MVRP::Model::IModelFactory<Game::Session::IPlayer,
                                                       std::shared_ptr<Superpowers::ISuperpower>>>()
            ->Create(power));
    // The service finds the local superpower when the match's systems start.
    world.scene->Resolve<Game::TimeManipulation::TimeManipulationService>()->Init();
    return power;
}

// Only the superpower is added: no player is made for it and the time service isn't started again.
std::shared_ptr<Superpowers::ISuperpower> InteractionWorld::AddOpponent(int id,
                                                                        const std::vector<int>& countries) {
    return world.AddSuperpower(id, countries);
}

void InteractionWorld::TapTile(int graphId) {
    Tap(Tile(graphId), Tile(graphId)->GetTransform().Position());
}

// Goes straight to the armed pass callback without checking the position constraint, so the test
// decides what counts as a valid tap. The expectation stays armed, so several taps can follow each
// other; with no callback armed the tap has no effect.
void InteractionWorld::Tap(std::shared_ptr<Engine::GameObject> object, glm::vec3 point) {
    tapInput->Pass(GlobeInput::InputSignal{std::move(object), point});
}

void InteractionWorld::MakeBusy(Nations::INation& nation) {
    nation.SetActivity(
        world.factory->Create(nation.Owner(), 1000.0f, GameActions::GameActionType::Construct, false));
}

// A copy, so it doesn't follow later changes to the selection.
std::vector<std::shared_ptr<Nations::INation>> InteractionWorld::Selection() const {
    const auto& items = match->SelectedNations().Items();
    return {items.begin(), items.end()};
}

// Uses only fields declared before `world`, so it can be called from within `bindStates`.
void InteractionWorld::BindTargetingViews(Quor::DI::Container& c, bool withViews) {
    c.Bind<Game::State::StateServices::HoldInput>().FromInstance(attackInput);
    if (withViews) {
        c.Bind<Rockets::View::AttackMarkers>().FromInstance(std::make_shared<Rockets::View::AttackMarkers>(
            Rockets::View::AttackMarkers{attackIndicator, dravelIndicator, outOfRange}));
        c.Bind<Rockets::View::IRocketRangeDrawer>().FromInstance(rangeDrawer);
        c.Bind<Rockets::Defenders::IManualDefendMarker>().FromInstance(defendMarker);
        c.Bind<Trajectories::ITrajectoryRenderer>().FromInstance(trajectories);
        c.Bind<Trajectories::ITrajectorizationStrategy>().FromInstance(std::make_shared<LinePaths>());
        c.Bind<Engine::Input>().FromInstance(keys);
    }
    // The dravel hold takes 1, twice the 0.5 of the attack, so a hold between the two tells them
    // apart.
    std::shared_ptr<Quor::DataManagement::IDataRepositoryReader> tables =
        MatchTables("> Input\nAttack Confirm Time,0.5\nDravel Confirm Time,1\nAttack Confirm Distance,25\n");
    c.Bind<Quor::DataManagement::IDataRepositoryReader>().FromInstance(tables);
}

// If a type was listed twice the first state is returned. A type not listed in `recorded` throws,
// even when `bindStates` bound a real state for it.
RecordingState& InteractionWorld::Recorded(StateType type) {
    for (auto& state : recordedStates) {
        if (state->Type() == type) {
            return *state;
        }
    }
    throw std::out_of_range("no recorded state");
}

}  // namespace Quorvel::Testing
