/*
 * Builds small worlds with real rockets and checks which of them a nation may shoot at, when, and
 * where the interceptor meets them. A test makes a Defence, places rockets through Rocket, and
 * then asks about the same situation by several routes that should agree or differ in a known way:
 * the service's CanDefend and target list, the nation's quick and manual commands, and the marker
 * that fills the session's set of possible targets. Service queries answer at once, while command
 * listeners and the marker need the world to be stepped first. The last test carries a duel
 * through a save and a load.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include <glm/geometric.hpp>

#include "DefenceWorld.h"
#include "Game/Match/IGameSession.h"
#include "Rockets/Defenders/DefenseService.h"
#include "Rockets/Defenders/ManualDefendMarker.h"

namespace Quorvel::Testing {
namespace {

using GameActions::GameActionType;
using Rockets::WeaponType;
using Rockets::Defenders::DefenseInfo;
using Rockets::Defenders::DefenseService;
using Offender = std::shared_ptr<Rockets::Offenders::IOffender>;

// Power 1 holds tiles 0 and 1 with two ready Cruise rockets each; power 2 holds tile 7.
// Rockets are placed by offsets from tile 0's centre whose sums are exact, so distances are.
struct Defence {
    // The interceptor rows can be replaced because the marker test needs a longer range than the
    // default ones give. The enemy is armed with zero rockets, so the silos under test are those
    // of power 1. The tests use nations[0] as the nation on tile 0 and nations[1] as the one on
    // tile 1.
    explicit Defence(std::shared_ptr<DefenderRows> interceptors = InterceptorRows())
        : world(RegularRows(1.0f, 0.0f), true, std::move(interceptors)) {
        power = world.AddSuperpower(1, {0, 1});
        enemy = world.AddSuperpower(2, {7});
        nations = world.Armed(*power, 2);
        world.Armed(*enemy, 0);
        service = world.scene->Resolve<Rockets::Defenders::IDefenseService>();
    }

    // A rocket of `owner` standing at `offset` from tile 0's centre, or flying from there to `to`
    // in `seconds`.
    Offender Rocket(int owner, const glm::vec3& offset, std::optional<glm::vec3> to = {},
                    float seconds = 10.0f) {
        Rockets::Offenders::OffenderInitializationData data;
        data.Origin = world.CountryPosition(0) + offset;
        // Without `to`, start and end of the path are the same point, so the rocket stays at its
        // offset however far its action has run. That keeps the distances valid in tests that step
        // the world.
        data.Destination = to.value_or(data.Origin);
        data.Trajectory.SetupLinear(data.Origin, data.Destination);
        data.Action = world.factory->Create(owner, seconds, GameActionType::Attack, false);
        data.OwnerId = owner;
        data.OffenderData = &world.RowOf(WeaponType::Cruise);
        return world.scene
            ->Resolve<Quor::MVRP::Model::IModelFactory<Rockets::Offenders::IOffender, float,
                                                       Rockets::Offenders::OffenderInitializationData>>()
            ->Create(1.0f, data);
    }
    std::vector<Offender> Listed(const Nations::INation& nation) const {
        std::vector<Offender> targets;
        service->GetPossibleTargetsNonAlloc(nation, targets);
        return targets;
    }

    DefenceWorld world;
    std::shared_ptr<Superpowers::ISuperpower> power;
    std::shared_ptr<Superpowers::ISuperpower> enemy;
    std::vector<std::shared_ptr<Nations::INation>> nations;
    std::shared_ptr<Rockets::Defenders::IDefenseService> service;
};

TEST(DefenseService, OnlyAReadyCruiseRocketDefends) {
    struct Case {
        int cruise, irbm, icbm;
        bool defends;
    };
    for (const Case c :
         {Case{1, 0, 0, true}, Case{0, 1, 1, false}, Case{1, 1, 1, true}, Case{0, 0, 0, false}}) {
        SCOPED_TRACE("Cruise " + std::to_string(c.cruise) + ", IRBM " + std::to_string(c.irbm) + ", ICBM " +
                     std::to_string(c.icbm));
        Defence d;
        auto& silos = *d.nations[0]->Silos();
        // The nation starts with two ready Cruise rockets, so this leaves exactly c.cruise of
        // them: 2 - 1 takes one away, 2 - 0 takes both.
        silos.GetRockets(WeaponType::Cruise).Reduce(2 - c.cruise);
        silos.GetRockets(WeaponType::IRBM).ModifyReadyCount(c.irbm);
        silos.GetRockets(WeaponType::ICBM).ModifyReadyCount(c.icbm);
        // Every case also has a Cruise rocket under construction. The two cases without a ready
        // one still expect no defence, so a rocket being built must not count.
        silos.GetRockets(WeaponType::Cruise).ModifyConstructionCount(1);
        // At distance 1 the rocket is well inside the range, which leaves the contents of the silo
        // as the one thing that decides the outcome.
        const auto rocket = d.Rocket(2, {0.0f, 0.0f, 1.0f});

        const auto* row = d.service->TryGetDefender(*d.nations[0]);
        EXPECT_EQ(row != nullptr, c.defends);
        if (row != nullptr) {
            EXPECT_EQ(row->Type(), WeaponType::Cruise);
        }
        DefenseInfo info;
        // This form looks for a target itself, while the next one is asked about a given rocket.
        // Both have to depend on the silo in the same way, and so do the list and the two commands
        // below.
        EXPECT_EQ(d.service->CanDefend(*d.nations[0], info), c.defends);
        EXPECT_EQ(d.service->CanDefend(*d.nations[0], rocket, info), c.defends);
        EXPECT_EQ(d.Listed(*d.nations[0]).size(), c.defends ? 1u : 0u);
        EXPECT_EQ(d.nations[0]->QuickDefendCommand()->CanExecute(), c.defends);
        EXPECT_EQ(d.nations[0]->ManualDefendCommand()->CanExecute(rocket), c.defends);
    }
}

TEST(DefenseService, QuickDefenceTakesTheNearestFreeEnemyRocketAndTheManualOneAnyEnemyInRange) {
    Defence d;
    const auto& nation = *d.nations[0];
    // At 0.5 this is the nearest rocket of the four, so it would be chosen below if the owner were
    // not checked.
    const auto own = d.Rocket(1, {0.0f, 0.0f, 0.5f});
    const auto first = d.Rocket(2, {0.0f, 0.0f, 1.0f});
    // Same distance as `first`, 1.0, but in another direction and created later, which makes the
    // order in storage decide between them.
    const auto tie = d.Rocket(2, {0.0f, 1.0f, 0.0f});
    const auto far = d.Rocket(2, {0.0f, 0.0f, -1.5f});

    DefenseInfo info;
    ASSERT_TRUE(d.service->CanDefend(nation, info));
    EXPECT_EQ(info.Target, first) << "a tie goes to the earlier in storage; own rockets never count";
    EXPECT_EQ(info.Defender, &d.world.Interceptor());

    // Aim a defender at `first`: the quick defence passes it over, the manual one does not.
    d.world.defence->Intercept(2, {5.0f, 0.0f, 0.0f}, first->Destination(), first, d.world.Interceptor());
    EXPECT_TRUE(d.service->IsRocketAlreadyTargeted(*first));
    // The mark belongs to the single rocket: `tie` is just as near, has the same owner and stays
    // free.
    EXPECT_FALSE(d.service->IsRocketAlreadyTargeted(*tie));
    ASSERT_TRUE(d.service->CanDefend(nation, info));
    EXPECT_EQ(info.Target, tie);
    EXPECT_TRUE(d.service->CanDefend(nation, first, info));
    EXPECT_EQ(info.Target, first);
    // Two of the four rockets remain: `own` drops out by its owner and `first` because an
    // interceptor is already flying at it.
    EXPECT_EQ(d.Listed(nation), (std::vector<Offender>{tie, far})) << "targeted rockets are not listed";

    EXPECT_FALSE(d.service->CanDefend(nation, own, info));
    EXPECT_FALSE(d.nations[0]->ManualDefendCommand()->CanExecute(own));
    // An activity that has nothing to do with defence is enough to block the nation. The check
    // uses `first` because the same call succeeded above, so the activity is the only thing that
    // has changed.
    d.nations[0]->SetActivity(d.world.factory->Create(1, 5.0f, GameActionType::Construct, false));
    EXPECT_FALSE(d.service->CanDefend(nation, first, info)) << "a busy nation cannot";
    EXPECT_FALSE(d.nations[0]->QuickDefendCommand()->CanExecute());
}

TEST(DefenseService, TheRangesEndIsDefendedButNotListed) {
    struct Case {
        float distance;
        bool defended, listed;
    };
    // The default range ends at 2. A rocket exactly there passes CanDefend, whose limit is
    // inclusive, but is left out of the list, whose limit is exclusive. The cases at 1.5 and 2.5
    // show that both agree on either side of it.
    for (const Case c : {Case{1.5f, true, true}, Case{2.0f, true, false}, Case{2.5f, false, false}}) {
        SCOPED_TRACE("at " + std::to_string(c.distance));
        Defence d;
        const auto rocket = d.Rocket(2, {-c.distance, 0.0f, 0.0f});
        // The exact comparison of floats works because 2.25, 4 and 6.25, like the offsets
        // themselves, have exact binary forms. Other distances would need a tolerance.
        EXPECT_EQ(DefenseService::GetSqrDistanceToRocket(*d.nations[0], *rocket), c.distance * c.distance);
        DefenseInfo info;
        EXPECT_EQ(d.service->CanDefend(*d.nations[0], info), c.defended);
        EXPECT_EQ(d.service->CanDefend(*d.nations[0], rocket, info), c.defended);
        EXPECT_EQ(d.Listed(*d.nations[0]).size(), c.listed ? 1u : 0u);
    }
}

TEST(DefenseService, TheInterceptorMeetsItsTargetWhereItWillBeAfterTheReactionTimeOrAtItsPathsEnd) {
    Defence d;
    d.power->SetCruiseLevel(3);  // 2 s
    const glm::vec3 to = d.world.CountryPosition(0) + glm::vec3(0.0f, 0.0f, 1.0f);
    const auto rocket = d.Rocket(2, {0.0f, 0.0f, -1.0f}, to, 10.0f);
    struct Case {
        float flown;
        float at;
    };
    // The expected share of the path is (flown + 2 s reaction) / 10 s, held at 1. After 5 s that
    // is 7 / 10 = 0.7, after 8 s exactly 1.0, and after 9.5 s it would be 1.15 and is cut to the
    // end of the path.
    for (const Case c : {Case{0.0f, 0.2f}, Case{5.0f, 0.7f}, Case{8.0f, 1.0f}, Case{9.5f, 1.0f}}) {
        SCOPED_TRACE("after " + std::to_string(c.flown) + " s");
        // Progress is a share of the flight and not seconds, hence the division by the 10 s the
        // rocket flies.
        rocket->Action()->SetProgress(c.flown / 10.0f);
        const DefenseInfo info{rocket, &d.world.Interceptor()};
        const glm::vec3 point = d.service->CalculateInterceptionPoint(1, info);
        EXPECT_LT(glm::distance(point, rocket->Trajectory().Sample(c.at)), 1e-5f);
    }

    // One second of flight is left and the interceptor needs two, so the command has to aim at the
    // destination.
    rocket->Action()->SetProgress(0.9f);
    ASSERT_TRUE(d.nations[0]->QuickDefendCommand()->CanExecute());
    d.nations[0]->QuickDefendCommand()->Execute();
    // The interceptor exists as soon as Execute returns; no step of the world is needed.
    ASSERT_EQ(d.world.defenders->Entities().size(), 1u);
    const auto& defender = *d.world.defenders->Entities().front();
    EXPECT_EQ(defender.Target(), rocket);
    EXPECT_LT(glm::distance(defender.InterceptionPoint(), to), 1e-5f) << "aimed at the path's end";
    EXPECT_EQ(defender.Origin(), d.world.CountryPosition(0));
    EXPECT_FLOAT_EQ(defender.Action()->Duration(), 2.0f);
    // The shot took one of the two rockets, and the nation is now busy with a Defend activity,
    // which by the rule tested above keeps it from defending again meanwhile.
    EXPECT_EQ(d.nations[0]->Silos()->GetRockets(WeaponType::Cruise).Ready(), 1);
    EXPECT_EQ(d.nations[0]->Activity()->Type(), GameActionType::Defend);

    // This call names a power and a starting point instead of a nation. It works although the
    // nation on tile 0 is busy, and the rocket is already targeted by then, so neither condition
    // is checked on this route.
    d.service->Defend(1, {5.0f, 0.0f, 0.0f},
                      DefenseInfo{rocket, &d.world.Interceptor(WeaponType::IronDome_CHILD)});
    ASSERT_EQ(d.world.defenders->Entities().size(), 2u);
    EXPECT_EQ(d.world.defenders->Entities().back()->Origin(), glm::vec3(5.0f, 0.0f, 0.0f));
    // The nation on tile 1 has not fired so far, so a full count of 2 shows that the launch from a
    // point took nothing from it.
    EXPECT_EQ(d.nations[1]->Silos()->GetRockets(WeaponType::Cruise).Ready(), 2)
        << "no silo fires from a point";
}

TEST(QuickDefendCommand, ListenersAreToldOfChangesWhileTheyListen) {
    Defence d;
    const auto command = d.nations[0]->QuickDefendCommand();
    int told = 0;
    const auto id = command->SubscribeToCanExecuteChanged([&](Quor::MVRP::Command::ICommand&) { ++told; });
    // The state at the time of subscribing is the starting point: a first step without a change
    // must not notify.
    d.world.Step(0.1f);
    EXPECT_EQ(told, 0) << "nothing changed";
    // An enemy rocket in range turns CanExecute from false to true. Two steps follow, so a count
    // of one means one notice per change and not one per frame.
    d.Rocket(2, {0.0f, 0.0f, 1.0f});
    d.world.Step(0.1f);
    d.world.Step(0.1f);
    EXPECT_EQ(told, 1);
    d.world.time->SetTimeScale(0.0f);
    // Being busy turns CanExecute back to false. The time scale is already zero here, so a poll
    // driven by match time would miss this.
    d.nations[0]->SetActivity(d.world.factory->Create(1, 5.0f, GameActionType::Construct, false));
    d.world.Step(0.1f);
    EXPECT_EQ(told, 2) << "polled in real time, also while the match stands still";
    command->UnsubscribeFromCanExecuteChanged(id);
    // Ending the activity makes the command executable again, a change that would raise the count
    // to 3 if the listener were still attached.
    d.nations[0]->SetActivity(nullptr);
    d.world.Step(0.1f);
    d.world.Step(0.1f);
    EXPECT_EQ(told, 2);
}

TEST(ManualDefendMarker, MarksTheUnionOfTheEnabledNationsTargetsOnceEach) {
    // 3.5 units reach from tile 0's centre and from tile 1's over the plane between them.
    auto rows = std::make_shared<DefenderRows>();
    rows->Add(
        {.Type = WeaponType::Cruise, .DefenseRange = 3.5f, .ReactionTime = {4.0f}, .RocketDamage = 1.0f});
    Defence d(rows);
    // The session owns the set of marked rockets, so it has to be created before the set can be
    // read from its storage and before the marker runs.
    d.world.scene->Resolve<Quor::MVRP::Model::IModelFactory<Game::Session::IGameSession>>()->Create();
    auto& marked =
        d.world.scene->Resolve<Quor::MVRP::Storage::ISingletonStorage<Game::Session::IGameSession>>()
            ->Value()
            ->PossibleDefendTargets();
    const auto marker = d.world.scene->Resolve<Rockets::Defenders::IManualDefendMarker>();
    const float a = d.world.CountryPosition(0).x;
    // Subtracting tile 0's x puts the rocket at x = 0, equally far from both tiles. It is
    // therefore a target of both nations and tests that the union holds it once.
    const auto both = d.Rocket(2, {-a, 0.0f, 0.0f});  // on the plane between tiles 0 and 1
    // Within reach of tile 0 but not of tile 1, so it has to leave the set when tile 0 loses its
    // rockets.
    const auto nearZero = d.Rocket(2, {0.0f, 0.0f, 1.0f});
    int adds = 0;
    const auto watch = marked.ObserveAdd().Subscribe([&](const auto&) { ++adds; });

    marker->Enable(d.nations[0]);
    marker->Enable(d.nations[1]);
    d.world.Step(0.1f);
    EXPECT_EQ(std::vector<Offender>(marked.begin(), marked.end()), (std::vector<Offender>{both, nearZero}));
    d.world.Step(0.1f);
    // Two rockets give two adds. Clearing and refilling the set each frame would end with the same
    // contents but push this count up.
    EXPECT_EQ(adds, 2) << "unchanged frames change nothing";

    d.nations[0]->Silos()->GetRockets(WeaponType::Cruise).Reduce(2);  // tile 0 can no longer fire
    d.world.Step(0.1f);
    EXPECT_EQ(std::vector<Offender>(marked.begin(), marked.end()), (std::vector<Offender>{both}))
        << "still in tile 1's range";

    marker->DisableAll();
    // The set is emptied by DisableAll itself, before any further step.
    EXPECT_EQ(marked.Count(), 0u);
    // Gives tile 0 its rockets back, so a marker that was still running would mark targets again
    // on the next step.
    d.nations[0]->Silos()->GetRockets(WeaponType::Cruise).ModifyReadyCount(2);
    d.world.Step(0.1f);
    EXPECT_EQ(marked.Count(), 0u) << "no longer running";
}

TEST(DefenseService, ARocketIsTargetedWhileAnInterceptorFliesAtItAlsoAfterALoad) {
    std::string saved;
    {
        DefenceWorld world(RegularRows(1.0f, 1.0f));
        Duel duel(world);
        const auto target = duel.Incoming();
        world.defence->Intercept(duel.nation, world.CountryPosition(0), target, world.Interceptor());
        // Saves one second into the interception, while both the rocket and its interceptor are in
        // the air.
        world.Run(1.0f);
        saved = world.Save();
    }
    DefenceWorld world(RegularRows(1.0f, 1.0f), false);
    world.Load(saved);
    const auto service = world.scene->Resolve<Rockets::Defenders::IDefenseService>();
    ASSERT_EQ(world.offenders->Entities().size(), 1u);
    // This is a new object made by the load, so the link from interceptor to target has to be
    // restored from the save and cannot rest on the old pointer.
    const auto target = world.offenders->Entities().front();
    EXPECT_TRUE(service->IsRocketAlreadyTargeted(*target));
    // With the second before the save, 4.25 s have passed. The interceptor is gone but the rocket
    // flies on, so the mark must end with the interceptor and not last as long as the rocket.
    world.Run(3.25f);
    ASSERT_TRUE(world.defenders->Entities().empty()) << "evaded";
    ASSERT_EQ(world.offenders->Entities().size(), 1u);
    EXPECT_FALSE(service->IsRocketAlreadyTargeted(*target));
}

}  // namespace
}  // namespace Quorvel::Testing
