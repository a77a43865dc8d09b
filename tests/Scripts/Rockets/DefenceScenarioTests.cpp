/*
 * Plays whole matches on the shipped globe to check that the automatic defence shoots rockets down
 * and that a match saved in mid-flight goes on to the same end as one never interrupted. A
 * Scenario builds the match; its shots are picked once by the angles between countries, and the
 * superpowers' countries are derived from those shots, so each step agrees on who attacks whom.
 * StartTheWar brings a match to the moment of saving, and Outcome turns its end into text by which
 * two runs can be compared. Catalogue entries come first, then superpowers or a loaded save, then
 * rockets and running time.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include <fmt/format.h>

#include "Countries/ICountry.h"
#include "MatchWorld.h"
#include "Rockets/Defenders/DefensiveRocketsInstaller.h"
#include "Rockets/Defenders/IDefender.h"
#include "Rockets/IRBMChildrenData.h"
#include "Rockets/ImminentImpactInstaller.h"
#include "Rockets/Offenders/IOffender.h"
#include "Rockets/Offenders/IOffensiveRocketsController.h"
#include "Rockets/Offenders/OffendersHitHistoryKind.h"
#include "Rockets/RocketsInstaller.h"
#include "ShippedWorld.h"
#include "Superpowers/SuperpowerExtensions.h"
#include "engine/Random/RandomSource.h"
#include "utilities/DataUtilities/EnumUtils.h"
#include "utilities/Math/VectorMath.h"

namespace Quorvel::Testing {
namespace {

using Quor::QuorUtilities::Science::VectorMath;
using Rockets::WeaponType;
namespace EnumUtils = Quor::QuorUtilities::DataUtilities::EnumUtils;
template <class T>
using Stored = Quor::MVRP::Storage::IEntitiesStorage<T>;

// The shipped weapon tables, but a Cruise salvo three times as slow that never evades: its
// interceptors are still in the air when the match is saved, and every one of them hits.
std::shared_ptr<Rockets::RocketsRepository> Tables() {
    // Built on the first call and then shared by each Scenario that uses the default tables, so a
    // change made to it by one match would show in the next.
    static const auto tables = [] {
        const auto& shipped = *Shipped().rockets;
        std::vector<Rockets::OffenderData> offenders;
        for (const auto type :
             {WeaponType::Cruise, WeaponType::IRBM, WeaponType::IRBM_CHILD, WeaponType::ICBM}) {
            const auto& row = shipped.GetOffenderData(type);
            // The shipped row is only read. Its values are copied one by one, so the changes for
            // Cruise below stay out of the shipped tables, which the first test uses as they are.
            Rockets::OffenderData::Values values{.Type = type,
                                                 .Trajectory = row.Trajectory(),
                                                 .HitPoints = row.HitPoints(),
                                                 .MinGlobeRange = row.MinGlobeRange(),
                                                 .MaxGlobeRange = row.MaxGlobeRange(),
                                                 .DeliveryTime = row.DeliveryTime(),
                                                 .ImpactRadius = row.ImpactRadius(),
                                                 .EvadeChance = row.EvadeChance(),
                                                 .CountryDamage = row.CountryDamage()};
            if (type == WeaponType::Cruise) {
                // Each research level has its own delivery time, so all of them are stretched: a
                // level that took 10 s would take 30 s.
                for (float& time : values.DeliveryTime) {
                    time *= 3.0f;
                }
                // A hit roll succeeds when the draw is at least the evade chance. With a chance of
                // 0 every draw from 0 to 1 hits, so the match's own random source cannot change
                // who is shot down.
                values.EvadeChance = 0.0f;
            }
            offenders.emplace_back(std::move(values));
        }
        return std::make_shared<Rockets::RocketsRepository>(
            shipped.Rockets(), std::move(offenders),
            std::vector<Rockets::DefenderData>{shipped.GetDefenderData(WeaponType::Cruise)});
    }();
    return tables;
}

// A match on the shipped globe and data with the offence, the defence and the reactions to
// imminent impacts: superpower 1 (the local player) attacks, superpower 2 defends automatically,
// superpower 3 is the IRBM's target.
struct Scenario : MatchWorld {
    // Each attacking nation's country and the country it fires at; the IRBM's last.
    struct Shot {
        int from;
        int to;
    };

    // `random`, when given, is the source of the hit rolls.
    explicit Scenario(bool newMatch = true, std::shared_ptr<Rockets::RocketsRepository> tables = Tables(),
                      std::shared_ptr<Engine::IRandomSource> random = nullptr)
        : MatchWorld(
              Shipped().asset, Shipped().staticData, newMatch, nullptr, 1,
              [tables, random](Quor::DI::Container& c) {
                  c.Install(Rockets::RocketsInstaller(tables));
                  // Without a given source the match keeps its own. The callback holds the shared
                  // pointer by value, so the source stays alive for as long as the callback does.
                  if (random) {
                      // In place of the match's own source.
                      c.Decorate<Engine::IRandomSource>(
                          [random](Quor::DI::Container&, const std::shared_ptr<Engine::IRandomSource>&) {
                              return random;
                          });
                  }
                  c.Bind<Quor::DataManagement::DataRepository>()
                      .FromInstance(Shipped().data)
                      .As<Quor::DataManagement::IDataRepositoryReader>();
              },
              [](Quor::DI::Container& c) {
                  c.Install(Rockets::Defenders::DefensiveRocketsInstaller{});
                  c.Install(Rockets::ImminentImpactInstaller{});
              }) {
        // A new match needs its hit history created here. For a continued one it is left to Load,
        // and Impacts and Outcome read it from the same storage in both cases.
        if (newMatch) {
            scene->Resolve<Quor::MVRP::Model::IModelFactory<Rockets::Offenders::IOffendersHitHistory>>()
                ->Create();
        }
    }

    // The catalogue entries of the three superpowers.
    void Enter() {
        for (int id = 1; id <= 3; ++id) {
            Entry(id, Countries(id));
        }
    }

    // Three Cruise shots at three far-apart countries of the defender, and an IRBM shot at a
    // country away from all of them, chosen once from the shipped globe.
    static const std::vector<Shot>& Shots() {
        static const std::vector<Shot> shots = [] {
            // The probe is only asked where the countries lie. Neither its constructor nor a call
            // on it may lead back to Shots, as Enter would: the static list is still being
            // initialised here, and entering that initialisation again on the same thread is
            // undefined behaviour.
            Scenario probe;
            std::vector<glm::vec3> at;
            // Country ids run from 0 to one less than the number of tiles, so a country's id is
            // also its index in `at`.
            for (int id = 0; id < static_cast<int>(Shipped().asset.Tiles.size()); ++id) {
                at.push_back(probe.countries->GetCountry(id)->Position());
            }
            std::vector<int> used;
            const auto angle = [&](int a, int b) {
                return VectorMath::AngleDegrees(at[static_cast<std::size_t>(a)],
                                                at[static_cast<std::size_t>(b)]);
            };
            // True when country c lies at least this many degrees from each country already in
            // use. While none is in use it holds for any country, so the search can begin with
            // country 0 as a target.
            const auto clear = [&](int c, float degrees) {
                return std::all_of(used.begin(), used.end(), [&](int u) { return angle(c, u) >= degrees; });
            };
            const int n = static_cast<int>(at.size());
            std::vector<Shot> found;
            // A greedy search in id order, so the same globe gives the same shots. A target has to
            // be 12 degrees or more from the countries in use; its launcher has to be 8 or more
            // from them and 8 to 20 from the target. With countries in use at 0 and 15 degrees
            // along a circle, a target at 25 is passed over, being only 10 from the second, while
            // one at 27 will do.
            for (int to = 0; to < n && found.size() < 3; ++to) {
                if (!clear(to, 12.0f)) {
                    continue;
                }
                for (int from = 0; from < n; ++from) {
                    if (from != to && clear(from, 8.0f) && angle(from, to) >= 8.0f &&
                        angle(from, to) <= 20.0f) {
                        found.push_back({from, to});
                        // Both ends are marked only once a pair is complete, so a target that
                        // found no launcher does not block the later ones.
                        used.push_back(from);
                        used.push_back(to);
                        break;
                    }
                }
            }
            // The IRBM's shot is sought last, against the countries already in use, with a wider
            // margin of 20 degrees round its target and a longer flight of 20 to 50 degrees. The
            // margin keeps its impacts away from the defender's countries, which the test expects
            // to stay undamaged.
            for (int to = 0; to < n && found.size() < 4; ++to) {
                if (!clear(to, 20.0f)) {
                    continue;
                }
                for (int from = 0; from < n; ++from) {
                    if (from != to && clear(from, 8.0f) && angle(from, to) >= 20.0f &&
                        angle(from, to) <= 50.0f) {
                        found.push_back({from, to});
                        break;
                    }
                }
            }
            // The list is shorter than four when the globe has no room for the pairs, so its size
            // has to be checked before an index is used.
            return found;
        }();
        return shots;
    }
    // The countries of superpower `id`, the capital first.
    static std::vector<int> Countries(int id) {
        const auto& shots = Shots();
        std::vector<int> list;
        // Index 3 is the IRBM's shot. Countries(1) gives the launchers of shots 0 to 3,
        // Countries(2) the targets of shots 0 to 2, and Countries(3) the target of shot 3 alone.
        for (std::size_t i = 0; i < shots.size(); ++i) {
            if (id == 1) {
                list.push_back(shots[i].from);
            } else if ((id == 2 && i < 3) || (id == 3 && i == 3)) {
                list.push_back(shots[i].to);
            }
        }
        return list;
    }

    std::shared_ptr<Superpowers::ISuperpower> Power(int id) {
        return Superpowers::SuperpowerExtensions::Find(*scene->Resolve<Stored<Superpowers::ISuperpower>>(),
                                                       id);
    }
    // `type` has to suit the distance: shots 0 to 2 span 8 to 20 degrees, shot 3 spans 20 to 50.
    // The offender row comes from the match's own repository, so the slowed Cruise times apply
    // when the match was built with them.
    void Fire(int shot, WeaponType type) {
        const auto& aim = Shots()[static_cast<std::size_t>(shot)];
        const auto from = nations->GetNationByCountryId(aim.from);
        // The silo is given a ready rocket first, so the launch finds one whatever the silo held
        // before.
        from->Silos()->GetRockets(type).ModifyReadyCount(1);
        scene->Resolve<Rockets::Offenders::IOffensiveRocketsController>()->Launch(
            Power(1), from, countries->GetCountry(aim.to)->Position(),
            scene->Resolve<Rockets::IOffendersRepository>()->GetOffenderData(type));
    }
    std::size_t Flying() {
        return scene->Resolve<Stored<Rockets::Offenders::IOffender>>()->Entities().size();
    }
    std::size_t Defending() {
        return scene->Resolve<Stored<Rockets::Defenders::IDefender>>()->Entities().size();
    }
    std::size_t Impacts() {
        return scene
            ->Resolve<Quor::MVRP::Storage::ISingletonStorage<Rockets::Offenders::IOffendersHitHistory>>()
            ->Value()
            ->HitHistory()
            .Count();
    }

    // Every country's hit points and the impacts so far.
    std::string Outcome() {
        // Countries and hits are written in storage order, so two outcomes match only if that
        // order does too. Numbers are rounded to three decimals, which hides smaller differences.
        // A country 12 with 50 hit points gives "12:50.000 ", and a destroyed one at 0 gives
        // "12:0.000x ".
        std::string text;
        for (const auto& country : scene->Resolve<Stored<Countries::ICountry>>()->Entities()) {
            text += fmt::format("{}:{:.3f}{} ", country->GraphId(), country->HitPoints(),
                                country->IsDestroyed() ? "x" : "");
        }
        const auto& history =
            scene->Resolve<Quor::MVRP::Storage::ISingletonStorage<Rockets::Offenders::IOffendersHitHistory>>()
                ->Value()
                ->HitHistory();
        for (const auto& hit : history) {
            text += fmt::format("| {:.3f} {:.3f} {:.3f} ", hit.Point.x, hit.Point.y, hit.Point.z);
        }
        return text;
    }
};

// Superpower 1 fires three slow Cruise rockets at superpower 2, which defends automatically, then
// a researched IRBM at superpower 3. Returns the match saved 19.5 s in, when the interceptors and
// the IRBM are in the air.
std::string StartTheWar(Scenario& world) {
    world.Enter();
    // Research level 2 of the IRBM: its rockets split.
    world.AddSuperpower(1, Scenario::Countries(1),
                        [](Superpowers::EffectsBlackboard& effects) { effects.Set("IRBM", 2); });
    world.AddSuperpower(2, Scenario::Countries(2),
                        [](Superpowers::EffectsBlackboard& effects) { effects.Set("AutoDefend", true); });
    world.AddSuperpower(3, Scenario::Countries(3));
    // The single rocket given to each defending nation answers the one Cruise aimed at its
    // country. The test counts on three interceptors from these three silos.
    for (const int country : Scenario::Countries(2)) {
        world.nations->GetNationByCountryId(country)
            ->Silos()
            ->GetRockets(WeaponType::Cruise)
            .ModifyReadyCount(1);
    }
    for (int shot = 0; shot < 3; ++shot) {
        world.Fire(shot, WeaponType::Cruise);
    }
    // The IRBM leaves 14 s after the salvo, so at the save, 14 + 5.5 = 19.5 s in, it has flown for
    // 5.5 s and has not split yet, while the slowed salvo has drawn its interceptors but not met
    // them.
    world.Run(14.0f);
    world.Fire(3, WeaponType::IRBM);
    world.Run(5.5f);
    return world.Save();
}

// Every hit roll hits: what stops a rocket below is the tables' timing and damage, not luck.
class SureHits final : public Engine::IRandomSource {
public:
    // Integer draws give the lower bound, which makes them repeatable as well.
    int Range(int minInclusive, int) override { return minInclusive; }
    // 1 is at or above any evade chance up to 1, and a draw equal to the chance counts as a hit.
    float Value() override { return 1.0f; }
};

// The shipped tables as they are: a nation that defends automatically, with the slowest
// interceptor (no Cruise research), stops a Cruise rocket at each of its speeds and an IRBM that
// flies whole; one interceptor takes an ICBM's hit point but leaves it flying.
TEST(DefenceScenario, WithTheShippedTablesTheAutomaticDefenceStopsACruiseAndAnIRBMButNotAnICBM) {
    struct Case {
        WeaponType type;
        int research;  // the attacker's research level of the type
        bool stopped;
    };
    const std::vector<Case> cases{{WeaponType::Cruise, 1, true},
                                  {WeaponType::Cruise, 2, true},
                                  {WeaponType::Cruise, 3, true},
                                  {WeaponType::IRBM, 1, true},
                                  {WeaponType::ICBM, 1, false}};
    // Cruise is tried at research levels 1 to 3, which read delivery times 0 to 2. A table of
    // another length would leave a speed untried or an index without a time.
    ASSERT_EQ(Shipped().rockets->GetOffenderData(WeaponType::Cruise).DeliveryTime().size(), 3u);
    // A shot all three reach at every level: past the ICBM's shortest range, within the Cruise's.
    const Scenario::Shot shot = [] {
        Scenario probe;
        const int n = static_cast<int>(Shipped().asset.Tiles.size());
        for (int from = 0; from < n; ++from) {
            for (int to = 0; to < n; ++to) {
                // The angle as a share of the half circle, with 180 degrees as 1. The accepted
                // 0.12 to 0.14 is therefore 21.6 to 25.2 degrees.
                const float range = VectorMath::AngleDegrees(probe.countries->GetCountry(from)->Position(),
                                                             probe.countries->GetCountry(to)->Position()) /
                                    180.0f;
                if (range >= 0.12f && range <= 0.14f) {
                    return Scenario::Shot{from, to};
                }
            }
        }
        // No pair fits. The negative id is caught by the assertion below before it can be used to
        // look up a country.
        return Scenario::Shot{-1, -1};
    }();
    ASSERT_GE(shot.from, 0) << "the shipped globe has two countries that far apart";
    for (const Case& c : cases) {
        SCOPED_TRACE(fmt::format("{} at research level {}", EnumUtils::NameOf(c.type), c.research));
        // Each case gets a fresh match, so no rocket, damage or research carries over from the one
        // before.
        Scenario world(true, Shipped().rockets, std::make_shared<SureHits>());
        world.Entry(1, {shot.from});
        world.Entry(2, {shot.to});
        const auto attacker =
            world.AddSuperpower(1, {shot.from}, [&](Superpowers::EffectsBlackboard& effects) {
                // The research effect is set under the weapon type's name, the way StartTheWar
                // sets "IRBM" to 2.
                effects.Set(std::string(EnumUtils::NameOf(c.type)), c.research);
            });
        world.AddSuperpower(2, {shot.to},
                            [](Superpowers::EffectsBlackboard& effects) { effects.Set("AutoDefend", true); });
        const auto defender = world.nations->GetNationByCountryId(shot.to);
        // Only one interceptor is added. Ready() at 0 afterwards shows that it was spent, and the
        // rocket can lose no more than one interceptor's damage.
        defender->Silos()->GetRockets(WeaponType::Cruise).ModifyReadyCount(1);
        const auto from = world.nations->GetNationByCountryId(shot.from);
        from->Silos()->GetRockets(c.type).ModifyReadyCount(1);
        const auto& row = world.scene->Resolve<Rockets::IOffendersRepository>()->GetOffenderData(c.type);
        world.scene->Resolve<Rockets::Offenders::IOffensiveRocketsController>()->Launch(
            attacker, from, world.countries->GetCountry(shot.to)->Position(), row);
        // This copy of the shared pointer keeps the rocket readable after its flight, when the
        // storage has let it go but its hit points are still to be checked.
        const auto rocket = world.scene->Resolve<Stored<Rockets::Offenders::IOffender>>()->Entities().front();
        // Research level 1 reads the first delivery time, so the index is the level less one. The
        // check makes sure that the case really runs at the speed it names.
        ASSERT_EQ(rocket->Action()->Duration(), row.DeliveryTimeAt(c.research - 1));

        // Frames of fast-forwarded play, until the flight is over.
        world.Run(rocket->Action()->Duration() + 1.0f, 0.05f);
        EXPECT_EQ(defender->Silos()->GetRockets(WeaponType::Cruise).Ready(), 0) << "the interceptor left";
        EXPECT_EQ(rocket->HitPoints(), row.HitPoints() - 1.0f) << "the interceptor hit";
        EXPECT_EQ(world.Flying(), 0u);
        // A stopped rocket leaves no entry in the hit history. The ICBM loses 1 hit point, flies
        // on and leaves one.
        EXPECT_EQ(world.Impacts(), c.stopped ? 0u : 1u);
        const auto target = world.countries->GetCountry(shot.to);
        // Compares two truth values: the country has to be unharmed when the rocket was stopped
        // and damaged when it was not.
        EXPECT_EQ(target->HitPoints() == target->MaxHitPoints(), c.stopped);
    }
}

TEST(DefenceScenario, TheAutomaticDefenceStopsTheSalvoWhileTheIRBMSplitsTheSameOverTwoSaveAndContinueCycles) {
    // Checked first, because Fire(3, ...) and Countries(3).front() below rely on the fourth shot.
    ASSERT_EQ(Scenario::Shots().size(), 4u) << "the shipped globe holds countries far enough apart";
    std::string uninterrupted;
    std::string saved;
    {
        // This match plays on after saving and gives the reference result. Its scope ends before
        // anything is loaded, so a continued match cannot lean on its objects.
        Scenario world;
        saved = StartTheWar(world);
        ASSERT_EQ(world.Defending(), 3u) << "one interceptor at each rocket of the salvo";
        ASSERT_EQ(world.Flying(), 4u) << "the salvo and the IRBM, whole";
        // Long enough for everything in the air to finish, as the two counts of zero confirm. The
        // continued match later runs the same 40 s from the same moment, which is what makes the
        // outcomes comparable.
        world.Run(40.0f);
        EXPECT_EQ(world.Flying(), 0u);
        EXPECT_EQ(world.Defending(), 0u);
        EXPECT_EQ(world.Impacts(),
                  static_cast<std::size_t>(Rockets::IRBMChildrenData::Read(*Shipped().data).Count))
            << "the IRBM's warheads hit, the salvo does not";
        for (const int country : Scenario::Countries(2)) {
            const auto defender = world.countries->GetCountry(country);
            EXPECT_EQ(defender->HitPoints(), defender->MaxHitPoints()) << "country " << country;
        }
        const auto target = world.countries->GetCountry(Scenario::Countries(3).front());
        EXPECT_LT(target->HitPoints(), target->MaxHitPoints());
        uninterrupted = world.Outcome();
    }
    for (int cycle = 0; cycle < 2; ++cycle) {
        SCOPED_TRACE(cycle);
        // The state of the match comes from the save. Only the catalogue entries are registered
        // anew, and before Load, just as they precede AddSuperpower in a new match.
        Scenario world(false);
        world.Enter();
        world.Load(saved);
        EXPECT_EQ(world.Defending(), 3u);
        EXPECT_EQ(world.Flying(), 4u);
        const std::string again = world.Save();
        // Compared inside EXPECT_TRUE because EXPECT_EQ would print both whole saves on a
        // mismatch.
        EXPECT_TRUE(again == saved) << "a continued match saves the bytes it was loaded from";
        // The first cycle only loads and saves. The second plays on from the save the first one
        // wrote, so something lost in either round trip can show in the outcome.
        if (cycle == 1) {
            world.Run(40.0f);
            EXPECT_EQ(world.Outcome(), uninterrupted);
        }
        saved = again;
    }
}

}  // namespace
}  // namespace Quorvel::Testing
