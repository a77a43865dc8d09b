/*
 * Fires the rocket-type superweapons, and builds the controllers of the others, in matches made
 * from the usual tables or from edited ones. Each test launches through world.Fire, steps with
 * world.Run and then reads the offenders still flying, the countries' states or the hit history.
 * Broken table values are expected to be logged and held or to disable one weapon, while the match
 * goes on. Several Damascus tests share one edited table whose split falls 10 s after launch, and
 * their run times are chosen around that moment.
 */
#include <algorithm>
#include <cmath>
#include <set>
#include <string>
#include <unordered_set>
#include <vector>

#include <gtest/gtest.h>

#include "Ability/State/AirplaneStateMachine.h"
#include "CapturingLog.h"
#include "Countries/CountryState.h"
#include "Globe/DamageSystem/DamagePointMeshExtensions.h"
#include "Rockets/Offenders/IOffendersHitHistory.h"
#include "Superpowers/Abilities/ISuperpowerAbilities.h"
#include "SuperweaponWorld.h"
#include "Superweapons/NationFire/NationsFireController.h"
#include "Superweapons/RocketWeapons/DamascusBurnerController.h"
#include "Superweapons/TableSuperweaponController.h"
#include "utilities/Math/Coordinates/CoordinatesConversions.h"
#include "utilities/Math/Coordinates/SphericalMath.h"

namespace Quorvel::Testing {
namespace {

using Countries::CountryState;
using GameActions::GameActionState;
using Rockets::WeaponType;
using Utilities::Logging::LogSeverity;
using HitHistory = Quor::MVRP::Storage::ISingletonStorage<Rockets::Offenders::IOffendersHitHistory>;

// Every slot of every superpower runs a machine of the match's own controllers; a type without
// one of its own is served by the Tsar's, with the warning.
TEST(SuperweaponFrame, EverySlotRunsTheMatchControllersAndAMissingOneFallsBackToTheTsar) {
    SuperweaponWorld world;
    // Started after the world is built, so the exact comparisons below cover only what joining and
    // asking for controllers write.
    CapturingLog log;
    const auto power = world.Join(1, {10, 11}, {WeaponType::StealthBomber, WeaponType::KaliStorm});
    const auto other = world.Join(2, {40, 41}, {WeaponType::Damascus, WeaponType::IronDome});
    for (const auto& p : {power, other}) {
        for (const auto& slot : {p->Abilities()->Superweapon1(), p->Abilities()->Superweapon2()}) {
            EXPECT_TRUE(slot->StateMachine()) << p->StaticData()->SuperpowerId();
        }
    }
    // Checked as empty before the Cruise is asked for, which shows that the single warning
    // compared next comes from that request alone.
    EXPECT_EQ(log.Messages(LogSeverity::Warning), std::vector<std::string>{})
        << "every superweapon has its own";
    EXPECT_EQ(world.Weapon(WeaponType::Cruise)->Superweapon(), WeaponType::Tsar);
    EXPECT_EQ(log.Messages(LogSeverity::Warning),
              std::vector<std::string>{
                  "Specified superweapon is not implemented yet. Instead have this one: Tsar"});
    // Each weapon builds for its own table's time, in the machine its row names.
    const struct {
        WeaponType weapon;
        float buildTime;
        // True where the machine must be an AirplaneStateMachine; for the other rows it must not
        // be one.
        bool aircraft;
    } rows[] = {{WeaponType::Tsar, 180.0f, false},        {WeaponType::HypersonicMissile, 120.0f, false},
                {WeaponType::CobaltBomb, 150.0f, false},  {WeaponType::DirtyBomb, 120.0f, false},
                {WeaponType::Damascus, 150.0f, false},    {WeaponType::StealthBomber, 140.0f, true},
                {WeaponType::Infiltrators, 150.0f, true}, {WeaponType::IronDome, 120.0f, false}};
    for (const auto& row : rows) {
        // The build time and the machine are asked of the table controller; a weapon of another
        // class gives null here and stops the test before it is used.
        const auto weapon =
            std::dynamic_pointer_cast<Superweapons::TableSuperweaponController>(world.Weapon(row.weapon));
        ASSERT_TRUE(weapon);
        EXPECT_EQ(weapon->Superweapon(), row.weapon);
        EXPECT_EQ(weapon->BuildTime(), row.buildTime);
        // The same slot serves for each row although it holds another weapon, as only the class of
        // the machine is looked at.
        const auto machine = weapon->MakeStateMachine(power->Abilities()->Superweapon1(), "Superweapon_1");
        EXPECT_EQ(std::dynamic_pointer_cast<Ability::State::AirplaneStateMachine>(machine) != nullptr,
                  row.aircraft);
    }
    EXPECT_EQ(world.Weapon(WeaponType::Damascus)->Superweapon(), WeaponType::Damascus);
    // The message after the check is evaluated only when the check fails, so front() is not called
    // on an empty list.
    EXPECT_TRUE(log.Messages(LogSeverity::Error).empty()) << log.Messages(LogSeverity::Error).front();
}

// Broken tables: a weapon without its table reads its values as 0 and one without its
// "Offenders" row cannot be used, each logged; the match and the weapon's slots go on.
TEST(SuperweaponFrame, AMissingTableOrRowIsLoggedAndTheWeaponCannotBeUsed) {
    CapturingLog log;
    // Dropping a letter leaves both tables well formed and merely makes the look-ups for Tsar
    // miss, so the weapon loses its settings and its row at once.
    SuperweaponWorld world(SuperweaponTables::Edited({
        {"SuperweaponSettings", "> Tsar", "> Tsa"},
        {"Offenders", "Tsar,6,0.05,12,1.2,30,1,0.3,OffensiveRocket",
         "Tsa,6,0.05,12,1.2,30,1,0.3,OffensiveRocket"},
    }));
    const auto power = world.Join(1, {10, 11});
    const auto errors = log.Messages(LogSeverity::Error);
    // Searched for rather than compared with the whole list, because the missing settings table is
    // logged as well.
    EXPECT_NE(std::find(errors.begin(), errors.end(),
                        "The \"Offenders\" table has no row Tsar: Tsar cannot be used"),
              errors.end());
    EXPECT_TRUE(power->Abilities()->Superweapon1()->StateMachine());
    EXPECT_EQ(world.Fire(WeaponType::Tsar, power, world.PositionOf(40)), nullptr);
    EXPECT_TRUE(world.OffendersOf(WeaponType::Tsar).empty());
    EXPECT_TRUE(world.Fire(WeaponType::HypersonicMissile, power, world.PositionOf(40)))
        << "the others still fly";
}

// The rocket-type weapons leave the capital as offenders of their own row at level 0; without
// a capital nothing leaves and nothing is announced.
TEST(RocketSuperweapons, LaunchFromTheCapitalAndNeedIt) {
    SuperweaponWorld world;
    const auto power = world.Join(1, {10, 11});
    const glm::vec3 target = world.PositionOf(40);
    for (const auto type :
         {WeaponType::Tsar, WeaponType::HypersonicMissile, WeaponType::CobaltBomb, WeaponType::DirtyBomb}) {
        SCOPED_TRACE(Quor::QuorUtilities::DataUtilities::EnumUtils::NameOf(type));
        // The expected time and radius come from the match's own repository, so the test follows
        // the table when its numbers change.
        const auto& row = world.scene->Resolve<Rockets::IOffendersRepository>()->GetOffenderData(type);
        const auto action = world.Fire(type, power, target);
        ASSERT_TRUE(action);
        EXPECT_EQ(action->Owner(), 1);
        EXPECT_EQ(action->Duration(), row.DeliveryTimeAt(0));
        const auto flying = world.OffendersOf(type);
        // No time runs between the launches, so the earlier rockets are still in the air; the
        // count is 1 because it is taken for one type.
        ASSERT_EQ(flying.size(), 1u);
        EXPECT_EQ(flying[0]->Origin(), world.PositionOf(10));
        EXPECT_EQ(flying[0]->Destination(), target);
        if (type != WeaponType::DirtyBomb) {
            EXPECT_EQ(world.Weapon(type)->EffectRange(), row.ImpactRadius());
        }
    }
    EXPECT_EQ(world.Weapon(WeaponType::DirtyBomb)->EffectRange(), 0.0f);

    power->SetCapital(nullptr);
    int heard = 0;
    // Subscribed after the launches above, so heard counts only the attempt without a capital. The
    // subscription is kept in a variable to stay in force until the end.
    auto watch = world.Weapon(WeaponType::Tsar)->Used().Subscribe([&](const auto&) { ++heard; });
    EXPECT_EQ(world.Fire(WeaponType::Tsar, power, target), nullptr);
    // This one is the Tsar launched in the loop, still flying as no time has run; a launch without
    // a capital would make it two.
    EXPECT_EQ(world.OffendersOf(WeaponType::Tsar).size(), 1u);
    EXPECT_EQ(heard, 0);
}

// The covered countries are worked out from the damage mesh with the weapon's own range before it
// is fired. One of them is destroyed beforehand, so a stun that ignored the state would show as
// Cobalt instead of Destroyed.
TEST(CobaltBomb, StunsEveryCoveredCountryAndADestroyedOneStaysDestroyed) {
    SuperweaponWorld world;
    const auto power = world.Join(1, {10, 11});
    const glm::vec3 target = world.PositionOf(40);
    const float radius = world.Weapon(WeaponType::CobaltBomb)->EffectRange();
    std::unordered_set<int> covered;
    Countries::DamageSystem::DamagePointMeshExtensions::GetCountriesAffected(
        *world.scene->Resolve<Countries::DamageSystem::IDamagePointMesh>(), target, radius, covered);
    // One is destroyed next, which leaves at least two for the bomb to stun.
    ASSERT_GE(covered.size(), 3u);
    const int destroyed = *covered.begin();
    world.countries->DealDamage(destroyed, 1e9f);
    ASSERT_EQ(world.countries->GetCountry(destroyed)->State(), CountryState::Destroyed);

    world.Fire(WeaponType::CobaltBomb, power, target);
    // Long enough to land and short enough for the stun to last: it takes 60 s from the landing,
    // and fewer than 30 s of it can have passed.
    world.Run(30.0f);
    ASSERT_TRUE(world.OffendersOf(WeaponType::CobaltBomb).empty()) << "it has landed";
    for (const int id : covered) {
        const auto country = world.countries->GetCountry(id);
        if (id == destroyed) {
            EXPECT_EQ(country->State(), CountryState::Destroyed);
        } else if (!country->IsDestroyed()) {
            EXPECT_EQ(country->State(), CountryState::Cobalt) << id;
            ASSERT_TRUE(country->StunAction()) << id;
            EXPECT_EQ(country->StunAction()->Duration(), 60.0f) << "\"Cobalt Duration\"";
        }
    }
}

// A point of the globe whose nearest damage point is farther than any point on land.
glm::vec3 OpenSea(SuperweaponWorld& world) {
    using namespace Quor::QuorUtilities::Science::Coordinates;
    // Spreads 400 points evenly over the globe, measures the angle from each to its nearest damage
    // point and keeps the point with the largest. This finds open water from the mesh alone,
    // without a fixed position that a change of the map could put on land.
    const auto mesh = world.scene->Resolve<Countries::DamageSystem::IDamagePointMesh>();
    const float radius = glm::length(world.PositionOf(10));
    glm::vec3 best{0.0f};
    // Below any angle, so the first point is always taken and best never stays at the centre.
    float farthest = -1.0f;
    for (int i = 0; i < 400; ++i) {
        // Equal steps in height cut a sphere into bands of equal area. The cosine runs from
        // 0.99875 at i = 0 to -0.99875 at i = 399; the half step keeps the points off the poles.
        const float polar = std::acos(1.0f - 2.0f * (static_cast<float>(i) + 0.5f) / 400.0f);
        // Each point is turned about 137.5 degrees from the one before, so that they do not line
        // up along meridians.
        const float azimuth = static_cast<float>(i) * 2.39996f;
        // The y axis runs through the poles here, and the radius is that of country 10, which puts
        // the point at ground level.
        const glm::vec3 p = radius * glm::vec3(std::sin(polar) * std::cos(azimuth), std::cos(polar),
                                               std::sin(polar) * std::sin(azimuth));
        const auto s = CoordinatesConversions::ToSpherical(p);
        const float angle = SphericalMath::LawOfCosinesAngle(s, mesh->GetNearestPointTo(s).Position);
        if (angle > farthest) {
            farthest = angle;
            best = p;
        }
    }
    return best;
}

TEST(DirtyBomb, InTheSeaBlocksTheNearestCountryAndLeavesItsWarhead) {
    SuperweaponWorld world;
    const auto power = world.Join(1, {10, 11});
    const glm::vec3 sea = OpenSea(world);
    const auto mesh = world.scene->Resolve<Countries::DamageSystem::IDamagePointMesh>();
    // Taken from the same mesh before the bomb is fired, so the expected country does not depend
    // on what the bomb does.
    const int nearest =
        mesh->GetNearestPointTo(
                Quor::QuorUtilities::Science::Coordinates::CoordinatesConversions::ToSpherical(sea))
            .CountryId;
    // An empty forecast rules out that the nearest country is blocked merely because the blast
    // reached it.
    ASSERT_FALSE(world.damage->ForecastDamageDistribution(sea, 0.05f).size()) << "no land under the impact";

    world.Fire(WeaponType::DirtyBomb, power, sea);
    world.Run(25.0f);
    EXPECT_EQ(world.countries->GetCountry(nearest)->State(), CountryState::DirtyBomb);
    const auto history = world.scene->Resolve<HitHistory>()->Value();
    ASSERT_EQ(history->DirtyBombHits().Count(), 1u);
    const auto& hit = *history->DirtyBombHits().begin();
    EXPECT_NEAR(glm::length(hit.Position - sea), 0.0f, 0.05f);
    for (const float angle : {hit.XyEulerAngles.x, hit.XyEulerAngles.y}) {
        // The range is half open: a full turn has to be stored as 0 and not as 360.
        EXPECT_GE(angle, 0.0f);
        EXPECT_LT(angle, 360.0f);
    }
    EXPECT_EQ(hit.Scale, 1.0f);
}

// Takes the two settings as text, as the table holds them, and also cuts the delivery time from 24
// s to 10 s. With a split of "0.5" the whole flight is planned as 10 / 0.5 = 20 s, so the rocket
// splits 10 s after launch.
SuperweaponTables Damascus(const std::string& split, const std::string& children) {
    return SuperweaponTables::Edited({
        {"SuperweaponSettings", "SplitProgress,0.7", "SplitProgress," + split},
        {"SuperweaponSettings", "ChildrenCount,5", "ChildrenCount," + children},
        {"Offenders", "Damascus,4,0.05,3,0.3,24,1,0.3,OffensiveRocket",
         "Damascus,4,0.05,3,0.3,10,1,0.3,OffensiveRocket"},
    });
}

// Damascus flies the table's time to its split, where its children take over from the split
// point; it never hits itself.
TEST(Damascus, SplitsAfterTheTablesTimeIntoItsChildrenAndNeverHits) {
    SuperweaponWorld world(Damascus("0.5", "3"));
    const auto power = world.Join(1, {10, 11});
    const glm::vec3 target = world.PositionOf(40);
    const auto action = world.Fire(WeaponType::Damascus, power, target);
    ASSERT_TRUE(action);
    EXPECT_FLOAT_EQ(action->Duration(), 20.0f);
    const auto main = world.OffendersOf(WeaponType::Damascus).at(0);
    // Sampled while the main rocket still flies, at the progress where it will split, for
    // comparison with the children's origins.
    const glm::vec3 splitPoint = main->Trajectory().Sample(0.5f);

    // The two runs stop at 9.75 s and 10.25 s, on either side of the split at 10 s.
    world.Run(9.75f);
    EXPECT_TRUE(world.OffendersOf(WeaponType::Damascus_CHILD).empty());
    world.Run(0.5f);
    EXPECT_EQ(action->State(), GameActionState::Cancelled);
    const auto children = world.OffendersOf(WeaponType::Damascus_CHILD);
    ASSERT_EQ(children.size(), 3u);
    for (const auto& child : children) {
        EXPECT_EQ(child->Origin(), splitPoint);
        EXPECT_EQ(child->OwnerId(), 1);
        // A child's time may differ from 6 s by the table's variation of 1.5 s, so the last one
        // lands within 7.5 s of the split, well inside the 10 s run below.
        EXPECT_NEAR(child->Action()->Duration(), 6.0f, 1.5f);
    }
    world.Run(10.0f);
    const auto history = world.scene->Resolve<HitHistory>()->Value();
    EXPECT_EQ(history->HitHistory().Count(), 3u) << "the children hit, the main rocket does not";
}

// Each child that lands sets the nations of its own blast on fire, if they hold rockets.
TEST(Damascus, EachChildThatLandsSetsTheNationsOfItsBlastOnFire) {
    SuperweaponWorld world(Damascus("0.5", "3"));
    const auto power = world.Join(1, {10, 11});
    world.Join(2, {40, 41});
    for (const int id : {40, 41}) {
        world.nations->GetNationByCountryId(id)->Silos()->GetRockets(WeaponType::Cruise).ModifyReadyCount(3);
    }
    world.Fire(WeaponType::Damascus, power, world.PositionOf(40));
    world.Run(10.25f);
    // Collected at 10.25 s, while the children are in the air, because a child that has landed is
    // no longer among the offenders to be asked.
    std::set<int> blasted;
    for (const auto& child : world.OffendersOf(WeaponType::Damascus_CHILD)) {
        for (const auto& [graphId, points] : child->DamageDistribution()) {
            blasted.insert(graphId);
        }
    }
    ASSERT_TRUE(blasted.contains(40));
    // Brings the clock to 18.25 s, past the latest landing at about 17.5 s.
    world.Run(8.0f);
    const auto fires = world.scene->Resolve<SuperweaponWorld::Fires>();
    ASSERT_FALSE(fires->Entities().empty());
    // Checked in this direction only: each fire must lie in a blast, but a nation in a blast may
    // have no rockets and so no fire.
    for (const auto& fire : fires->Entities()) {
        EXPECT_TRUE(blasted.contains(fire->Nation()->GraphId())) << fire->Nation()->GraphId();
    }
}

// The main rocket still ends at its split with nothing to follow it, and the 30 s run goes beyond
// even its planned 20 s flight.
TEST(Damascus, WithoutChildrenNothingHits) {
    SuperweaponWorld world(Damascus("0.5", "0"));
    const auto power = world.Join(1, {10, 11});
    world.Fire(WeaponType::Damascus, power, world.PositionOf(40));
    world.Run(30.0f);
    EXPECT_TRUE(world.OffendersOf(WeaponType::Damascus).empty());
    EXPECT_EQ(world.scene->Resolve<HitHistory>()->Value()->HitHistory().Count(), 0u);
}

// A split at 0 would make the flight endless; a child variation as long as the child's flight
// would let a child land before it starts. Both are held and logged when the table is read.
TEST(Damascus, ASplitOfZeroAndAnOverlongChildVariationAreHeldWhenRead) {
    CapturingLog log;
    // The delivery time stays at 24 s here. Each of the two edits is expected to give one error.
    SuperweaponWorld world(SuperweaponTables::Edited({
        {"SuperweaponSettings", "SplitProgress,0.7", "SplitProgress,0"},
        {"SuperweaponSettings", "ChildTravelTimeVariation,1.5", "ChildTravelTimeVariation,9"},
    }));
    const auto power = world.Join(1, {10, 11});
    EXPECT_EQ(log.Messages(LogSeverity::Error).size(), 2u);
    const auto action = world.Fire(WeaponType::Damascus, power, world.PositionOf(40));
    ASSERT_TRUE(std::isfinite(action->Duration()));
    EXPECT_GT(action->Duration(), 0.0f);
    // Half a second past the 24 s of the table. The planned flight is 24 s divided by the held
    // split, so the split comes at 24 s whatever value it is held at.
    world.Run(24.5f);
    const auto children = world.OffendersOf(WeaponType::Damascus_CHILD);
    ASSERT_EQ(children.size(), 5u) << "it split after the table's time";
    for (const auto& child : children) {
        // With a variation of 9 s a child of about 6 s could get 6 - 9 = -3 s.
        EXPECT_GT(child->Action()->Duration(), 0.0f);
    }
}

// The divided delivery time is each match's own: matches played one after another on the same
// tables all fly the same time, and the tables keep theirs.
TEST(Damascus, EachMatchDividesTheTablesTimeOnce) {
    // Made once, outside the loop, so both matches read the same tables. If a match wrote its
    // divided time back, the first would fly 20 s and the second 40 s.
    const auto tables = Damascus("0.5", "3");
    for (int match = 0; match < 2; ++match) {
        SuperweaponWorld world(tables);
        const auto power = world.Join(1, {10, 11});
        EXPECT_FLOAT_EQ(world.Fire(WeaponType::Damascus, power, world.PositionOf(40))->Duration(), 20.0f)
            << match;
    }
    // Still the 10 s of the row, after two matches have each worked out 20 s from it.
    EXPECT_FLOAT_EQ(tables.rockets->GetOffenderData(WeaponType::Damascus).DeliveryTimeAt(0), 10.0f);
}

}  // namespace
}  // namespace Quorvel::Testing
