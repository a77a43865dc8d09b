/*
 * Checks how a grudge adds up the damage one opponent aims at and deals to its holder. The Grudges
 * world sets up a holder, an opponent and a stranger, with one grudge between the first two. The
 * tests launch rockets and compare the totals with the forecast, once at launch and once after
 * impact, and also cover the byte layout, the choice of the highest grudge and a match continued
 * with a rocket in flight.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "Bots/Grudges/GrudgeExtensions.h"
#include "Bots/Grudges/GrudgeKind.h"
#include "BotsWorld.h"
#include "Rockets/Offenders/OffenderInitializationData.h"
#include "Superpowers/SuperpowerModel.h"
#include "mvrp/Serialization/ByteArrayConverter.h"
#include "mvrp/Serialization/ISerializedStorage.h"

namespace Quorvel::Testing {
namespace {

using Bots::Grudges::GrudgeModel;
using Bots::Grudges::IGrudge;
using Rockets::WeaponType;
namespace MS = Quor::MVRP::Serialization;
using GrudgeFactory =
    Quor::MVRP::Model::IModelFactory<IGrudge, std::shared_ptr<Superpowers::ISuperpower>, int>;

// Serves both as the expected result of writing a grudge and as the input for reading one, so the
// two directions are held to the same layout.
const MS::ByteBuffer SavedGrudge{0x07, 0x00, 0x00, 0x00, 0x03, 0x00, 0x00, 0x00,
                                 0x00, 0x00, 0x48, 0x41, 0x00, 0x00, 0x80, 0x40};

TEST(Grudge, IsSixteenBytesAndWaitsForItsHolderWhenReadBeforeIt) {
    auto seven = std::make_shared<Superpowers::SuperpowerModel>(7);
    GrudgeModel saved(1, seven, 3);
    saved._damageLaunched = 12.5f;
    saved._damageDealt = 4.0f;
    EXPECT_EQ(saved.GetPatchByMask(MS::AllEntries, nullptr), SavedGrudge);

    BotsWorld world;
    // Starts with no holder and opponent 0, so the values checked below can have come from nowhere
    // but the patch.
    auto read = std::make_shared<GrudgeModel>(
        2, nullptr, 0, nullptr,
        world.scene->Resolve<Serialization::IPropertySerializationFactory<Superpowers::ISuperpower>>());
    auto patch = MS::ByteArrayConverter::Over(SavedGrudge);
    read->ApplyPatch(MS::AllEntries, patch, nullptr);
    EXPECT_EQ(read->OpponentId(), 3);
    EXPECT_EQ(read->DamageLaunched(), 12.5f);
    EXPECT_EQ(read->DamageDealt(), 4.0f);
    EXPECT_EQ(read->Self(), nullptr) << "no superpower 7 yet";

    auto holder = std::make_shared<Superpowers::SuperpowerModel>(7, world.Entry(4, {5}));
    const auto powers = world.scene->Resolve<MS::ISerializedEntitiesStorage<Superpowers::ISuperpower>>();
    powers->Add(std::static_pointer_cast<Superpowers::ISuperpower>(holder));
    // Self is checked after the storage has been told that loading is over, the point by which a
    // holder read later than its grudge must be found.
    powers->NotifySerializationFinished();
    EXPECT_EQ(read->Self(), holder) << "resolved once it is loaded";
}

// Superpower 1 (the holder) on tiles 0 and 1, superpower 2 on 7 and superpower 3 on 6.
struct Grudges : BotsWorld {
    explicit Grudges(bool newMatch = true) : BotsWorld(newMatch) {
        // For a continued match the superpowers and the grudge come from the save, so the four
        // pointers below stay null and the test looks the models up itself.
        if (!newMatch) {
            return;
        }
        holder = AddSuperpower(1, {0, 1});
        opponent = AddSuperpower(2, {7});
        stranger = AddSuperpower(3, {6});
        grudge = scene->Resolve<GrudgeFactory>()->Create(holder, 2);
        // The grudge has to be in its holder's list to be saved with it; the continued match finds
        // it there again.
        holder->Grudges().Add(grudge);
    }
    std::shared_ptr<Superpowers::ISuperpower> holder;
    std::shared_ptr<Superpowers::ISuperpower> opponent;
    std::shared_ptr<Superpowers::ISuperpower> stranger;
    std::shared_ptr<IGrudge> grudge;
};

// The forecast points of the offender on tiles 0 and 1.
float OnHolder(const Rockets::Offenders::IOffender& offender) {
    float sum = 0.0f;
    for (const auto& [country, points] : offender.DamageDistribution()) {
        if (country == 0 || country == 1) {
            sum += static_cast<float>(points);
        }
    }
    return sum;
}

TEST(Grudge, CountsItsOpponentsRocketsOnTheHoldersNationsAtLaunchAndAtImpact) {
    Grudges world;
    const auto from = world.Armed(*world.opponent, 2).front();
    // Halfway between the holder's two tiles, so that the forecast can take in both nations.
    const auto aim = (world.CountryPosition(0) + world.CountryPosition(1)) * 0.5f;
    world.offence->Launch(world.opponent, from, aim, world.RowOf(WeaponType::Cruise));
    ASSERT_EQ(world.offenders->Entities().size(), 1u);
    const float forecast = OnHolder(*world.offenders->Entities().front());
    // Without this the comparisons below would also pass for a rocket that hits nothing, with zero
    // on both sides.
    ASSERT_GT(forecast, 0.0f);
    EXPECT_EQ(world.grudge->DamageLaunched(), forecast);
    EXPECT_EQ(world.grudge->DamageDealt(), 0.0f);
    world.Run(12.0f);
    EXPECT_TRUE(world.offenders->Entities().empty()) << "it struck";
    EXPECT_EQ(world.grudge->DamageDealt(), forecast);

    // Another power's rocket on the same nations changes nothing.
    const auto foreign = world.Armed(*world.stranger, 1).front();
    // The grudge is against superpower 2, so a rocket of superpower 3 must leave both totals as
    // they are, at launch and after it lands.
    world.offence->Launch(world.stranger, foreign, aim, world.RowOf(WeaponType::Cruise));
    world.Run(12.0f);
    EXPECT_EQ(world.grudge->DamageLaunched(), forecast);
    EXPECT_EQ(world.grudge->DamageDealt(), forecast);
}

// Creates the offender through its factory and not through a launch, so the test can choose the
// forecast points itself.
TEST(Grudge, AForecastOfThreeAndTwoPointsOnTheHoldersNationsAddsFiveAtLaunchAndFiveAtImpact) {
    Grudges world;
    Rockets::Offenders::OffenderInitializationData data;
    data.Origin = world.CountryPosition(7);
    data.Destination = world.CountryPosition(0);
    data.Trajectory.SetupSlerp(data.Origin, data.Destination);
    data.Action = world.factory->Create(2, 10.0f, GameActions::GameActionType::Attack, false);
    data.OwnerId = 2;
    data.OffenderData = &world.RowOf(WeaponType::Cruise);
    // Three points on one nation, four on a country that is not the holder's, two on the other nation.
    data.DamageDistribution = {{0, 3}, {6, 4}, {1, 2}};
    world.scene
        ->Resolve<Quor::MVRP::Model::IModelFactory<Rockets::Offenders::IOffender, float,
                                                   Rockets::Offenders::OffenderInitializationData>>()
        ->Create(data.OffenderData->HitPoints(), data);
    // No frame has run yet, so the launch total must grow as the offender is created.
    EXPECT_EQ(world.grudge->DamageLaunched(), 5.0f);
    EXPECT_EQ(world.grudge->DamageDealt(), 0.0f);
    world.Run(12.0f);
    ASSERT_TRUE(world.offenders->Entities().empty()) << "it struck";
    EXPECT_EQ(world.grudge->DamageLaunched(), 5.0f);
    EXPECT_EQ(world.grudge->DamageDealt(), 5.0f);
}

TEST(Grudge, PickHighestTakesTheFirstLargestSumAboveZero) {
    Grudges world;
    auto& factory = *world.scene->Resolve<GrudgeFactory>();
    // Sets the totals on the model directly. The grudges share one holder and one opponent, so
    // nothing but the totals can decide the pick.
    const auto make = [&](float launched, float dealt) {
        auto grudge = std::dynamic_pointer_cast<GrudgeModel>(factory.Create(world.holder, 2));
        grudge->_damageLaunched = launched;
        grudge->_damageDealt = dealt;
        return std::static_pointer_cast<IGrudge>(grudge);
    };
    // The sums are 0, 4, 4 and 2. The second and third tie, and the earlier one wins, so the
    // comparison has to be strict.
    const std::vector<std::shared_ptr<IGrudge>> fours{make(0, 0), make(1, 3), make(4, 0), make(2, 0)};
    EXPECT_EQ(Bots::Grudges::GrudgeExtensions::PickHighest(fours), fours[1]);
    EXPECT_EQ(Bots::Grudges::GrudgeExtensions::PickHighest(
                  std::vector<std::shared_ptr<IGrudge>>{make(0, 0), make(0, 0)}),
              nullptr);
    EXPECT_EQ(Bots::Grudges::GrudgeExtensions::PickHighest(std::vector<std::shared_ptr<IGrudge>>{}), nullptr);
    // The sum is -3 + 1 = -2. A sum has to be above zero to be picked, so a list of one can still
    // give null.
    EXPECT_EQ(
        Bots::Grudges::GrudgeExtensions::PickHighest(std::vector<std::shared_ptr<IGrudge>>{make(-3, 1)}),
        nullptr);
}

TEST(Grudge, AContinuedMatchRebuildsItsHoldersGrudgesWithTheirTotals) {
    std::string saved;
    float launched = 0.0f;
    {
        // This world is gone at the end of the block; the save text and the launch total are all
        // that the second half works from.
        Grudges world;
        const auto from = world.Armed(*world.opponent, 2).front();
        world.offence->Launch(world.opponent, from, world.CountryPosition(0),
                              world.RowOf(WeaponType::Cruise));
        // Short enough that the rocket is still flying when the match is saved: its forecast is
        // already in the launch total, while its impact is left for the continued match.
        world.Run(3.0f);
        launched = world.grudge->DamageLaunched();
        ASSERT_GT(launched, 0.0f);
        saved = world.Save();
    }
    Grudges continued(false);
    // The same ids and tiles as in the saved match, entered before the save is loaded.
    continued.Entry(1, {0, 1});
    continued.Entry(2, {7});
    continued.Entry(3, {6});
    continued.Load(saved);
    const auto& powers =
        continued.scene->Resolve<Quor::MVRP::Storage::IEntitiesStorage<Superpowers::ISuperpower>>()
            ->Entities();
    const auto holder = powers.front();
    // Exactly one: loading must rebuild the saved grudge and not add another beside it.
    ASSERT_EQ(holder->Grudges().Count(), 1u);
    const auto grudge = holder->Grudges()[0];
    ASSERT_TRUE(grudge);
    EXPECT_EQ(grudge->Self(), holder);
    EXPECT_EQ(grudge->OpponentId(), 2);
    // Loading brings the rocket back into the match, and a grudge that took this for a new launch
    // would hold twice the total.
    EXPECT_EQ(grudge->DamageLaunched(), launched) << "the rocket still in flight is not counted again";
    continued.Run(12.0f);
    // Shows that the rebuilt grudge follows rockets that were launched before the save.
    EXPECT_EQ(grudge->DamageDealt(), launched) << "its impact is counted";
}

}  // namespace
}  // namespace Quorvel::Testing
