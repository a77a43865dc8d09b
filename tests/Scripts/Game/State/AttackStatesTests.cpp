/*
 * Drives the aiming phase of a match, from choosing "Attack" for the selected nations to the hold,
 * tap, hotkey or loss of nations that ends it. AttackWorld builds a small match on an eight-tile
 * globe and gives each local nation a recording command. Tests then feed input through fakes and
 * compare the state reached with what the commands and view fakes recorded. The usual order is
 * Aim, which must end in AttackPending, then a hold in two steps: StartAction for the preview,
 * Pass for the completion. What each rocket type can reach is set by the two rows in Rows().
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "AttackStub.h"
#include "CapturingLog.h"
#include "Game/State/GameSessionStatesInstaller.h"
#include "InteractionWorld.h"
#include "Rockets/Offenders/OffenderInitializationData.h"
#include "Rockets/RocketsRepository.h"

namespace Quorvel::Game::State {
namespace {

using GlobeInput::ExpectedPositionConstraint;
using Hotkeys::HotkeyAction;
using Hotkeys::HotkeyGroup;
using Rockets::WeaponType;
using Testing::InteractionWorld;
using NationList = std::vector<std::shared_ptr<Nations::INation>>;

// An attack command that records the points it was run with.
class RecordingAttack final : public Testing::AttackStub {
public:
    // The flag answers both CanExecute overloads, but Execute doesn't look at it. A caller that
    // skips CanExecute therefore still leaves a point in launched, and the test sees it.
    explicit RecordingAttack(bool canExecute = true) : canExecute_(canExecute) {}
    bool CanExecute() override { return canExecute_; }
    bool CanExecute(glm::vec3) override { return canExecute_; }
    void Execute() override {}
    void Execute(glm::vec3 point) override { launched.push_back(point); }
    std::vector<glm::vec3> launched;

private:
    bool canExecute_;
};

// A manual defence that records what it was asked about.
class RecordingDefence final : public Rockets::IManualDefendCommand {
public:
    using Offender = std::shared_ptr<Rockets::Offenders::IOffender>;
    explicit RecordingDefence(bool canExecute) : canExecute_(canExecute) {}
    Quor::Reactive::HandlerId SubscribeCanExecuteChanged(
        Quor::MVRP::Command::CommandChangeNotification) override {
        // No handler is kept and no change is ever announced, so the answer given at construction
        // holds for the whole test.
        return {};
    }
    void UnsubscribeCanExecuteChanged(Quor::Reactive::HandlerId) override {}
    void Execute() override {}
    // Always refuses, unlike the overload that takes an offender, so a caller that asks without
    // naming the rocket gets nowhere.
    bool CanExecute() override { return false; }
    void Execute(Offender offender) override { fired.push_back(offender); }
    bool CanExecute(Offender offender) override {
        // Recorded before the answer is given, so a nation that refuses still shows up as having
        // been asked.
        asked.push_back(offender);
        return canExecute_;
    }
    std::vector<Offender> asked;
    std::vector<Offender> fired;

private:
    bool canExecute_;
};

// Cruise reaches 0.45 of the globe, ICBM 0.5 to 1: on the octant globe a neighbouring tile
// (0.39) is in Cruise range, a tile two signs away (0.61) in ICBM range only.
std::shared_ptr<Rockets::RocketsRepository> Rows() {
    using Rockets::OffenderData;
    // The ranges leave a gap on purpose-sized distances: 0.39 is below the ICBM minimum of 0.5 and
    // 0.61 is above the Cruise maximum of 0.45, so each distance used in the tests is reached by
    // exactly one type.
    return std::make_shared<Rockets::RocketsRepository>(
        std::vector<Rockets::RocketStaticData>{},
        std::vector<OffenderData>{OffenderData({.Type = WeaponType::Cruise,
                                                .HitPoints = 1.0f,
                                                .MinGlobeRange = 0.0f,
                                                .MaxGlobeRange = {0.45f}}),
                                  OffenderData({.Type = WeaponType::ICBM,
                                                .HitPoints = 1.0f,
                                                .MinGlobeRange = 0.5f,
                                                .MaxGlobeRange = {1.0f}})});
}

// A match in which own[i] is the nation on tile i and attacks[i] is its command. Tests rely on
// these indices lining up. Tile 5 belongs to the opponent, while tiles 4 and 7 are given to
// neither player.
struct AttackWorld : InteractionWorld {
    AttackWorld()
        : InteractionWorld(
              [](Quor::DI::Container& c, InteractionWorld& w) {
                  w.BindTargetingViews(c);
                  c.Install(GameSessionStatesInstaller{});
              },
              {}, Rows()) {
        own = Testing::MatchWorld::NationsOf(*AddLocal({0, 1, 2}));
        enemy = Testing::MatchWorld::NationsOf(*AddOpponent(1, {5}));
        for (std::size_t i = 0; i < own.size(); ++i) {
            attacks.push_back(std::make_shared<RecordingAttack>());
            own[i]->SetAttackCommand(attacks.back());
            // The argument is a change, not a total: each nation starts with one ready Cruise, and
            // a test can take it away again with -1.
            own[i]->Silos()->GetRockets(WeaponType::Cruise).ModifyReadyCount(1);
        }
    }

    // Selects the nations and chooses "Attack".
    void Aim(const std::vector<int>& tiles) {
        // The first tap is made without the multiselect hold and starts the selection; the hold
        // then makes the remaining taps add to it. The list must not be empty, because front() is
        // called on it.
        TapTile(tiles.front());
        multiselect->Hold(true);
        for (std::size_t i = 1; i < tiles.size(); ++i) {
            TapTile(tiles[i]);
        }
        // Released before the button is clicked, so that the hold doesn't carry over into taps a
        // test makes while aiming.
        multiselect->Hold(false);
        uiInput->OnButtonClicked("Attack");
        // A failed ASSERT leaves only this helper, not the calling test, which would carry on in
        // the wrong state with the failure already reported.
        ASSERT_EQ(Current(), GameSessionStateType::AttackPending);
    }
    // A hold on the tile: its start, then its completion.
    void HoldOn(int tile) {
        const GlobeInput::InputSignal signal{Tile(tile), Tile(tile)->GetTransform().Position()};
        // The constraint is an optional that is filled only while the input is armed, so it is
        // checked before being dereferenced.
        ASSERT_TRUE(attackInput->Constraint().has_value());
        attackInput->Constraint()->StartAction()(signal);
        attackInput->Pass(signal);
    }
    // Creates a Cruise offender in flight from tile 5, whoever the owner is, towards the given
    // tile. Origin and Destination must be set before SetupSlerp reads them.
    std::shared_ptr<Rockets::Offenders::IOffender> LaunchAt(int tile, int owner) {
        Rockets::Offenders::OffenderInitializationData data;
        data.Origin = Tile(5)->GetTransform().Position();
        data.Destination = Tile(tile)->GetTransform().Position();
        data.Trajectory.SetupSlerp(data.Origin, data.Destination);
        data.Action = world.factory->Create(owner, 10.0f, GameActions::GameActionType::Attack, false);
        data.OwnerId = owner;
        // A raw pointer to a row of the repository, which offenderRows keeps alive for as long as
        // this world exists.
        data.OffenderData = &offenderRows->GetOffenderData(WeaponType::Cruise);
        return world.scene
            ->Resolve<Quor::MVRP::Model::IModelFactory<Rockets::Offenders::IOffender, float,
                                                       Rockets::Offenders::OffenderInitializationData>>()
            ->Create(1.0f, data);
    }
    // Adds up the points recorded by the commands the constructor made, which are the ones in
    // attacks.
    std::size_t Launches() const {
        std::size_t count = 0;
        for (const auto& attack : attacks) {
            count += attack->launched.size();
        }
        return count;
    }

    NationList own;
    NationList enemy;
    std::vector<std::shared_ptr<RecordingAttack>> attacks;
    // Initialised after the InteractionWorld base and before the constructor body, so world.scene
    // already exists here.
    std::shared_ptr<Rockets::IOffendersRepository> offenderRows =
        world.scene->Resolve<Rockets::IOffendersRepository>();
};

TEST(SingleAttackState, EnteringDrawsEveryNationsRangesAndArmsBothInputs) {
    AttackWorld w;
    w.Aim({0, 1});
    EXPECT_EQ(w.rangeDrawer->origins.size(), 2u);
    EXPECT_EQ(w.rangeDrawer->powers.front(), w.match->Players()[0]->Superpower());
    EXPECT_EQ(w.defendMarker->enabled, (NationList{w.own[0], w.own[1]}));
    ASSERT_TRUE(w.attackInput->Armed());
    const auto& hold = *w.attackInput->Constraint();
    EXPECT_EQ(hold.PositionConstraint(), ExpectedPositionConstraint::Globe);
    EXPECT_EQ(hold.AttackMinimumSeconds(), 0.5f);
    EXPECT_EQ(hold.AttackDistanceThreshold(), 25.0f);
    EXPECT_FALSE(hold.ValidationPredicate()(*w.Tile(1)));  // an own nation
    EXPECT_TRUE(hold.ValidationPredicate()(*w.Tile(5)));
    EXPECT_EQ(w.tapInput->Constraint()->PositionConstraint(), ExpectedPositionConstraint::AnyPhysicalObject);
    // Aiming does not slow or pause the match.
    EXPECT_EQ(w.world.time->TimeScale(), 1.0f);

    // Leaving has to undo what entering set up: ranges, defend markers and the armed hold are each
    // checked again below.
    w.hotkeys->Press(HotkeyAction::Deselect, HotkeyGroup::Game);
    EXPECT_EQ(w.Current(), GameSessionStateType::Idle);
    EXPECT_TRUE(w.rangeDrawer->origins.empty());
    EXPECT_TRUE(w.defendMarker->enabled.empty());
    EXPECT_FALSE(w.attackInput->Armed());
    EXPECT_EQ(w.radialMenu->calls.back(), "hide rings");
}

TEST(SingleAttackState, AHoldInRangeOfTwoOfThreeRunsExactlyThoseTwoAndReturnsToIdle) {
    AttackWorld w;
    // Target tile 4: a neighbour of tile 0 (Cruise range), two signs from 1 and 2; tile 1 also
    // holds an ICBM.
    w.own[1]->Silos()->GetRockets(WeaponType::ICBM).ModifyReadyCount(1);
    w.Aim({0, 1, 2});
    const auto target = w.Tile(4)->GetTransform().Position();
    // The two halves of the hold are sent separately here, not through HoldOn, so that the preview
    // can be examined before the completion clears it.
    w.attackInput->Constraint()->StartAction()({w.Tile(4), target});
    // Nation 0 reaches with its Cruise (0.39 < 0.45) and nation 1 with its ICBM (0.61 lies between
    // 0.5 and 1). Nation 2 has only a Cruise, and 0.61 is too far for it.
    EXPECT_EQ(w.trajectories->shown.size(), 2u);
    ASSERT_TRUE(w.attackIndicator->visible);
    EXPECT_EQ(w.attackIndicator->shown.back(), std::make_pair(target, 0.5f));
    w.attackInput->Pass({w.Tile(4), target});
    EXPECT_EQ(w.attacks[0]->launched, std::vector<glm::vec3>{target});
    EXPECT_EQ(w.attacks[1]->launched, std::vector<glm::vec3>{target});
    EXPECT_TRUE(w.attacks[2]->launched.empty());
    EXPECT_EQ(w.Current(), GameSessionStateType::Idle);
    EXPECT_FALSE(w.attackIndicator->visible);
    EXPECT_TRUE(w.trajectories->shown.empty());
}

TEST(SingleAttackState, InTheEnvelopeButRefusedByTheCommandStillCountsAndEnds) {
    AttackWorld w;
    w.own[0]->SetAttackCommand(std::make_shared<RecordingAttack>(false));
    w.Aim({0});
    // Tile 4 is within Cruise range of tile 0, so the hold counts as a hit and the aim ends,
    // whereas an out-of-range hold would leave the state in AttackPending.
    w.HoldOn(4);
    EXPECT_EQ(w.Launches(), 0u);
    EXPECT_EQ(w.Current(), GameSessionStateType::Idle);
}

TEST(SingleAttackState, OutOfRangeShowsItsMarkerAndTheHoldStaysArmed) {
    AttackWorld w;
    w.own[1]->Silos()->GetRockets(WeaponType::Cruise).ModifyReadyCount(-1);  // no ready rocket at all
    w.Aim({0, 1});
    // The second round shows that a failed hold can be repeated without aiming again.
    for (int attempt = 0; attempt < 2; ++attempt) {
        w.HoldOn(7);  // opposite tile 0, three signs from tile 1
        EXPECT_EQ(w.Current(), GameSessionStateType::AttackPending);
        EXPECT_FALSE(w.attackIndicator->visible);
        EXPECT_TRUE(w.trajectories->shown.empty());
        // The marker fake keeps its history, so the total is 2 after the first attempt and 4 after
        // the second.
        EXPECT_EQ(w.outOfRange->shown.size(), 2u * (attempt + 1));  // at the start and again on completion
        EXPECT_EQ(w.outOfRange->shown.back().second, 0.5f);
        EXPECT_TRUE(w.attackInput->Armed());
    }
    // Tile 1 is a neighbour of tile 0 but an own nation: the preview shows, nothing launches.
    w.HoldOn(1);
    // HoldOn calls StartAction directly without consulting ValidationPredicate, which is how an
    // own nation can be held on at all.
    EXPECT_EQ(w.Current(), GameSessionStateType::AttackPending);
    EXPECT_EQ(w.Launches(), 0u);
    // A nation without a ready rocket reaches nothing, even next door.
    EXPECT_EQ(w.trajectories->shown.size(), 1u);
}

TEST(SingleAttackState, AHoldOnNothingEndsInIdle) {
    AttackWorld w;
    w.Aim({0});
    // Failing the hold ends the aim, unlike completing it on a tile out of range.
    w.attackInput->Fail();
    EXPECT_EQ(w.Current(), GameSessionStateType::Idle);
    EXPECT_EQ(w.Launches(), 0u);
}

TEST(SingleAttackState, TapsReselectOwnNationsControlAddsAndABusyOneEndsTheAim) {
    const struct {
        const char* what;
        Engine::KeyCode key;
        NationList expected;  // indices into own filled below
    } cases[] = {
        {"no key", Engine::KeyCode::None, {}},
        {"left control", Engine::KeyCode::LeftControl, {}},
        {"right control", Engine::KeyCode::RightControl, {}},
        {"shift is not control here", Engine::KeyCode::LeftShift, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // A new world for each case, since the tap moves the state on to UIOpen and changes the
        // selection.
        AttackWorld w;
        w.Aim({0});
        w.keys->PressKey(c.key);
        w.TapTile(2);
        EXPECT_EQ(w.Current(), GameSessionStateType::UIOpen);
        const bool adds = c.key == Engine::KeyCode::LeftControl || c.key == Engine::KeyCode::RightControl;
        // With nation 0 aimed and tile 2 tapped, control gives {0, 2}; otherwise nation 2 replaces
        // nation 0.
        EXPECT_EQ(w.Selection(), adds ? (NationList{w.own[0], w.own[2]}) : NationList{w.own[2]});
    }
    AttackWorld w;
    w.MakeBusy(*w.own[2]);
    w.Aim({0});
    // Tapped before the busy nation, because that tap ends the aim and there would be nothing left
    // to ignore it.
    w.TapTile(5);  // a foreign nation: ignored
    EXPECT_EQ(w.Current(), GameSessionStateType::AttackPending);
    w.TapTile(2);
    EXPECT_EQ(w.Current(), GameSessionStateType::Idle);
}

TEST(SingleAttackState, ARocketTapAsksEverySelectedNationToDefendAndReturnsToIdle) {
    AttackWorld w;
    // The refusing nation comes first, so stopping at the first refusal would leave the second
    // nation unasked and fail the test.
    std::vector<std::shared_ptr<RecordingDefence>> defences{std::make_shared<RecordingDefence>(false),
                                                            std::make_shared<RecordingDefence>(true)};
    w.own[0]->SetManualDefendCommand(defences[0]);
    w.own[1]->SetManualDefendCommand(defences[1]);
    const auto rocket = w.LaunchAt(0, 1);
    auto view = w.Tile(5)->CreateChild("Rocket");
    // The view carries only the rocket's id; the model has to be looked up from it.
    view->AddComponent<Testing::TestRocketView>(rocket->Id());
    w.Aim({0, 1});
    w.Tap(view->CreateChild("Stage"));  // the view sits on a parent of what was hit
    for (const auto& defence : defences) {
        EXPECT_EQ(defence->asked, std::vector<RecordingDefence::Offender>{rocket});
    }
    EXPECT_TRUE(defences[0]->fired.empty());
    EXPECT_EQ(defences[1]->fired, std::vector<RecordingDefence::Offender>{rocket});
    EXPECT_EQ(w.Current(), GameSessionStateType::Idle);

    // A view whose model is gone: logged once per nation, and back to Idle all the same.
    auto stale = w.Tile(5)->CreateChild("Stale");
    stale->AddComponent<Testing::TestRocketView>(rocket->Id() + 1000);
    w.Aim({0, 1});
    // Capturing starts after Aim, so that only messages caused by the tap are counted.
    Testing::CapturingLog log;
    w.Tap(stale);
    const auto errors = log.Messages(Utilities::Logging::LogSeverity::Error);
    EXPECT_EQ(std::count(errors.begin(), errors.end(),
                         "Rocket model with id " + std::to_string(rocket->Id() + 1000) + " doesn't exist"),
              2);
    EXPECT_EQ(w.Current(), GameSessionStateType::Idle);
}

TEST(SingleAttackState, LosingEverySelectedNationEndsTheAim) {
    AttackWorld w;
    w.Aim({0, 1});
    w.own[0]->Dispose();
    // One selected nation is left, which is enough to go on aiming.
    EXPECT_EQ(w.Current(), GameSessionStateType::AttackPending);
    w.own[1]->Dispose();
    EXPECT_EQ(w.Current(), GameSessionStateType::Idle);
}

TEST(SingleAttackState, AQuickTapOnNothingKeepsRocketTapsAndReselectionAlive) {
    AttackWorld w;
    w.Aim({0});
    // A short tap on empty space is not a failed hold: the state stays and the input remains
    // armed.
    w.TapNothing();
    EXPECT_EQ(w.Current(), GameSessionStateType::AttackPending);
    EXPECT_TRUE(w.attackInput->Armed());
    w.TapTile(1);
    EXPECT_EQ(w.Current(), GameSessionStateType::UIOpen);
    EXPECT_EQ(w.Selection(), NationList{w.own[1]});
}

TEST(InteractionStates, AMatchWithoutItsViewsStillSelectsAimsAndAttacks) {
    // Built on InteractionWorld directly, because AttackWorld always calls BindTargetingViews with
    // its default argument. The steps of Aim and HoldOn are therefore written out below.
    InteractionWorld w(
        [](Quor::DI::Container& c, InteractionWorld& world) {
            world.BindTargetingViews(c, false);
            c.Install(GameSessionStatesInstaller{});
        },
        {}, Rows(), false);
    auto own = Testing::MatchWorld::NationsOf(*w.AddLocal({0}));
    auto attack = std::make_shared<RecordingAttack>();
    own[0]->SetAttackCommand(attack);
    own[0]->Silos()->GetRockets(WeaponType::Cruise).ModifyReadyCount(1);
    w.TapTile(0);
    w.uiInput->OnButtonClicked("Attack");
    ASSERT_EQ(w.Current(), GameSessionStateType::AttackPending);
    const GlobeInput::InputSignal target{w.Tile(4), w.Tile(4)->GetTransform().Position()};
    // Starting the hold runs the preview step too, so that path must also cope without the views.
    w.attackInput->Constraint()->StartAction()(target);
    w.attackInput->Pass(target);
    EXPECT_EQ(attack->launched.size(), 1u);
    EXPECT_EQ(w.Current(), GameSessionStateType::Idle);
}

}  // namespace
}  // namespace Quorvel::Game::State
