/*
 * Drives the Dravel and superweapon targeting states of a game session and checks what they
 * preview, what they fire and which state they end in. A test moves the controller into a state,
 * takes the constraint that the state placed on attackInput, feeds it a signal as the hold input
 * would, and reads what the recording fakes saw. The order within a hold matters: the start action
 * fills the preview, and the pass then launches or refuses. Each case builds its own world, so no
 * recorded call leaks into the next one.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "Game/State/GameSessionStatesInstaller.h"
#include "InteractionWorld.h"
#include "Rockets/Offenders/IOffensiveRocketsController.h"
#include "Superweapons/SuperweaponRangeDrawer.h"
#include "TestSuperweapons.h"

namespace Quorvel::Game::State {
namespace {

using GlobeInput::ExpectedPositionConstraint;
using Rockets::WeaponType;
using Testing::InteractionWorld;
using NationList = std::vector<std::shared_ptr<Nations::INation>>;

// The offence as the Dravel state uses it: a plan of one rocket per nation of the superpower,
// and the plans it was asked to launch.
struct RecordingOffence final : Rockets::Offenders::IOffensiveRocketsController {
    // Yields no action and records nothing, so a launch through this method would leave `launched`
    // unchanged.
    std::shared_ptr<GameActions::IGameAction> Launch(const std::shared_ptr<Superpowers::ISuperpower>&,
                                                     const std::shared_ptr<Nations::INation>&,
                                                     const glm::vec3&,
                                                     const Rockets::OffenderData&) override {
        return nullptr;
    }
    // Fills the caller's collection in place. The old attacks are cleared first, so a collection
    // used for several aims does not grow; a power holding 0 and 6 gives two attacks, the 2 that
    // the Dravel test expects.
    void GetDravelOnTargetNonAlloc(const std::shared_ptr<Superpowers::ISuperpower>& power,
                                   const glm::vec3& target,
                                   Rockets::Offenders::AttackCollection& plan) override {
        plan.Superpower = power;
        plan.Attacks.clear();
        for (const auto& nation : power->Nations()) {
            plan.Attacks.push_back({nation, target, nullptr});
        }
    }
    void PerformDravel(const Rockets::Offenders::AttackCollection& plan) override {
        // Only the size of each plan is kept: one launch of two rockets reads {2}, and no launch
        // at all reads {}, which differs from launching an empty plan, {0}.
        launched.push_back(plan.Attacks.size());
    }
    std::vector<std::size_t> launched;
};

// A superweapon whose use is an empty action of the user, drawn 0.2 rad wide.
using TestWeapon = Testing::RecordingSuperweapon;
using Testing::RecordingCircles;

// What the targeting world binds, made before the world.
struct TargetingParts {
    std::shared_ptr<RecordingOffence> offence = std::make_shared<RecordingOffence>();
    std::shared_ptr<TestWeapon> dome = std::make_shared<TestWeapon>(WeaponType::IronDome, 0.2f);
    std::shared_ptr<TestWeapon> tsar = std::make_shared<TestWeapon>(WeaponType::Tsar, 0.2f);
    std::shared_ptr<RecordingCircles> circles = std::make_shared<RecordingCircles>();
};

// The local superpower holds 0 and 6, an opponent 1 and 3; the Dravel hold lasts 1 s, the
// others 0.5 s.
struct TargetingWorld : TargetingParts, InteractionWorld {
    // TargetingParts is the first base, so the fakes exist when the lambda is handed to the
    // InteractionWorld constructor. The lambda may touch only those parts through `this`: used,
    // local and own are constructed after both bases.
    TargetingWorld()
        : InteractionWorld([this](Quor::DI::Container& c, InteractionWorld& w) {
              w.BindTargetingViews(c);
              // The decorator ignores the controller it wraps and returns the recorder, so a state
              // that resolves the interface gets the fake.
              c.Decorate<Rockets::Offenders::IOffensiveRocketsController>(
                  [offence = offence](Quor::DI::Container&, const auto&) { return offence; });
              Testing::BindSuperweaponProvider(c);
              for (const auto& weapon : {dome, tsar}) {
                  c.Bind<TestWeapon>().FromInstance(weapon).As<Superweapons::ISuperweaponController>();
              }
              // The range drawer is the real one on top of recorded circles, so the range tests
              // cover the drawer as well as the state.
              c.Bind<Superweapons::ISuperweaponRangeDrawer>().FromInstance(
                  std::make_shared<Superweapons::SuperweaponRangeDrawer>(circles));
              c.Install(GameSessionStatesInstaller{});
          }) {
        local = AddLocal({0, 6});
        own = Testing::MatchWorld::NationsOf(*local);
        AddOpponent(1, {1, 3});
        used = std::make_shared<std::vector<int>>();
        for (const auto& weapon : {dome, tsar}) {
            // The callback holds its own reference to the list, and the subscriptions are stored
            // in the world so that they last as long as it does.
            subscriptions.push_back(weapon->Used().Subscribe(
                [heard = used](const auto& action) { heard->push_back(action->Owner()); }));
        }
    }

    // A hold on the tile as the hold input reports it: its start when the state's predicate
    // accepts the tile, then its completion.
    void Hold(int graphId) {
        const GlobeInput::InputSignal signal{Tile(graphId), Tile(graphId)->GetTransform().Position()};
        const auto& data = *attackInput->Constraint();
        // A state that sets no predicate accepts every tile, and one without a start action
        // previews nothing.
        if (data.StartAction() &&
            (!data.ValidationPredicate() || data.ValidationPredicate()(*signal.Object))) {
            data.StartAction()(signal);
        }
        // The pass follows even when the predicate refused the tile, so the state itself has to
        // turn down a bad target. The Tsar aimed at own nation 6 relies on this.
        attackInput->Pass(signal);
    }

    // Owner of each reported use, in order; a single use by the local superpower reads {0}.
    std::shared_ptr<std::vector<int>> used;
    std::vector<Quor::Reactive::Subscription> subscriptions;
    std::shared_ptr<Superpowers::ISuperpower> local;
    NationList own;
};

TEST(DravelState, AHoldPreviewsEveryRocketAndLaunchesThePlanUnlessItEndsOnAnOwnNation) {
    const struct {
        const char* what;
        int target;
        std::size_t previewed;
        std::vector<std::size_t> launched;
    } cases[] = {
        {"an enemy country", 1, 2, {2}},
        {"an own nation", 6, 0, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        TargetingWorld w;
        w.controller->TransitionToState(GameSessionStateType::DravelPending);
        ASSERT_EQ(w.Current(), GameSessionStateType::DravelPending);
        // The steps of a hold are written out here because the preview has to be read between the
        // start and the pass, which Hold runs in one go.
        const auto& hold = *w.attackInput->Constraint();
        EXPECT_EQ(hold.PositionConstraint(), ExpectedPositionConstraint::Globe);
        EXPECT_EQ(hold.AttackMinimumSeconds(), 1.0f) << "the Dravel confirm time, not the attack's";
        EXPECT_EQ(hold.AttackDistanceThreshold(), 25.0f);

        const GlobeInput::InputSignal signal{w.Tile(c.target), w.Tile(c.target)->GetTransform().Position()};
        // Called without the check for an empty predicate that Hold makes, so the Dravel state has
        // to supply one. Tile 1 is accepted and previews two rockets; tile 6 is refused and leaves
        // the preview empty.
        if (hold.ValidationPredicate()(*signal.Object)) {
            hold.StartAction()(signal);
        }
        EXPECT_EQ(w.trajectories->shown.size(), c.previewed);
        EXPECT_EQ(w.dravelIndicator->visible, c.previewed != 0);
        w.attackInput->Pass(signal);
        EXPECT_EQ(w.offence->launched, c.launched);
        EXPECT_EQ(w.Current(), GameSessionStateType::Idle);
        // The indicator must be gone in both cases, whether or not the hold ever showed it.
        EXPECT_FALSE(w.dravelIndicator->visible);
    }
}

// One call enters either state: the weapon decides between SuperweaponPending for the dome and
// AttackSuperweaponPending for the Tsar. A refused target still ends in Idle, with nothing fired
// and no use reported.
TEST(SuperweaponStates, EachFiresWhereItMayAndEndsInIdle) {
    const struct {
        const char* what;
        WeaponType weapon;
        GameSessionStateType state;
        int target;
        bool fired;
        std::size_t paths;
    } cases[] = {
        {"a defensive weapon on an own nation", WeaponType::IronDome,
         GameSessionStateType::SuperweaponPending, 6, true, 0},
        {"an attacking weapon on an enemy", WeaponType::Tsar, GameSessionStateType::AttackSuperweaponPending,
         1, true, 1},
        {"an attacking weapon on an own nation", WeaponType::Tsar,
         GameSessionStateType::AttackSuperweaponPending, 6, false, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        TargetingWorld w;
        w.controller->TransitionToSuperweaponState(c.weapon);
        ASSERT_EQ(w.Current(), c.state);
        w.Hold(c.target);
        const auto& weapon = c.weapon == WeaponType::Tsar ? w.tsar : w.dome;
        EXPECT_EQ(weapon->targets.size(), c.fired ? 1u : 0u);
        EXPECT_EQ(*w.used, c.fired ? std::vector<int>{0} : std::vector<int>{});
        EXPECT_EQ(w.Current(), GameSessionStateType::Idle);
        EXPECT_TRUE(w.circles->circles.empty()) << "the range goes with the state";
    }
}

TEST(SuperweaponStates, TheAimShowsTheRangeAndThePathFromTheCapital) {
    TargetingWorld w;
    w.controller->TransitionToSuperweaponState(WeaponType::Tsar);
    const GlobeInput::InputSignal signal{w.Tile(1), w.Tile(1)->GetTransform().Position()};
    // Only the start action runs, without the pass, so the state is still open and its circle,
    // path and indicator can be read.
    w.attackInput->Constraint()->StartAction()(signal);
    EXPECT_EQ(w.circles->circles, std::vector{0.2f});
    ASSERT_EQ(w.trajectories->shown.size(), 1u);
    // The path has to begin at the capital's country, not at whichever nation comes first.
    EXPECT_EQ(w.trajectories->shown[0].front(), w.local->Capital()->Country()->Position());
    EXPECT_TRUE(w.attackIndicator->visible);
    // The indicator is given the 0.5 s hold time of the attack, not the 1 s of the Dravel.
    EXPECT_EQ(w.attackIndicator->shown.back().second, 0.5f);
}

// The capital can fall while the slot still shows the weapon ready.
TEST(SuperweaponStates, WithoutACapitalTheAimShowsNoPathAndTheUseIsRefused) {
    TargetingWorld w;
    w.controller->TransitionToSuperweaponState(WeaponType::Tsar);
    // The capital goes after the state was entered, so a check made on entry alone would not pass
    // this test; both the aim and the use must look again.
    w.local->SetCapital(nullptr);
    w.Hold(1);
    EXPECT_TRUE(w.trajectories->shown.empty());
    EXPECT_TRUE(w.tsar->targets.empty());
    EXPECT_TRUE(w.used->empty());
    EXPECT_EQ(w.Current(), GameSessionStateType::Idle);
}

TEST(SuperweaponStates, TappingAnOwnNationReselectsOnlyWhenOwnNationsAreNoTargets) {
    const struct {
        WeaponType weapon;
        GameSessionStateType after;
    } cases[] = {
        {WeaponType::IronDome, GameSessionStateType::SuperweaponPending},
        {WeaponType::Tsar, GameSessionStateType::UIOpen},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(Quor::QuorUtilities::DataUtilities::EnumUtils::NameOf(c.weapon));
        TargetingWorld w;
        w.controller->TransitionToSuperweaponState(c.weapon);
        // Tile 6 is an own nation and so a valid target for the dome, whose state stays open under
        // a tap. The Tsar cannot aim there, so the tap selects the nation and opens its menu.
        w.TapTile(6);
        EXPECT_EQ(w.Current(), c.after);
    }
}

}  // namespace
}  // namespace Quorvel::Game::State
