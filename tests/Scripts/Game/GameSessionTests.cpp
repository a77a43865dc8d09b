/*
 * Tests the match's session controller, its session model and the selection helpers with recording
 * stubs in place of the real interaction states. A SessionWorld binds the stubs into a
 * MatchWorld's scene, so the controller under test enters and exits them, and a shared trace keeps
 * the order of those calls. The controller has no current state until a session model exists, so a
 * test creates or loads one before it asks for the current state or a transition. The later tests
 * cover the actions offered for a selection, saving and loading the players, and selecting idle
 * nations.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "AttackStub.h"
#include "CapturingLog.h"
#include "Game/Match/GameSessionController.h"
#include "Game/Match/GameSessionExtensions.h"
#include "Game/Match/GameSessionKinds.h"
#include "MatchWorld.h"
#include "Rockets/WeaponType.h"

namespace Quorvel::Game::Session {
namespace {

using Rockets::WeaponType;
using State::GameSessionStateType;

// An interaction state that records what happens to it and may ask for a transition when
// it is entered.
class StubState final : public State::IGameSessionState {
public:
    StubState(GameSessionStateType type, std::shared_ptr<std::vector<std::string>> trace)
        : type_(type), trace_(std::move(trace)) {}
    GameSessionStateType Type() const override { return type_; }
    // Writes the trace entry first and raises the request last, so whatever the request sets off
    // is recorded after this entry. A null controller is noted as having no current state.
    void Enter() override {
        trace_->push_back("enter " + Name());
        currentDuringEnter.push_back(controller && controller->CurrentState() != nullptr);
        if (requestOnEnter) {
            // The target is copied and the request cleared before the event is raised, so the
            // state asks once and entering it again does not repeat the transition.
            auto target = *requestOnEnter;
            requestOnEnter.reset();
            requested_.Raise(target);
        }
    }
    void Exit() override { trace_->push_back("exit " + Name()); }
    Quor::Reactive::Event<GameSessionStateType>& TransitionRequested() override { return requested_; }

    std::string Name() const {
        return std::string(Quor::QuorUtilities::DataUtilities::EnumUtils::NameOf(type_));
    }

    std::optional<GameSessionStateType> requestOnEnter;
    // Not owned, and null until SessionWorld's constructor body sets it, because the stubs are
    // made before the controller is resolved.
    IGameSessionController* controller = nullptr;
    // Gains one entry per Enter: whether the controller already had a current state at that
    // moment.
    std::vector<bool> currentDuringEnter;

private:
    GameSessionStateType type_;
    std::shared_ptr<std::vector<std::string>> trace_;
    Quor::Reactive::Event<GameSessionStateType> requested_;
};

// The order of the members matters. The binding callback passed to the world fills trace and
// states, so both are declared before it; the controller is resolved from the world's scene, so it
// comes after.
struct SessionWorld {
    explicit SessionWorld(bool newMatch = true)
        : world(Testing::OctantGlobe(), Testing::TestStaticData(), newMatch, Testing::TestRockets(), 0, {},
                [this](Quor::DI::Container& c) {
                    // Five stubs are bound to the same interface, one per state type, and each is
                    // also kept in states so that a test can reach it by its type.
                    for (auto type :
                         {GameSessionStateType::Idle, GameSessionStateType::UIOpen,
                          GameSessionStateType::AttackPending, GameSessionStateType::AttackSuperweaponPending,
                          GameSessionStateType::SuperweaponPending}) {
                        auto state = std::make_shared<StubState>(type, trace);
                        states.push_back(state);
                        c.Bind<State::IGameSessionState>().FromInstance(state);
                    }
                }) {
        // Runs after the members are built, the first moment at which both the stubs and the
        // controller exist.
        for (auto& state : states) {
            state->controller = controller.get();
        }
    }

    std::shared_ptr<IGameSession> CreateSession() {
        return world.scene->Resolve<Quor::MVRP::Model::IModelFactory<IGameSession>>()->Create();
    }
    std::shared_ptr<IPlayer> CreatePlayer(std::shared_ptr<Superpowers::ISuperpower> power) {
        return world.scene
            ->Resolve<Quor::MVRP::Model::IModelFactory<IPlayer, std::shared_ptr<Superpowers::ISuperpower>>>()
            ->Create(std::move(power));
    }
    // Throws for a type that has no stub, so a mistaken test fails there instead of working on a
    // null state.
    StubState& Stub(GameSessionStateType type) {
        for (auto& state : states) {
            if (state->Type() == type) {
                return *state;
            }
        }
        throw std::out_of_range("no stub");
    }
    // Only for use once a session exists; before that the current state is null.
    GameSessionStateType Current() const { return controller->CurrentState()->Type(); }

    std::shared_ptr<std::vector<std::string>> trace = std::make_shared<std::vector<std::string>>();
    std::vector<std::shared_ptr<StubState>> states;
    Testing::MatchWorld world;
    std::shared_ptr<IGameSessionController> controller = world.scene->Resolve<IGameSessionController>();
};

// A nation's attack command that is offered or not.
class StubAttack final : public Testing::AttackStub {
public:
    explicit StubAttack(bool available) : available_(available) {}
    bool IsAvailable() override { return available_; }

private:
    bool available_;
};

TEST(GameSessionController, StartsInIdleOnceTheMatchModelExistsAndRefusesReentry) {
    SessionWorld w;
    EXPECT_EQ(w.controller->CurrentState(), nullptr);
    w.CreateSession();
    EXPECT_EQ(w.Current(), GameSessionStateType::Idle);
    // Exactly one entry, and it is false: Idle was entered once, and the controller showed no
    // current state while Enter ran.
    EXPECT_EQ(w.Stub(GameSessionStateType::Idle).currentDuringEnter, std::vector<bool>{false});

    Testing::CapturingLog log;
    // Drops the entry into Idle, so an empty trace after the next call means that the refused
    // transition neither exited nor entered anything.
    w.trace->clear();
    w.controller->TransitionToState(GameSessionStateType::Idle);
    EXPECT_TRUE(w.trace->empty());
    EXPECT_TRUE(log.Contains("Trying to re-enter the same state: Idle"));

    w.controller->TransitionToState(GameSessionStateType::UIOpen);
    EXPECT_EQ(*w.trace, (std::vector<std::string>{"exit Idle", "enter UIOpen"}));
    EXPECT_TRUE(log.Contains("Entering GameSessionStateType: UIOpen"));
    // False again, although Idle was current just before: the old state is given up before the new
    // one is entered, and the new one becomes current only after its Enter returns.
    EXPECT_EQ(w.Stub(GameSessionStateType::UIOpen).currentDuringEnter, std::vector<bool>{false});

    // The superweapon transition arms the weapon first, then enters its aiming state.
    for (auto [weapon, state] : {std::pair{WeaponType::Tsar, GameSessionStateType::AttackSuperweaponPending},
                                 std::pair{WeaponType::IronDome, GameSessionStateType::SuperweaponPending}}) {
        // Tsar leads to the attacking state and IronDome to the other one, so the weapon decides
        // the target. The second pass starts from the first one's state, not from Idle, and must
        // replace the selected weapon.
        w.controller->TransitionToSuperweaponState(weapon);
        EXPECT_EQ(w.Current(), state);
        EXPECT_EQ(w.world.scene->Resolve<Quor::MVRP::Storage::ISingletonStorage<IGameSession>>()
                      ->Value()
                      ->SelectedSuperweapon(),
                  weapon);
    }
}

TEST(GameSessionController, ATransitionAskedForDuringEnterRunsAfterIt) {
    SessionWorld w;
    w.CreateSession();
    w.Stub(GameSessionStateType::UIOpen).requestOnEnter = GameSessionStateType::AttackPending;
    w.trace->clear();
    w.controller->TransitionToState(GameSessionStateType::UIOpen);
    // The "exit UIOpen" entry is the proof. No state is current during Enter, so a transition run
    // at once from inside it would have had no UIOpen to exit; the request waits until UIOpen has
    // become current.
    EXPECT_EQ(*w.trace,
              (std::vector<std::string>{"exit Idle", "enter UIOpen", "exit UIOpen", "enter AttackPending"}));
    EXPECT_EQ(w.Current(), GameSessionStateType::AttackPending);
}

TEST(GameSessionController, MirrorsTheSelectionAndReturnsToIdleWhenTheLastNationLeaves) {
    SessionWorld w;
    auto session = w.CreateSession();
    auto nations = Testing::MatchWorld::NationsOf(*w.world.AddSuperpower(1, {0, 1, 2}));
    ASSERT_EQ(nations.size(), 3u);
    // A reference to the session's own collection, so the edits below are what the controller
    // reacts to.
    auto& selection = session->SelectedNations();

    selection.Add(nations[0]);
    selection.Add(nations[1]);
    selection.Add(nations[1]);  // already mirrored
    EXPECT_TRUE(nations[0]->Country()->IsSelected());
    // Leaves Idle first; otherwise a later return to Idle could not be told from never having left
    // it.
    w.controller->TransitionToState(GameSessionStateType::UIOpen);

    // Clearing deselects every country without a transition.
    selection.Clear();
    EXPECT_FALSE(nations[0]->Country()->IsSelected());
    EXPECT_FALSE(nations[1]->Country()->IsSelected());
    EXPECT_EQ(w.Current(), GameSessionStateType::UIOpen);

    // Removing the last selected nation (here by its disposal) returns to Idle.
    selection.Add(nations[0]);
    selection.Add(nations[2]);
    // One nation is still selected after this, so its country is deselected but the state stays
    // UIOpen.
    selection.Remove(nations[0]);
    EXPECT_FALSE(nations[0]->Country()->IsSelected());
    EXPECT_EQ(w.Current(), GameSessionStateType::UIOpen);
    // The nation is not removed by hand: its disposal has to take it out of the selection, and
    // that removal empties it.
    nations[2]->Dispose();
    EXPECT_TRUE(selection.Count() == 0);
    EXPECT_FALSE(nations[2]->Country()->IsSelected());
    EXPECT_EQ(w.Current(), GameSessionStateType::Idle);
}

TEST(GameSessionModel, OffersTheActionsTheSelectionAllows) {
    SessionWorld w;
    auto session = w.CreateSession();
    auto nations = Testing::MatchWorld::NationsOf(*w.world.AddSuperpower(1, {0, 1}));
    ASSERT_EQ(nations.size(), 2u);
    std::vector<std::string> actions;
    // With nothing selected, research is the one action on offer.
    session->GetAvailableActions(actions);
    EXPECT_EQ(actions, std::vector<std::string>{"Research"});

    // The first nation's attack is not available and the second's is, so "Attack" in the result
    // shows that one able nation is enough.
    nations[0]->SetAttackCommand(std::make_shared<StubAttack>(false));
    nations[1]->SetAttackCommand(std::make_shared<StubAttack>(true));
    nations[1]->Silos()->GetRockets(WeaponType::Cruise).ModifyConstructionCount(1);
    session->SelectedNations().Add(nations[0]);
    session->SelectedNations().Add(nations[1]);
    // The list is handed over with an entry in it; the result must hold "Research" once, so what a
    // caller left there is not doubled.
    actions = {"Research"};
    session->GetAvailableActions(actions);
    std::vector<std::string> expected{"Research", "Attack"};
    const auto build = nations[1]->BuildCommand();
    // The build options are worked out from the nations' own commands instead of being fixed here,
    // so the test does not depend on what the static data lets them build. A type counts when
    // either nation can build it, and the order Cruise, IRBM, ICBM is part of what is compared.
    for (auto [type, option] :
         {std::pair{WeaponType::Cruise, "BuildCruise"}, std::pair{WeaponType::IRBM, "BuildIRBM"},
          std::pair{WeaponType::ICBM, "BuildICBM"}}) {
        if (build && (build->CanExecute(type) || nations[0]->BuildCommand()->CanExecute(type))) {
            expected.push_back(option);
        }
    }
    expected.push_back("Deconstruct");  // a rocket under construction counts
    if (nations[0]->ExpandCommand()->IsAvailable() || nations[1]->ExpandCommand()->IsAvailable()) {
        expected.push_back("Expand");
    }
    EXPECT_EQ(actions, expected);
}

TEST(GameSessionController, AddsPlayersAndTheMatchModelSavesThem) {
    // Declared outside the block below, because the text and the ids must outlive the first world,
    // which is gone before the second one loads them.
    std::string saved;
    std::vector<int> playerIds;
    {
        SessionWorld w;
        auto session = w.CreateSession();
        auto first = w.world.AddSuperpower(1, {0});
        auto second = w.world.AddSuperpower(2, {5});
        auto third = w.world.AddSuperpower(3, {3});
        auto local = w.CreatePlayer(first);
        w.controller->AddLocalPlayer(local);
        EXPECT_EQ(session->LocalPlayerIndex(), 0);
        w.controller->AddRemotePlayer(w.CreatePlayer(second));
        // Adding remote players must leave the local index at 0, where the first player put it.
        w.controller->AddRemotePlayer(w.CreatePlayer(third));
        EXPECT_EQ(session->Players().Count(), 3u);
        EXPECT_EQ(session->LocalPlayerIndex(), 0);
        EXPECT_EQ(GameSessionExtensions::GetPlayerSuperpowerId(*session), std::optional<int>(1));
        // Moves the index off 0, so that the loaded value can be told from a session that starts
        // at its first player. Index 1 is the player of superpower 2, which is the id expected
        // after the load.
        session->SetLocalPlayerIndex(1);
        for (const auto& player : session->Players()) {
            playerIds.push_back(player->Id());
        }
        saved = w.world.Save();
    }
    // A world that is not a new match. The same three superpowers with the same countries are
    // entered before the load, and no session is created by hand: it has to come out of the saved
    // text.
    SessionWorld w(false);
    w.world.Entry(1, {0});
    w.world.Entry(2, {5});
    w.world.Entry(3, {3});
    w.world.Load(saved);
    auto session = w.world.scene->Resolve<Quor::MVRP::Storage::ISingletonStorage<IGameSession>>()->Value();
    ASSERT_NE(session, nullptr);
    std::vector<int> loadedIds;
    for (const auto& player : session->Players()) {
        loadedIds.push_back(player->Id());
    }
    // Compares the ids as lists, so both the players' identities and their order must survive the
    // save.
    EXPECT_EQ(loadedIds, playerIds);
    EXPECT_EQ(session->LocalPlayerIndex(), 1);
    EXPECT_EQ(GameSessionExtensions::GetPlayerSuperpowerId(*session), std::optional<int>(2));
    EXPECT_EQ(session->Description(),
              w.world.root->Resolve<Quor::MVRP::Storage::ISingletonStorage<ISession>>()
                  ->Value()
                  ->GameSessionDescription());
    // The loaded session starts the controller in Idle just as a created one does.
    EXPECT_EQ(w.Current(), GameSessionStateType::Idle);
}

TEST(GameSessionExtensions, SelectAllIsIgnoredWhileThereIsNoLocalPlayer) {
    SessionWorld w;
    auto session = w.CreateSession();
    // Without a local player nothing is selected and the call reports false; the superpower id is
    // likewise empty instead of a default number.
    EXPECT_FALSE(GameSessionExtensions::SelectAllIdleNations(*session));
    EXPECT_EQ(GameSessionExtensions::GetPlayerSuperpowerId(*session), std::nullopt);

    auto power = w.world.AddSuperpower(1, {0, 1, 2});
    auto nations = Testing::MatchWorld::NationsOf(*power);
    ASSERT_EQ(nations.size(), 3u);
    w.controller->AddLocalPlayer(w.CreatePlayer(power));
    // The middle nation gets a ready rocket and then a running cooldown. The rocket does not make
    // it idle: having an activity is what keeps it out of the result.
    nations[1]->Silos()->GetRockets(WeaponType::Cruise).ModifyReadyCount(1);
    nations[1]->SetActivity(w.world.factory->Create(1, 5.0f, GameActions::GameActionType::Cooldown, false));
    // The busy nation is selected beforehand, so its absence below shows that the call replaces
    // the selection instead of adding to it.
    session->SelectedNations().Add(nations[1]);
    EXPECT_TRUE(GameSessionExtensions::SelectAllIdleNations(*session));
    // Copied into a vector so that the comparison covers the order too: nations 0 and 2, as the
    // superpower lists them.
    std::vector<std::shared_ptr<Nations::INation>> selected(session->SelectedNations().begin(),
                                                            session->SelectedNations().end());
    EXPECT_EQ(selected, (std::vector<std::shared_ptr<Nations::INation>>{nations[0], nations[2]}));
}

}  // namespace
}  // namespace Quorvel::Game::Session
