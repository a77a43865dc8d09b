#include <algorithm>
#include <memory>
#include <numeric>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <glm/geometric.hpp>

#include "CapturingLog.h"
#include "Diplomacy/DiplomacyKinds.h"
#include "Globe/DamageSystem/IDamagePointMesh.h"
#include "Globe/IGlobeInfo.h"
#include "SuperweaponWorld.h"
#include "Superweapons/Trident/ITrident.h"
#include "Superweapons/Trident/TridentController.h"
#include "Superweapons/Trident/TridentStrikeSitesSelector.h"
#include "engine/Random/RandomSource.h"
#include "mvrp/Serialization/Bytes.h"
#include "mvrp/Serialization/Serializer.h"

namespace Quorvel::Testing {
namespace {

using GameActions::GameActionState;
using GameActions::GameActionType;
using Rockets::WeaponType;
using Superweapons::Trident::ITrident;
using Superweapons::Trident::OrbitalWeaponStage;
using Superweapons::Trident::TridentStrikeSitesSelector;
using Tridents = Quor::MVRP::Storage::IEntitiesStorage<ITrident>;

// A wide missile range ("MissilesRange" 90: 0.5 rad about the target) so that a handful of
// countries lie in range; `delay` is the shoot delay.
SuperweaponTables WideTrident(const std::string& delay = "0.5") {
    return SuperweaponTables::Edited({{"SuperweaponSettings", "MissilesRange,15", "MissilesRange,90"},
                                      {"SuperweaponSettings", "ShootDelay,0.6", "ShootDelay," + delay}});
}

// The world around country 40 with the countries in the carrier's range, in the order the mesh
// first lists them.
struct TridentWorld : SuperweaponWorld {
    explicit TridentWorld(const SuperweaponTables& tables = WideTrident())
        : SuperweaponWorld(tables, [](Quor::DI::Container& c) {
              // The world's pacts, as diplomacy keeps them.
              c.Install(Diplomacy::Generated::WorldDiplomacyInstallerBase{});
              c.Install(Diplomacy::Generated::TreatyInstallerBase{});
          }) {
        std::vector<Countries::DamageSystem::DamagePointDistance> points;
        scene->Resolve<Countries::DamageSystem::IDamagePointMesh>()->GetInRangeNonAlloc(target, 0.5f, points);
        for (const auto& point : points) {
            if (std::find(inRange.begin(), inRange.end(), point.Point.CountryId) == inRange.end()) {
                inRange.push_back(point.Point.CountryId);
            }
        }
    }
    std::shared_ptr<ITrident> Carrier() {
        const auto& all = scene->Resolve<Tridents>()->Entities();
        return all.empty() ? nullptr : all.front();
    }
    std::vector<std::shared_ptr<Rockets::Offenders::IOffender>> Missiles() {
        auto found = OffendersOf(WeaponType::Trident_CHILD);
        for (const auto& decoy : OffendersOf(WeaponType::Trident_DECOY)) {
            found.push_back(decoy);
        }
        std::sort(found.begin(), found.end(), [](const auto& a, const auto& b) { return a->Id() < b->Id(); });
        return found;
    }
    // The countries in range but `skip`, for the owner to hold.
    std::vector<int> InRangeBut(const std::vector<int>& skip) const {
        std::vector<int> rest;
        for (const int id : inRange) {
            if (std::find(skip.begin(), skip.end(), id) == skip.end()) {
                rest.push_back(id);
            }
        }
        return rest;
    }
    TridentStrikeSitesSelector Selector(std::vector<int> allies = {}) {
        TridentStrikeSitesSelector::World w;
        w.Mesh = scene->Resolve<Countries::DamageSystem::IDamagePointMesh>();
        w.Nations = nationStorage;
        w.Countries = countries;
        w.Allies = [allies](const Superpowers::ISuperpower&) { return allies; };
        w.Random = std::make_shared<Engine::RandomSource>();
        return TridentStrikeSitesSelector(std::move(w));
    }
    std::shared_ptr<ITrident> Aimed(const std::shared_ptr<Superpowers::ISuperpower>& owner) {
        return std::make_shared<Superweapons::Trident::TridentModel>(1, owner, target);
    }

    glm::vec3 target = PositionOf(40);
    std::vector<int> inRange;
};

// The sites come in priority order: enemy capitals, busy enemy nations, idle enemy nations,
// countries without a nation, ally capitals, ally nations; past the last they start again.
TEST(TridentStrikeSites, FollowThePriorityOrderAndWrapPastTheLast) {
    TridentWorld world;
    ASSERT_GE(world.inRange.size(), 8u) << "the fixture needs a handful of countries in range";
    const auto& c = world.inRange;
    // c[0] stays empty; the owner holds the rest of the range but six countries.
    const auto owner = world.Join(1, world.InRangeBut({c[0], c[1], c[2], c[3], c[4], c[5]}));
    world.Join(2, {c[3], c[1], c[5]});  // enemy: capital c[3], busy c[5], idle c[1]
    world.Join(3, {c[2], c[4]});        // ally: capital c[2], nation c[4]
    world.nations->GetNationByCountryId(c[5])->SetActivity(
        world.factory->Create(2, 100.0f, GameActionType::Attack, false));
    auto selector = world.Selector({3});
    const auto sites = selector.SelectStrikeSites(*world.Aimed(owner), 8, 90.0f);
    const int expected[] = {c[3], c[5], c[1], c[0], c[2], c[4], c[3], c[5]};
    ASSERT_EQ(sites.size(), 8u);
    for (std::size_t i = 0; i < sites.size(); ++i) {
        EXPECT_LT(SuperweaponWorld::DegreesBetween(sites[i], world.PositionOf(expected[i])), 1.75f)
            << "site " << i;
    }
}

// With fewer sites than missiles the sites are reused in turn, one site included; a range of
// nothing but the owner's nations gives none.
TEST(TridentStrikeSites, FewSitesAreReusedInTurnAndOwnNationsAloneGiveNone) {
    const struct {
        std::size_t free;  // countries in range the owner does not hold
        std::vector<std::size_t> sites;
    } cases[] = {{2, {0, 1, 0, 1, 0}}, {1, {0, 0, 0, 0, 0}}, {0, {}}};
    for (const auto& row : cases) {
        TridentWorld world;
        ASSERT_GT(world.inRange.size(), 2u);
        const std::vector<int> free(world.inRange.begin(),
                                    world.inRange.begin() + static_cast<long>(row.free));
        const auto owner = world.Join(1, world.InRangeBut(free));
        auto selector = world.Selector();
        const auto sites = selector.SelectStrikeSites(*world.Aimed(owner), 5, 90.0f);
        ASSERT_EQ(sites.size(), row.sites.size()) << row.free << " free";
        for (std::size_t i = 0; i < sites.size(); ++i) {
            EXPECT_LT(SuperweaponWorld::DegreesBetween(sites[i], world.PositionOf(free[row.sites[i]])), 1.75f)
                << row.free << " free, site " << i;
        }
    }
}

// The allies are the members of the owner's pact in the world's diplomacy: a pact partner's
// capital in range comes after the empty countries, where an enemy's would come first.
TEST(TridentStrikeSites, TheOwnersPactMembersAreItsAllies) {
    TridentWorld world;
    ASSERT_GE(world.inRange.size(), 3u);
    const auto& c = world.inRange;
    const auto owner = world.Join(1, world.InRangeBut({c[0], c[1]}));
    const auto partner = world.Join(3, {c[1]});
    TridentStrikeSitesSelector::World w;
    w.Mesh = world.scene->Resolve<Countries::DamageSystem::IDamagePointMesh>();
    w.Nations = world.nationStorage;
    w.Countries = world.countries;
    const auto diplomacy = world.scene->Resolve<TridentStrikeSitesSelector::DiplomacyStorage>();
    w.Allies = TridentStrikeSitesSelector::PactMembers(diplomacy);
    w.Random = std::make_shared<Engine::RandomSource>();
    TridentStrikeSitesSelector selector(std::move(w));
    const auto firstSite = [&] {
        const auto sites = selector.SelectStrikeSites(*world.Aimed(owner), 2, 90.0f);
        return sites.empty()
                   ? -1
                   : (SuperweaponWorld::DegreesBetween(sites[0], world.PositionOf(c[0])) < 1.75f ? c[0]
                                                                                                 : c[1]);
    };
    EXPECT_EQ(firstSite(), c[1]) << "no diplomacy yet: an enemy capital";

    const auto pacts = world.scene->Resolve<Diplomacy::WorldDiplomacyFactory>()->Create();
    EXPECT_EQ(firstSite(), c[1]) << "no pact: an enemy capital";
    auto members = std::make_shared<Diplomacy::ITreaty::PowerList>();
    members->Add(owner);
    members->Add(partner);
    pacts->Treaties().Add(world.scene->Resolve<Diplomacy::TreatyFactory>()->Create(members));
    EXPECT_EQ(firstSite(), c[0]) << "the empty country before the partner's capital";
}

// The whole use: an action over at once, the flight from the capital, the setup above the
// target, then one missile every delay from the first update of the attack on, true strikes at
// the order's first three sites and decoys at the next two, and the carrier gone after the last.
TEST(Trident, FliesUnfoldsAndFiresItsMissilesInTheShuffledOrder) {
    TridentWorld world;
    const auto owner = world.Join(1, {10, 11});
    world.Join(2, {40, 41});
    const auto action = world.Fire(WeaponType::Trident, owner, world.target);
    ASSERT_TRUE(action);
    EXPECT_EQ(action->State(), GameActionState::Completed);
    const auto carrier = world.Carrier();
    ASSERT_TRUE(carrier);
    EXPECT_EQ(carrier->Stage(), OrbitalWeaponStage::Flight);
    EXPECT_EQ(carrier->MissilesLeft(), 5);
    auto order = carrier->ShootingOrder();
    std::vector<int> sorted = order;
    std::sort(sorted.begin(), sorted.end());
    EXPECT_EQ(sorted, (std::vector<int>{0, 1, 2, 3, 4}));
    const auto rocket = world.OffendersOf(WeaponType::Trident).at(0);
    EXPECT_EQ(carrier->CurrentAction(), rocket->Action());
    EXPECT_EQ(rocket->Origin(), world.PositionOf(10));
    EXPECT_EQ(rocket->Destination(), carrier->FlightTarget());
    EXPECT_FLOAT_EQ(rocket->Action()->Duration(), 15.0f);
    EXPECT_NEAR(glm::length(carrier->ElevationTarget()) / glm::length(carrier->FlightTarget()), 1.3f / 1.6f,
                1e-5f);

    world.Run(15.0f);
    EXPECT_EQ(carrier->Stage(), OrbitalWeaponStage::Setup);
    EXPECT_EQ(carrier->CurrentAction()->Type(), GameActionType::Spawn);
    EXPECT_FLOAT_EQ(carrier->CurrentAction()->Duration(), 4.0f);
    world.Run(3.75f);
    EXPECT_TRUE(world.Missiles().empty());
    // Every 0.25 s: the attack starts and fires its first missile in the same update, then one
    // every two updates.
    std::vector<int> firedAt;
    for (int frame = 0; frame < 12; ++frame) {
        const auto before = world.Missiles().size();
        world.Run(0.25f);
        if (world.Missiles().size() > before) {
            firedAt.push_back(frame);
        }
    }
    EXPECT_EQ(firedAt, (std::vector<int>{0, 2, 4, 6, 8}));
    EXPECT_FALSE(world.Carrier()) << "gone with its last missile";
    const auto missiles = world.Missiles();
    ASSERT_EQ(missiles.size(), 5u);
    auto selector = world.Selector();
    const auto sites = selector.SelectStrikeSites(*world.Aimed(owner), 5, 90.0f);
    for (std::size_t k = 0; k < missiles.size(); ++k) {
        const int idx = order[4 - k];
        EXPECT_EQ(missiles[k]->OffenderData().Type(),
                  idx < 3 ? WeaponType::Trident_CHILD : WeaponType::Trident_DECOY)
            << "missile " << k;
        EXPECT_LT(SuperweaponWorld::DegreesBetween(missiles[k]->Destination(),
                                                   sites[static_cast<std::size_t>(idx)]),
                  3.5f)
            << "missile " << k;
        EXPECT_LT(glm::distance(missiles[k]->Origin(), carrier->ElevationTarget()), 1.0f);
    }
}

// A shot-down carrier rocket, or a range of the owner's own nations alone, ends the carrier
// without a missile; the slot was rebuilding since the use either way.
TEST(Trident, IsLostWhenShotDownOrWhenOnlyItsOwnNationsLieInRange) {
    {
        TridentWorld world;
        const auto owner = world.Join(1, {10, 11});
        world.Join(2, {40, 41});
        world.Fire(WeaponType::Trident, owner, world.target);
        world.Run(5.0f);
        world.OffendersOf(WeaponType::Trident).at(0)->Action()->Interrupt();
        world.Run(0.25f);
        EXPECT_FALSE(world.Carrier()) << "shot down";
        world.Run(30.0f);
        EXPECT_TRUE(world.Missiles().empty());
    }
    {
        TridentWorld world;
        const auto owner = world.Join(1, world.inRange);
        world.Fire(WeaponType::Trident, owner, world.target);
        world.Run(18.5f);
        ASSERT_TRUE(world.Carrier());
        EXPECT_EQ(world.Carrier()->Stage(), OrbitalWeaponStage::Setup);
        world.Run(1.0f);
        EXPECT_FALSE(world.Carrier()) << "nothing to strike";
        EXPECT_TRUE(world.Missiles().empty());
    }
}

// Saved as owner, target, stage, action, missiles left and firing order; read back through the
// match's factory the flight and elevation targets come from the target again, and the bytes
// are the same when written again.
TEST(Trident, SavesItsEntriesInOrderAndReadsTheTargetsBackFromTheTarget) {
    namespace MS = Quor::MVRP::Serialization;
    TridentWorld world;
    const auto owner = world.Join(1, {10, 11});
    const auto action = world.factory->Create(1, 4.0f, GameActionType::Spawn, false);
    const glm::vec3 target(0.0f, 3.0f, 4.0f);
    Superweapons::Trident::TridentModel carrier(77, owner, target, action, {2.0f, 1.6f, 1.3f});
    carrier.SetStage(OrbitalWeaponStage::Setup);
    carrier.SetMissilesLeft(3);
    carrier.SetShootingOrder({4, 0, 2, 1, 3});
    MS::ByteBuffer written;
    MS::Serializer::Serialize(carrier, written, nullptr);

    MS::ByteBuffer patch;
    MS::Bytes::AppendInt(patch, owner->Id());
    MS::Bytes::AppendVector3(patch, target);
    MS::Bytes::AppendInt(patch, 1);
    MS::Bytes::AppendInt(patch, action->Id());
    MS::Bytes::AppendInt(patch, 3);
    MS::Bytes::AppendIntList(patch, std::vector<int>{4, 0, 2, 1, 3});
    ASSERT_GE(written.size(), patch.size());
    EXPECT_TRUE(std::equal(patch.begin(), patch.end(), written.end() - static_cast<long>(patch.size())))
        << "the entries close the record";

    std::size_t index = 4;  // past the record's id, as a storage reads it
    const auto loaded = world.scene->Resolve<Superweapons::Trident::Generated::TridentFactory>()->Create(
        77, written, index, nullptr);
    const float radius = world.scene->Resolve<Globe::IGlobeInfo>()->Radius();
    EXPECT_EQ(loaded->Owner(), owner);
    EXPECT_EQ(loaded->CurrentAction(), action);
    EXPECT_EQ(loaded->Stage(), OrbitalWeaponStage::Setup);
    EXPECT_EQ(loaded->ShootingOrder(), (std::vector<int>{4, 0, 2, 1, 3}));
    const glm::vec3 up(0.0f, 0.6f, 0.8f);
    EXPECT_LT(glm::distance(loaded->FlightTarget(), up * radius * 1.6f), 1e-4f);
    EXPECT_LT(glm::distance(loaded->ElevationTarget(), up * radius * 1.3f), 1e-4f);
    MS::ByteBuffer again;
    MS::Serializer::Serialize(*loaded, again, nullptr);
    EXPECT_EQ(again, written);
}

}  // namespace
}  // namespace Quorvel::Testing
