/*
 * Follows attacks through the controller, from the launch over the flight to the hit and what it
 * leaves behind. Launches by a nation are checked for the rocket spent, the reload and the state
 * of war, while planned Dravel strikes are first listed and then performed. Other tests go
 * straight to the launcher where no nation is needed. Flights take 10 s unless a test gives its
 * own actions, so the times passed to Run decide whether a check sees the rocket before or after
 * its impact.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "Bots/Grudges/IGrudge.h"
#include "Cities/CityModel.h"
#include "OffenceWorld.h"
#include "Rockets/Offenders/OffenderExtensions.h"
#include "Rockets/Offenders/RocketHitReporter.h"
#include "mvrp/Serialization/SerializableModel.h"
#include "mvrp/Storage/EntitiesStorage.h"

namespace Quorvel::Testing {
namespace {

using GameActions::GameActionState;
using GameActions::GameActionType;
using Rockets::WeaponType;
using Rockets::Offenders::AttackCollection;
using Superpowers::EffectsBlackboard;
using Superpowers::SuperpowerAttack;

void QuarterOffCooldowns(EffectsBlackboard& effects) {
    // A quarter off turns the 20 s Cruise reload into 15 s and the 60 s ICBM reload into 45 s, the
    // durations expected below.
    effects.Set<float>("CooldownReduction", 0.25f);
}

// Lists the hit points in order of graph id, so comparing two snapshots shows damage to any
// country on the globe, not just to the target.
std::vector<float> HitPointsOfCountries(OffenceWorld& world) {
    std::vector<float> hp;
    for (int i = 0; i < FixtureGlobe::TileCount; ++i) {
        hp.push_back(world.countries->GetCountry(i)->HitPoints());
    }
    return hp;
}

TEST(OffensiveRocketsController, LaunchEndsPeaceSpendsARocketAndReloadsAsDefend) {
    OffenceWorld world;
    auto power = world.AddSuperpower(1, {0}, QuarterOffCooldowns);
    world.AddSuperpower(2, {7});
    const auto from = world.Armed(*power, 2).front();
    // Play time is created and set by hand so that the attack noted on the superpower has a known
    // time, 42, to compare with.
    world.scene->Resolve<Quor::MVRP::Model::IModelFactory<Game::PlayTime::IPlayTime>>()
        ->Create()
        ->SetPlayTime(42.0f);

    const auto action =
        world.offence->Launch(power, from, world.CountryPosition(7), world.RowOf(WeaponType::Cruise));
    ASSERT_TRUE(action);
    EXPECT_EQ(action->Type(), GameActionType::Attack);
    EXPECT_EQ(action->Duration(), 10.0f);
    EXPECT_FALSE(world.StateOfWar()->IsPeacePossible());
    // One of the two rockets from Armed is spent. The nation still cannot fire the other while its
    // reload runs, as its attack command requires that there be no activity.
    EXPECT_EQ(from->Silos()->GetRockets(WeaponType::Cruise).Ready(), 1);
    ASSERT_TRUE(from->Activity());
    EXPECT_EQ(from->Activity()->Type(), GameActionType::Defend);
    EXPECT_FLOAT_EQ(from->Activity()->Duration(), 15.0f) << "20 s less a quarter";
    EXPECT_EQ(power->LastAttack(), (SuperpowerAttack{2, 42.0f})) << "at whom, at which play time";
    ASSERT_EQ(world.offenders->Entities().size(), 1u);
    EXPECT_EQ(Rockets::Offenders::OffenderExtensions::GetTargetGraphId(*world.offenders->Entities().front()),
              7);

    const auto before = world.countries->GetCountry(7)->HitPoints();
    // The hit points were read after the launch, so the drop seen here comes from the flight's end
    // and not from launching.
    world.Run(10.0f);
    EXPECT_LT(world.countries->GetCountry(7)->HitPoints(), before)
        << "the hit lands at the end of the flight";
    ASSERT_EQ(world.History().HitHistory().Count(), 1u);
    EXPECT_EQ(world.History().HitHistory()[0].Point, world.CountryPosition(7));
    EXPECT_TRUE(world.offenders->Entities().empty());
}

TEST(OffensiveRocketsController, LaunchFromANationOfNoSuperpowerReloadsInFull) {
    OffenceWorld world;
    auto power = world.AddSuperpower(1, {0}, QuarterOffCooldowns);
    const auto from = world.Armed(*power, 1).front();
    // No superpower is passed although the nation belongs to one with the reduction. The reduction
    // is therefore not applied, the reload stays at 20 s, and the owner's last attack remains
    // empty.
    const auto action =
        world.offence->Launch(nullptr, from, world.CountryPosition(7), world.RowOf(WeaponType::Cruise));
    ASSERT_TRUE(action);
    EXPECT_EQ(action->Owner(), 1) << "owned by the nation's owner";
    ASSERT_TRUE(from->Activity());
    EXPECT_FLOAT_EQ(from->Activity()->Duration(), 20.0f);
    EXPECT_EQ(power->LastAttack(), SuperpowerAttack::Empty());
}

TEST(OffensiveRocketsController, ShotAtNoCountryFliesAndHitsWithoutDamage) {
    auto rows = RegularRows();
    auto pinpoint = Row(WeaponType::Cruise, 1.0f, 1e-7f, 10.0f);
    pinpoint.MaxGlobeRange = {1.0f};
    pinpoint.DeliveryTime = {10.0f};
    // Takes the place of the regular Cruise row, since rows are kept one to a type. Its impact is
    // only 1e-7 wide.
    rows->Add(pinpoint);
    OffenceWorld world(OctantGlobe(), rows);
    auto power = world.AddSuperpower(1, {0});
    const auto from = world.Armed(*power, 1).front();
    const auto before = HitPointsOfCountries(world);

    // The aim is twice as far from the globe's centre as the country. With so small an impact no
    // country enters the forecast, so there is no target to note as attacked.
    world.offence->Launch(power, from, world.CountryPosition(7) * 2.0f, world.RowOf(WeaponType::Cruise));
    ASSERT_EQ(world.offenders->Entities().size(), 1u);
    EXPECT_EQ(Rockets::Offenders::OffenderExtensions::GetTargetGraphId(*world.offenders->Entities().front()),
              -1);
    EXPECT_EQ(power->LastAttack(), SuperpowerAttack::Empty());
    world.Run(10.0f);
    EXPECT_EQ(world.History().HitHistory().Count(), 1u) << "the hit is still reported";
    EXPECT_EQ(HitPointsOfCountries(world), before);
}

TEST(OffensiveRocketsController, NoHitPointsLeftCancelsTheFlightWithoutAHit) {
    struct Case {
        const char* name;
        float tableHitPoints;
        float setMidFlight;  // NaN: not touched
    };
    // One rocket loses its hit points in flight, the other has none from the start. NaN marks the
    // second because 0 and negative numbers are values a test might want to set.
    const std::vector<Case> cases{{"shot down to -1", 1.0f, -1.0f}, {"launched with 0", 0.0f, NAN}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        OffenceWorld world(OctantGlobe(), RegularRows(c.tableHitPoints));
        auto power = world.AddSuperpower(1, {0});
        world.AddSuperpower(2, {7});
        const auto from = world.Armed(*power, 1).front();
        const auto before = HitPointsOfCountries(world);
        const auto action =
            world.offence->Launch(power, from, world.CountryPosition(7), world.RowOf(WeaponType::Cruise));
        // At 4 s the rocket is still under way, so the hit points change in mid-flight. The 8 s
        // after that lead to 12 s, past the 10 s at which an impact would have been recorded.
        world.Run(4.0f);
        if (!std::isnan(c.setMidFlight)) {
            EXPECT_EQ(action->State(), GameActionState::Started);
            world.offenders->Entities().front()->SetHitPoints(c.setMidFlight);
        }
        world.Run(8.0f);
        EXPECT_EQ(action->State(), GameActionState::Cancelled);
        EXPECT_TRUE(world.offenders->Entities().empty());
        EXPECT_EQ(world.History().HitHistory().Count(), 0u);
        EXPECT_EQ(HitPointsOfCountries(world), before);
    }
}

// A computer opponent's grudge that notes, when told of an impact, what `look` sees then.
class RecordingGrudge final
    : public Quor::MVRP::Serialization::SerializableModel<RecordingGrudge, Bots::Grudges::IGrudge> {
public:
    // The trail is kept by reference, so the vector must outlive the grudge. No data streams are
    // registered, as the grudge has nothing to save.
    RecordingGrudge(std::string name, std::function<std::string()> look, std::vector<std::string>& trail)
        : SerializableModel(0), name_(std::move(name)), look_(std::move(look)), trail_(trail) {
        RegisterDataStreams({});
    }
    // The values below are fixed because the test looks only at when OnRocketHit is called.
    std::shared_ptr<Superpowers::ISuperpower> Self() const override { return nullptr; }
    int OpponentId() const override { return 0; }
    float DamageLaunched() const override { return 0.0f; }
    float DamageDealt() const override { return 0.0f; }
    void OnRocketHit(const Rockets::Offenders::IOffender&) override {
        // Calls `look_` at the very moment of the report, so the entry keeps the state between two
        // steps of the impact. Looking after the run would show only the final state.
        trail_.push_back(name_ + ": " + look_());
    }

private:
    std::string name_;
    std::function<std::string()> look_;
    std::vector<std::string>& trail_;
};

TEST(OffensiveRocketsController, AnImpactReachesTheCitiesThenEveryGrudgeInOrderThenTheHitHistory) {
    std::vector<std::string> trail;
    using Grudges =
        Quor::MVRP::Storage::EntitiesStorage<Bots::Grudges::IGrudge, RecordingGrudge,
                                             Quor::MVRP::Presenter::EmptyReactivePresenter<RecordingGrudge>>;
    // Made before the world because the world's constructor binds it into the container. The
    // grudges themselves are added later, since what they look at needs the finished world and one
    // of its cities.
    auto grudges = std::make_shared<Grudges>(std::make_shared<Grudges::PresenterFactory>());
    OffenceWorld world(
        OctantGlobe(), RegularRows(), TestRockets(), TestStaticData(), true, "", 0,
        [grudges](Quor::DI::Container& c) {
            // Bound under the storage type the hit reporter names, so the reporter works on the
            // very list the test fills.
            c.Bind<Rockets::Offenders::RocketHitReporter::GrudgeStorage>().FromInstance(grudges);
        });
    const auto city =
        world.scene->Resolve<Quor::MVRP::Storage::IEntitiesStorage<Cities::ICity>>()->Entities()[0];
    // Puts the city's state and the number of recorded impacts into one line, so a single string
    // shows which of the two steps have already happened.
    const auto look = [&] {
        return std::string(city->IsDestroyed() ? "city destroyed" : "city standing") + ", " +
               std::to_string(world.History().HitHistory().Count()) + " impacts recorded";
    };
    for (const char* name : {"first", "second"}) {
        grudges->Add(
            std::shared_ptr<Bots::Grudges::IGrudge>(std::make_shared<RecordingGrudge>(name, look, trail)));
    }
    // Straight at the city, from the far side of the globe.
    const glm::vec3 at = OctantGlobe().Cities[static_cast<std::size_t>(city->CityId())].Position;
    // Goes through the launcher without a nation, so there is no reload or spent rocket to set up.
    // The negated position is the point opposite the city.
    world.scene->Resolve<Rockets::Offenders::OffensiveRocketLauncher>()->LaunchAttack(
        -at, at, 2, world.RowOf(WeaponType::Cruise), 0);
    // Half a second before the 10 s flight ends no grudge may have been told anything. The next
    // second takes the rocket over its end.
    world.Run(9.5f);
    ASSERT_TRUE(trail.empty());
    world.Run(1.0f);
    // Both entries show the city destroyed and 0 impacts, which places the grudges between the
    // damage and the history. The look after the run then finds 1 impact recorded.
    EXPECT_EQ(trail, (std::vector<std::string>{"first: city destroyed, 0 impacts recorded",
                                               "second: city destroyed, 0 impacts recorded"}));
    EXPECT_EQ(look(), "city destroyed, 1 impacts recorded");
}

TEST(OffensiveRocketsController, DravelPlanListsEveryReadyRocketInRangeEachWithItsAim) {
    OffenceWorld world;
    auto power = world.AddSuperpower(1, {0});
    world.Armed(*power, 2, 1);
    const glm::vec3 target = world.CountryPosition(7);
    AttackCollection plan;
    // The plan starts with five leftover entries. A result of exactly three shows that the call
    // replaces what the list held instead of adding to it.
    plan.Attacks.resize(5);
    world.offence->GetDravelOnTargetNonAlloc(power, target, plan);
    EXPECT_EQ(plan.Superpower, power);
    ASSERT_EQ(plan.Attacks.size(), 3u);
    EXPECT_EQ(plan.Attacks[0].Offender->Type(), WeaponType::Cruise);
    EXPECT_EQ(plan.Attacks[1].Offender->Type(), WeaponType::Cruise);
    EXPECT_EQ(plan.Attacks[2].Offender->Type(), WeaponType::ICBM);
    for (std::size_t i = 0; i < plan.Attacks.size(); ++i) {
        EXPECT_NEAR(glm::length(plan.Attacks[i].AttackPos), glm::length(target), 1e-4f)
            << "stays on the globe";
        EXPECT_LT(glm::distance(plan.Attacks[i].AttackPos, target), glm::length(target) * 0.13f)
            << "within 4 degrees";
        // Compares each aim with those before it, so every pair is checked once. Equal aims would
        // mean that rockets share one spread.
        for (std::size_t j = 0; j < i; ++j) {
            EXPECT_NE(plan.Attacks[i].AttackPos, plan.Attacks[j].AttackPos);
        }
    }
    EXPECT_TRUE(world.offenders->Entities().empty()) << "a plan launches nothing";
}

TEST(OffensiveRocketsController, DravelStrikeReloadsEachNationByItsLongestCooldownAsAttack) {
    OffenceWorld world;
    auto power = world.AddSuperpower(1, {0, 1}, QuarterOffCooldowns);
    world.AddSuperpower(2, {7});
    const auto nations = world.Armed(*power, 1);
    // Armed gave both nations one Cruise and no ICBM. With this ICBM the first nation has two
    // kinds of rocket with different cooldowns, and the plan should list three attacks.
    nations[0]->Silos()->GetRockets(WeaponType::ICBM).ModifyReadyCount(1);
    int raised = 0;
    // Adds 1 for the expected superpower and 100 for another, so a total of 1 confirms both that
    // the event came once and who it was for.
    auto watch = world.offence->DravelLaunched().Subscribe(
        [&](const std::shared_ptr<Superpowers::ISuperpower>& p) { raised += p == power ? 1 : 100; });

    AttackCollection plan;
    world.offence->GetDravelOnTargetNonAlloc(power, world.CountryPosition(7), plan);
    ASSERT_EQ(plan.Attacks.size(), 3u);
    world.offence->PerformDravel(plan);
    EXPECT_EQ(world.offenders->Entities().size(), 3u);
    EXPECT_EQ(raised, 1);
    ASSERT_TRUE(nations[0]->Activity() && nations[1]->Activity());
    EXPECT_EQ(nations[0]->Activity()->Type(), GameActionType::Attack);
    // The nation fired a Cruise (20 s) and an ICBM (60 s). The longer one counts, less a quarter:
    // 60 * 0.75 = 45. The second nation fired only its Cruise and waits 15 s.
    EXPECT_FLOAT_EQ(nations[0]->Activity()->Duration(), 45.0f) << "the ICBM's 60 s";
    EXPECT_EQ(nations[1]->Activity()->Type(), GameActionType::Attack);
    EXPECT_FLOAT_EQ(nations[1]->Activity()->Duration(), 15.0f);
    EXPECT_EQ(nations[0]->Silos()->Ready(), 0);
    EXPECT_TRUE(world.StateOfWar()->IsPeacePossible()) << "a Dravel strike alone keeps the peace";
    EXPECT_EQ(power->LastAttack(), SuperpowerAttack::Empty());

    // Both nations are reloading now, so the same plan launches nothing more and three offenders
    // remain. The event is raised all the same, because the plan is not empty.
    world.offence->PerformDravel(plan);
    EXPECT_EQ(world.offenders->Entities().size(), 3u) << "busy nations skip their planned rockets";
    EXPECT_EQ(raised, 2);
    world.offence->PerformDravel(AttackCollection{power, {}});
    EXPECT_EQ(raised, 2) << "an empty plan raises nothing";
}

TEST(OffensiveRocketsController, PlaneTurnsHomeOnceAndAContinuedMatchNeitherTurnsNorHitsAgain) {
    std::string saved;
    std::vector<glm::vec3> homeward;
    {
        OffenceWorld world;
        auto launcher = world.scene->Resolve<Rockets::Offenders::OffensiveRocketLauncher>();
        Rockets::Offenders::LaunchData data;
        data.Start = world.CountryPosition(0);
        data.Destination = world.CountryPosition(7);
        data.SuperpowerId = 1;
        data.OffenderData = &world.RowOf(WeaponType::Cruise);
        // Two legs of 4 s each make the rocket fly out and back. A Cruise row is enough, since the
        // turn comes from the list of actions.
        data.Actions = {{1, 4.0f, GameActionType::Attack}, {1, 4.0f, GameActionType::Return}};
        const auto plane = launcher->Launch(data);
        // Copies the path before the turn, because the plane's own trajectory is changed when it
        // heads home.
        const auto outbound = plane->Trajectory().Points();
        // At 5 s the plane is one second into its return leg, so the hit at the end of the
        // outbound leg is already in the history that gets saved.
        world.Run(5.0f);
        homeward = plane->Trajectory().Points();
        ASSERT_EQ(homeward.size(), outbound.size());
        EXPECT_EQ(homeward.front(), outbound.back()) << "flies its path backwards";
        EXPECT_EQ(world.History().HitHistory().Count(), 1u);
        saved = world.Save();
    }
    // Created as a match to be loaded, so the hit history with its one entry comes from the save.
    OffenceWorld world(OctantGlobe(), RegularRows(), TestRockets(), TestStaticData(), false);
    world.Load(saved);
    ASSERT_EQ(world.offenders->Entities().size(), 1u);
    const auto plane = world.offenders->Entities().front();
    // A second of flight gives the loaded match the chance to turn the plane again. That would
    // reverse the points, and they would no longer equal the homeward path noted before the save.
    world.Run(1.0f);
    EXPECT_EQ(plane->Trajectory().Points(), homeward) << "not turned again";
    // Saved at 5 s and run for 1 s and then 4 s, the flight is past its full 8 s. The plane is
    // gone, and the count of 1 shows that coming home is not a hit.
    world.Run(4.0f);
    EXPECT_TRUE(world.offenders->Entities().empty());
    EXPECT_EQ(world.History().HitHistory().Count(), 1u) << "the hit before the save is not repeated";
}

}  // namespace
}  // namespace Quorvel::Testing
