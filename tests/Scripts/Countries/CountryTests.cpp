/*
 * Tests countries at two levels: the model alone, for damage, rescaling and saved bytes, and the
 * controller in a game scene, for preparing, stunning, blocking and damaging countries. The scene
 * combines the fixture globe, its damage point mesh, static data and superpower effects, from
 * which a country's maximum hit points follow. Stuns are timed game actions, so those tests step
 * the world and check which state the country has afterwards.
 */
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Countries/CountryController.h"
#include "Countries/CountryKind.h"
#include "Countries/CountryModel.h"
#include "FixtureGlobe.h"
#include "GameActionWorld.h"
#include "MatchWorld.h"
#include "Superpowers/SuperpowerData.h"
#include "Superpowers/SuperpowerKind.h"
#include "TestStaticData.h"
#include "mvrp/Serialization/ByteArrayConverter.h"

namespace {

using namespace Quorvel::Countries;
using Quorvel::GameActions::GameActionState;
using Quorvel::Superpowers::ISuperpower;
using Quorvel::Superpowers::SuperpowerData;
namespace DS = Quorvel::Countries::DamageSystem;

// Built on the first call and kept for the whole run. The tests share this one asset but create
// their own globe info and point mesh from it.
const Quorvel::Globe::WorldAsset& Fixture() {
    static const Quorvel::Globe::WorldAsset asset = Quorvel::Testing::FixtureGlobe::Create();
    return asset;
}

// The countries of the fixture globe with their controller, in a game scene.
struct CountryWorld : Quorvel::Testing::GameActionWorld {
    CountryWorld()
        : GameActionWorld(0, [](Quor::DI::Container& c) {
              c.Bind<Quorvel::Globe::IGlobeInfo>().FromInstance(
                  std::shared_ptr<Quorvel::Globe::IGlobeInfo>(Fixture().CreateGlobeInfo()));
              c.Bind<DS::IDamagePointMesh>().FromInstance(
                  std::shared_ptr<DS::IDamagePointMesh>(Fixture().CreateDamagePointMesh()));
              c.Bind<Quorvel::Data::StaticData>().FromInstance(Quorvel::Testing::TestStaticData());
              Quorvel::Testing::MatchWorld::BindEffects(c);
              c.Install(Quorvel::Superpowers::Generated::SuperpowerInstallerBase{});
              c.Install(CountryInstaller{});
              // The controller is assembled by hand from the scene's services, with null as its
              // third argument, and the scene keeps a single instance. Tests and scene therefore
              // work on the same controller.
              c.Bind<CountryController>()
                  .AsSingle([](Quor::DI::Container& s) {
                      return std::make_shared<CountryController>(
                          s.Resolve<Quor::MVRP::Storage::IEntitiesStorage<ICountry>>(),
                          s.Resolve<Quor::MVRP::Storage::IEntitiesStorage<ISuperpower>>(), nullptr,
                          s.Resolve<DS::IDamagePointMesh>(),
                          s.Resolve<Quorvel::GameActions::GameActionFactory>(),
                          s.Resolve<Quorvel::Globe::IGlobeInfo>(), s.Resolve<Quorvel::Data::StaticData>(),
                          s.Resolve<CountryController::CountryFactory>());
                  })
                  .As<Quor::Reactive::IDisposable>();
          }) {
        // Member initialisers run before this body, so countryController is already resolved. A
        // test thus gets a world whose countries exist.
        countryController->Initialize();
    }

    // The multiplier is set as an effect once the superpower exists. It has to be there before
    // PrepareForNation is called with this id, since the maximum hit points are worked out in that
    // call.
    std::shared_ptr<ISuperpower> AddSuperpower(int id, float hitpointsMultiplier) {
        auto data = std::make_shared<SuperpowerData>(id);
        data->AddCountry({0, 0, 0, 0});
        auto power = scene
                         ->Resolve<Quor::MVRP::Model::IModelFactory<
                             ISuperpower, std::shared_ptr<const Quorvel::Superpowers::ISuperpowerData>,
                             std::vector<Quorvel::Rockets::WeaponType>>>()
                         ->Create(data, {});
        power->Effects().Set("HitpointsMultiplier", hitpointsMultiplier);
        return power;
    }
    int Points(int graphId) { return scene->Resolve<DS::IDamagePointMesh>()->GetCountryPointCount(graphId); }

    std::shared_ptr<CountryController> countryController = scene->Resolve<CountryController>();
    std::shared_ptr<Quor::MVRP::Storage::IEntitiesStorage<ICountry>> countries =
        scene->Resolve<Quor::MVRP::Storage::IEntitiesStorage<ICountry>>();
};

// One row of the damage table. The maximum goes to the constructor and hitPoints is set
// afterwards, so a row can start with a damaged country.
struct DamageCase {
    float maxHitPoints, hitPoints, damage;
    bool blocked;
    float expectedHitPoints;
    CountryState expectedState;
};

TEST(CountryModel, DamageTable) {
    // Damage of 0 or less changes nothing, so -3 does not heal. 4 - 7 stops at 0. With a maximum
    // of 1, the remaining 0.005 already counts as destroyed although it is not cleared to 0, while
    // the remaining 0.02 leaves the country Free. A blocked country ends at 0 and stays DirtyBomb.
    const std::vector<DamageCase> cases{
        {10, 10, 0, false, 10, CountryState::Free},
        {10, 10, -3, false, 10, CountryState::Free},
        {10, 4, 7, false, 0, CountryState::Destroyed},
        {1, 1, 0.995f, false, 1 - 0.995f, CountryState::Destroyed},
        {1, 1, 0.98f, false, 1 - 0.98f, CountryState::Free},
        {10, 10, 20, true, 0, CountryState::DirtyBomb},
    };
    for (const auto& c : cases) {
        CountryModel country(0, 1, glm::vec3(0.0f), c.maxHitPoints);
        country.SetHitPoints(c.hitPoints);
        if (c.blocked) {
            country.SetPermanentlyBlocked(true);
            // Hit points are set once more after the block. The damage of 20 that follows must
            // still not turn DirtyBomb into Destroyed.
            country.SetHitPoints(c.hitPoints);
        }
        country.DealDamage(c.damage);
        EXPECT_FLOAT_EQ(country.HitPoints(), c.expectedHitPoints) << c.damage;
        EXPECT_EQ(country.State(), c.expectedState) << c.damage;
        EXPECT_EQ(country.WasDestroyed(), country.IsDestroyed()) << c.damage;
    }
}

TEST(CountryModel, MaximumRescalesHitPointsAndStateKeepsLastStateOnRepeat) {
    CountryModel country(0, 1, glm::vec3(0.0f), 10.0f);
    country.SetHitPoints(5.0f);
    // The share of hit points is kept: 5 of 10 becomes 10 of 20.
    country.SetMaxHitPoints(20.0f);
    EXPECT_FLOAT_EQ(country.HitPoints(), 10.0f);

    // With a maximum of 0 there is no share to carry over, so the hit points stay at 0 instead of
    // jumping to the new maximum.
    CountryModel empty(0, 1, glm::vec3(0.0f), 0.0f);
    empty.SetMaxHitPoints(8.0f);
    EXPECT_FLOAT_EQ(empty.HitPoints(), 0.0f) << "no rescale from a maximum of 0";

    country.SetState(CountryState::Nation);
    // Setting the same state again must not count as a change. Otherwise the last state would
    // become Nation and Free would be lost.
    country.SetState(CountryState::Nation);
    EXPECT_EQ(country.LastState(), CountryState::Free);
    EXPECT_EQ(country.ToString(), "Country 1: Nation");
}

TEST(CountryModel, SavedEntriesRestoreEveryValue) {
    auto globe = std::shared_ptr<const Quorvel::Globe::IGlobeInfo>(Fixture().CreateGlobeInfo());
    CountryModel country(0, 3, glm::vec3(0.0f), 12.0f, globe);
    country.SetHitPoints(7.5f);
    country.SetState(CountryState::Nation);
    country.SetState(CountryState::Cobalt);
    // Set only to show that it is not saved: the country read back below is not busy.
    country.SetIsBusy(true);
    // Everything but the stun action, which needs the saved actions of a match.
    const std::uint64_t mask = 0x7F;
    const auto bytes = country.GetPatchByMask(mask, nullptr);
    // Seven mask bits give seven entries, 22 bytes in all. Adding, removing or resizing an entry
    // changes this sum and the offset used further down.
    EXPECT_EQ(bytes.size(), 4u + 4 + 4 + 1 + 1 + 4 + 4);

    // Starts with graph id 0 and a maximum of 0, so the values checked below can only come from
    // the patch.
    CountryModel read(0, 0, glm::vec3(0.0f), 0.0f, globe);
    Quor::MVRP::Serialization::ByteArrayConverter converter(bytes);
    read.ApplyPatch(mask, converter, nullptr);
    EXPECT_EQ(read.GraphId(), 3);
    // The position has no entry of its own in the bytes. The written country even had the position
    // 0, so this one is looked up on the globe by the restored graph id.
    EXPECT_EQ(read.Position(), globe->Tiles()[3]->WorldPosition());
    EXPECT_FLOAT_EQ(read.MaxHitPoints(), 12.0f);
    EXPECT_FLOAT_EQ(read.HitPoints(), 7.5f);
    EXPECT_EQ(read.State(), CountryState::Cobalt);
    EXPECT_EQ(read.LastState(), CountryState::Nation);
    EXPECT_FALSE(read.IsBusy());

    auto broken = bytes;
    // Offset 14 follows from the first five entries, 4 + 4 + 4 + 1 + 1. No country state has the
    // value 9, and reading it has to throw rather than give the country a state that does not
    // exist.
    broken[14] = 9;  // the state
    CountryModel bad(0, 0, glm::vec3(0.0f), 0.0f, globe);
    Quor::MVRP::Serialization::ByteArrayConverter badConverter(broken);
    EXPECT_ANY_THROW(bad.ApplyPatch(mask, badConverter, nullptr));
}

TEST(CountryController, NewMatchGivesEveryTileAFreeCountryWithItsDamagePoints) {
    CountryWorld world;
    ASSERT_EQ(world.countries->Entities().size(),
              static_cast<std::size_t>(Quorvel::Testing::FixtureGlobe::TileCount));
    for (int g = 0; g < Quorvel::Testing::FixtureGlobe::TileCount; ++g) {
        auto country = world.countryController->GetCountry(g);
        ASSERT_NE(country, nullptr);
        EXPECT_EQ(country->State(), CountryState::Free);
        // Without a nation no multiplier applies: one hit point for each damage point of the tile.
        EXPECT_FLOAT_EQ(country->MaxHitPoints(), static_cast<float>(world.Points(g)));
        EXPECT_FLOAT_EQ(country->HitPoints(), country->MaxHitPoints());
    }
    // An id without a tile gives null instead of throwing.
    EXPECT_EQ(world.countryController->GetCountry(99), nullptr);
}

TEST(CountryController, PreparingForANationAppliesMultipliersAndTheResettlementPenalty) {
    CountryWorld world;
    world.AddSuperpower(7, 1.5f);
    const float points = static_cast<float>(world.Points(2));

    // Not a resettlement, so only the superpower's multiplier counts. A tile with 10 points gets
    // 15 of 15 hit points.
    auto country = world.countryController->PrepareForNation(2, false, 7);
    EXPECT_FLOAT_EQ(country->MaxHitPoints(), 1.5f * points);
    EXPECT_FLOAT_EQ(country->HitPoints(), 1.5f * points);

    country->DealDamage(1e6f);
    ASSERT_EQ(country->State(), CountryState::Destroyed);
    // Now a resettlement of the destroyed country. The maximum is doubled on top of the multiplier
    // and the hit points start at half of it: 10 points give 15 of 30. The call also turns
    // Destroyed back into Free, on the same country object.
    world.countryController->PrepareForNation(2, true, 7);
    EXPECT_EQ(country->State(), CountryState::Free);
    EXPECT_FLOAT_EQ(country->MaxHitPoints(), 1.5f * 2.0f * points);
    EXPECT_FLOAT_EQ(country->HitPoints(), 1.5f * 2.0f * points * 0.5f);
}

struct StunCase {
    CountryState before;
    bool stuns;
};

TEST(CountryController, StunTableOverEveryState) {
    const std::vector<StunCase> cases{{CountryState::Free, true},
                                      {CountryState::Nation, true},
                                      {CountryState::Destroyed, false},
                                      {CountryState::DirtyBomb, false},
                                      {CountryState::Cobalt, false}};
    for (const auto& c : cases) {
        // A new world for each row, so no stun or state is left over from the row before and the
        // empty storage check below speaks for this row alone.
        CountryWorld world;
        auto country = world.countryController->GetCountry(1);
        country->SetState(c.before);
        world.countryController->StunCountry(1, 4.0f);
        EXPECT_EQ(country->State(), c.stuns ? CountryState::Cobalt : c.before)
            << Quor::QuorUtilities::DataUtilities::EnumUtils::NameOrNumber(c.before);
        // For a country that is already Cobalt the state looks the same whether or not it was
        // stunned. Only the missing action shows that the stun was refused.
        EXPECT_EQ(country->StunAction() != nullptr, c.stuns)
            << Quor::QuorUtilities::DataUtilities::EnumUtils::NameOrNumber(c.before);
        // The two steps add up to the stun's 4 seconds.
        world.Step(2.0f);
        world.Step(2.0f);
        EXPECT_EQ(country->State(), c.before)
            << Quor::QuorUtilities::DataUtilities::EnumUtils::NameOrNumber(c.before);
        EXPECT_EQ(country->StunAction(), nullptr);
        EXPECT_TRUE(world.storage->Entities().empty()) << "the stun action is gone";
    }
}

TEST(CountryController, DestroyedDuringAStunStaysDestroyedAndTheStunIsInterrupted) {
    CountryWorld world;
    auto country = world.countryController->GetCountry(4);
    country->SetState(CountryState::Nation);
    world.countryController->StunCountry(4, 5.0f);
    // Kept by the test, because the country drops its own reference once it is destroyed and the
    // action's final state is still to be checked.
    auto stun = country->StunAction();
    world.Step(1.0f);
    world.countryController->DealDamage(4, 1e6f);
    EXPECT_EQ(country->State(), CountryState::Destroyed);
    EXPECT_EQ(stun->State(), GameActionState::Cancelled);
    EXPECT_EQ(country->StunAction(), nullptr);
    // Well past the 5 second stun. If it were still running, its end would bring back Nation here.
    world.Step(10.0f);
    EXPECT_EQ(country->State(), CountryState::Destroyed);
}

TEST(CountryController, AStunEndingOnAFreedCountryLeavesItFree) {
    CountryWorld world;
    auto country = world.countryController->GetCountry(5);
    country->SetState(CountryState::Nation);
    world.countryController->StunCountry(5, 3.0f);
    // The state changes directly while the stun is running. When the stun ends it must respect
    // this and not restore Nation to a country without an owner.
    country->SetState(CountryState::Free);  // its owner was removed meanwhile
    world.Step(3.0f);
    EXPECT_EQ(country->State(), CountryState::Free);
    EXPECT_EQ(country->StunAction(), nullptr);
}

TEST(CountryController, ImmortalStopsControllerDamageAndBlockingButNotStuns) {
    CountryWorld world;
    world.countryController->SetImmortal(true);
    auto country = world.countryController->GetCountry(0);
    const float full = country->HitPoints();
    world.countryController->DealDamage(0, 1e6f);
    world.countryController->BlockPermanently(0);
    EXPECT_FLOAT_EQ(country->HitPoints(), full);
    EXPECT_EQ(country->State(), CountryState::Free);
    // The world is never stepped in this test, so the stun is still active in all the lines that
    // follow.
    world.countryController->StunCountry(0, 1.0f);
    EXPECT_EQ(country->State(), CountryState::Cobalt);
    // Immortality belongs to the controller. Damage dealt directly to the country bypasses it and
    // still counts.
    country->DealDamage(1.0f);
    EXPECT_FLOAT_EQ(country->HitPoints(), full - 1.0f);

    world.countryController->SetImmortal(false);
    // The country is still stunned here, so DirtyBomb has to replace Cobalt as well.
    world.countryController->BlockPermanently(0);
    EXPECT_EQ(country->State(), CountryState::DirtyBomb);
    // Later damage must not turn a blocked country into a merely destroyed one, which
    // PrepareForNation could make Free again.
    world.countryController->DealDamage(0, 1.0f);
    EXPECT_EQ(country->State(), CountryState::DirtyBomb);
    EXPECT_FLOAT_EQ(country->HitPoints(), 0.0f);
}

}  // namespace
