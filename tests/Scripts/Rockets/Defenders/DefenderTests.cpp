/*
 * Follows an interceptor from its launch to the roll against its target, and checks that this
 * survives saving and loading. An interception yields a timed action and a defender tied to it;
 * when the reaction time is over, one uniform draw decides on the hit, and the defender goes with
 * its action. Several tests stop the match shortly before and shortly after such a moment to pin
 * down when the roll happens. The save tests close the first world and load into a fresh one,
 * which takes its superpowers and rockets from the save.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "DefenceWorld.h"

namespace Quorvel::Testing {
namespace {

using GameActions::GameActionType;
using Rockets::WeaponType;

TEST(DefensiveRocketsController, InterceptFromANationFliesItsLevelsReactionTimeSpendsARocketAndReloads) {
    struct Case {
        int cruiseLevel;
        float reaction;
    };
    // Levels 0 and 1 both use the first reaction time, 4 s; level 2 uses 3 s and level 3 uses 2 s.
    // Level 5 lies past the end of the table and stays at the last entry.
    for (const Case c : {Case{0, 4.0f}, Case{1, 4.0f}, Case{2, 3.0f}, Case{3, 2.0f}, Case{5, 2.0f}}) {
        SCOPED_TRACE("Cruise level " + std::to_string(c.cruiseLevel));
        DefenceWorld world;
        Duel duel(world);
        duel.defender->SetCruiseLevel(c.cruiseLevel);
        const auto target = duel.Incoming();
        const glm::vec3 point{0.0f, 5.0f, 0.0f};

        const auto action = world.defence->Intercept(duel.nation, point, target, world.Interceptor());
        ASSERT_TRUE(action);
        EXPECT_EQ(action->Type(), GameActionType::Defend);
        EXPECT_EQ(action->Owner(), 1);
        EXPECT_FLOAT_EQ(action->Duration(), c.reaction);
        // One of the two rockets the Duel provides has been spent.
        EXPECT_EQ(duel.nation->Silos()->GetRockets(WeaponType::Cruise).Ready(), 1);
        ASSERT_TRUE(duel.nation->Activity());
        // The nation's activity is not the returned action, though both are of type Defend: it
        // lasts for the 20 s reload, while the action lasts for the flight.
        EXPECT_EQ(duel.nation->Activity()->Type(), GameActionType::Defend);
        EXPECT_FLOAT_EQ(duel.nation->Activity()->Duration(), 20.0f) << "the Cruise reload";

        ASSERT_EQ(world.defenders->Entities().size(), 1u);
        const auto& d = *world.defenders->Entities().front();
        EXPECT_EQ(d.Origin(), world.CountryPosition(0));
        EXPECT_EQ(d.InterceptionPoint(), point);
        EXPECT_EQ(d.Trajectory().Points().back(), point);
        EXPECT_EQ(d.Target(), target);
        EXPECT_EQ(d.Action(), action);
        // The defender's level counts from 0 and is not capped by the table: Cruise level 5 gives
        // 4, although the time used is that of index 2.
        EXPECT_EQ(d.Level(), std::max(0, c.cruiseLevel - 1));
        EXPECT_EQ(d.StaticData().Type(), WeaponType::Cruise);

        world.Run(c.reaction);
        EXPECT_TRUE(world.defenders->Entities().empty()) << "gone with its action";
    }
}

TEST(DefensiveRocketsController, InterceptFromAPointTouchesNoSiloAndNoActivity) {
    DefenceWorld world;
    Duel duel(world);
    const auto target = duel.Incoming();
    const glm::vec3 origin{5.0f, 0.0f, 0.0f};
    // This form takes the owner's id and a starting point in place of a nation, so there is no
    // silo to draw from.
    const auto action = world.defence->Intercept(1, origin, {0.0f, 5.0f, 0.0f}, target,
                                                 world.Interceptor(WeaponType::IronDome_CHILD));
    ASSERT_TRUE(action);
    EXPECT_FLOAT_EQ(action->Duration(), 1.0f);
    // Power 1 still has the two rockets it was armed with, and no reload is running.
    for (const auto& nation : world.nationStorage->Entities()) {
        if (nation->Owner() == 1) {
            EXPECT_EQ(nation->Silos()->GetRockets(WeaponType::Cruise).Ready(), 2);
            EXPECT_FALSE(nation->Activity());
        }
    }
    ASSERT_EQ(world.defenders->Entities().size(), 1u);
    EXPECT_EQ(world.defenders->Entities().front()->Origin(), origin);
}

TEST(DefensiveRocketsController, HitRollAgainstTheEvadeChance) {
    struct Case {
        float evade;
        float draw;
        bool hit;
    };
    // A draw hits when it is at least the evade chance: 0.5 against 0.5 hits, 0.49 is evaded.
    // 0.99999994 is the largest float below 1, so a chance of 1 is beaten only by a draw of
    // exactly 1.
    const Case cases[] = {
        {0.0f, 0.0f, true},   {0.0f, 1.0f, true},         {0.5f, 0.5f, true},
        {0.5f, 0.49f, false}, {1.0f, 0.99999994f, false}, {1.0f, 1.0f, true},
    };
    for (const Case c : cases) {
        SCOPED_TRACE("evade " + std::to_string(c.evade) + ", draw " + std::to_string(c.draw));
        DefenceWorld world(RegularRows(3.0f, c.evade));
        Duel duel(world);
        const auto target = duel.Incoming();
        world.random->Push(c.draw);
        world.defence->Intercept(duel.nation, world.CountryPosition(0), target, world.Interceptor());
        // The interceptor needs 4 s. At 3.75 s nothing has been drawn yet; at 4.25 s there has
        // been one draw, and a hit takes 1 of the target's 3 hit points.
        world.Run(3.75f);
        EXPECT_EQ(world.random->draws, 0) << "no roll before the reaction time is over";
        world.Run(0.5f);
        EXPECT_EQ(world.random->draws, 1);
        EXPECT_FLOAT_EQ(target->HitPoints(), c.hit ? 2.0f : 3.0f);
    }
}

TEST(DefensiveRocketsController, TwoInterceptorsRollApartAndATargetLeftWithoutHitPointsNeverHits) {
    DefenceWorld world(RegularRows(3.0f, 0.5f));
    Duel duel(world);
    const auto target = duel.Incoming();
    const auto before = world.countries->GetCountry(0)->HitPoints();
    // Against an evade chance of 0.5 the three draws mean hit, evaded, hit. At 2 points a hit the
    // target goes from 3 to 1, stays at 1 and then falls to -1.
    world.random->Push(0.9f);
    world.random->Push(0.1f);
    world.random->Push(0.9f);
    const auto& heavy = world.Interceptor(WeaponType::IronDome_CHILD);
    world.defence->Intercept(1, {5.0f, 0.0f, 0.0f}, world.CountryPosition(0), target, heavy);
    world.defence->Intercept(1, {5.0f, 0.0f, 0.0f}, world.CountryPosition(0), target, heavy);
    world.Run(1.0f);
    EXPECT_FLOAT_EQ(target->HitPoints(), 1.0f) << "the first hit, the second evaded";
    // Started only after the first two have struck, so it is certain to take the third draw.
    world.defence->Intercept(1, {5.0f, 0.0f, 0.0f}, world.CountryPosition(0), target, heavy);
    world.Run(1.0f);
    EXPECT_FLOAT_EQ(target->HitPoints(), -1.0f);
    world.Run(0.25f);
    EXPECT_TRUE(world.offenders->Entities().empty()) << "below 0 hit points the flight stops";
    // The target was launched 2.25 s ago. Ten more seconds go past the end of its 10 s flight, so
    // an impact still to come would show in the country's hit points or the history.
    world.Run(10.0f);
    EXPECT_EQ(world.countries->GetCountry(0)->HitPoints(), before);
    EXPECT_EQ(world.History().HitHistory().Count(), 0u);
}

TEST(DefensiveRocketsController, ATargetThatHitFirstCostsNoRoll) {
    DefenceWorld world;
    Duel duel(world);
    const auto target = duel.Incoming();
    const auto before = world.countries->GetCountry(0)->HitPoints();
    // The target lands at 10 s, but an interceptor started at 9 s would strike at 13 s. The run
    // ends at 14 s: the country is damaged, nothing was drawn, and the defender is gone all the
    // same.
    world.Run(9.0f);
    world.defence->Intercept(duel.nation, world.CountryPosition(0), target, world.Interceptor());
    world.Run(5.0f);
    EXPECT_LT(world.countries->GetCountry(0)->HitPoints(), before);
    EXPECT_EQ(world.random->draws, 0);
    EXPECT_TRUE(world.defenders->Entities().empty());
}

TEST(DefenderModel, SavedInFlightComesBackWholeAndGoesWithItsAction) {
    std::string saved;
    glm::vec3 origin;
    std::vector<glm::vec3> path;
    {
        DefenceWorld world;
        Duel duel(world);
        // Level 2 gives a reaction time of 3 s and a defender level of 1, both different from the
        // defaults, so a value reset by loading would be noticed.
        duel.defender->SetCruiseLevel(2);
        const auto target = duel.Incoming();
        world.defence->Intercept(duel.nation, world.CountryPosition(1), target, world.Interceptor());
        world.Run(1.0f);
        origin = world.defenders->Entities().front()->Origin();
        path = world.defenders->Entities().front()->Trajectory().Points();
        saved = world.Save();
    }
    // The second world is not a new match and gets the same offender rows as the first.
    DefenceWorld world(RegularRows(1.0f, 0.0f), false);
    world.Load(saved);
    ASSERT_EQ(world.defenders->Entities().size(), 1u);
    const auto d = world.defenders->Entities().front();
    EXPECT_EQ(d->Origin(), origin);
    EXPECT_EQ(d->InterceptionPoint(), world.CountryPosition(1));
    EXPECT_EQ(d->Trajectory().Points(), path);
    ASSERT_EQ(world.offenders->Entities().size(), 1u);
    // Compares pointers: the restored target has to be the very offender held by the loaded
    // storage, not a second copy of it.
    EXPECT_EQ(d->Target(), world.offenders->Entities().front());
    ASSERT_TRUE(d->Action());
    EXPECT_EQ(d->Action()->Type(), GameActionType::Defend);
    // The duration is still the full 3 s although 1 s had passed before the save. The 2 s run at
    // the end completes it, which shows that the elapsed time was restored too.
    EXPECT_FLOAT_EQ(d->Action()->Duration(), 3.0f);
    EXPECT_EQ(d->Level(), 1);
    EXPECT_EQ(d->StaticData().Type(), WeaponType::Cruise);
    EXPECT_FLOAT_EQ(d->StaticData().RocketDamage(), 1.0f);

    world.Run(2.0f);
    EXPECT_TRUE(world.defenders->Entities().empty());
}

// The roll is bound when a defender enters its storage, so one restored in flight still strikes.
TEST(DefensiveRocketsController, ADefenderSavedInFlightStillRollsAndResolvesWhenLoaded) {
    std::string saved;
    {
        DefenceWorld world;
        Duel duel(world);
        const auto target = duel.Incoming();
        world.defence->Intercept(duel.nation, world.CountryPosition(0), target, world.Interceptor());
        world.Run(2.0f);
        saved = world.Save();
    }
    DefenceWorld world(RegularRows(1.0f, 0.0f), false);
    world.Load(saved);
    ASSERT_EQ(world.defenders->Entities().size(), 1u);
    ASSERT_EQ(world.offenders->Entities().size(), 1u);
    const auto target = world.offenders->Entities().front();
    const auto before = world.countries->GetCountry(0)->HitPoints();
    // Saved 2 s into a 4 s flight, the interceptor is at 3.75 s after this run and at 4.25 s after
    // the next, so the single draw has to fall between the two.
    world.Run(1.75f);
    EXPECT_EQ(world.random->draws, 0);
    world.Run(0.5f);
    EXPECT_EQ(world.random->draws, 1);
    // Nothing was pushed, so the draw is 0.5, which hits against an evade chance of 0 and takes
    // the only hit point. Exactly 0 is enough to end the flight.
    EXPECT_FLOAT_EQ(target->HitPoints(), 0.0f);
    world.Run(0.25f);
    EXPECT_TRUE(world.offenders->Entities().empty()) << "shot down";
    // Brings the target's time since launch to 12.5 s, past the 10 s at which it would have
    // landed.
    world.Run(8.0f);
    EXPECT_EQ(world.countries->GetCountry(0)->HitPoints(), before);
    EXPECT_EQ(world.History().HitHistory().Count(), 0u);
}

// An interceptor whose target another one shot down flies on without it, so the match saved
// then refers to no rocket it does not hold and continues.
TEST(DefenderModel, ATargetShotDownByAnotherInterceptorIsDroppedAndTheSaveStillLoads) {
    std::string saved;
    {
        DefenceWorld world;
        Duel duel(world);
        const auto target = duel.Incoming();
        // Strikes after 1 s and takes 2 from the target's single hit point, while the Cruise
        // interceptor launched next at the same target needs 4 s.
        world.defence->Intercept(1, {5.0f, 0.0f, 0.0f}, world.CountryPosition(0), target,
                                 world.Interceptor(WeaponType::IronDome_CHILD));
        world.defence->Intercept(duel.nation, world.CountryPosition(0), target, world.Interceptor());
        world.Run(1.5f);
        ASSERT_TRUE(world.offenders->Entities().empty()) << "the first one shot it down";
        ASSERT_EQ(world.defenders->Entities().size(), 1u);
        EXPECT_EQ(world.defenders->Entities().front()->Target(), nullptr);
        saved = world.Save();
    }
    DefenceWorld world(RegularRows(1.0f, 0.0f), false);
    world.Load(saved);
    ASSERT_EQ(world.defenders->Entities().size(), 1u);
    EXPECT_EQ(world.defenders->Entities().front()->Target(), nullptr);
    // 1.5 s before the save and 3 s now make 4.5 s, past the 4 s flight. The defender has to
    // finish and leave without a target to roll against.
    world.Run(3.0f);
    EXPECT_TRUE(world.defenders->Entities().empty());
}

}  // namespace
}  // namespace Quorvel::Testing
