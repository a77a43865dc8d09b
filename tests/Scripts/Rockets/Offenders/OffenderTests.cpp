/*
 * Checks an offender on its own: how it is saved and rebuilt, how its life hangs on its action,
 * and what the helpers read from its forecast and flight. OffenderWorld supplies the engine and
 * launches 10 s flights without a nation or launcher. The save tests use two worlds in turn, so
 * whatever the second one knows of the offender came from the saved text or its own rows.
 */
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "OffenderWorld.h"
#include "Rockets/Offenders/OffenderExtensions.h"
#include "logging/ExceptionText.h"

namespace Quorvel::Testing {
namespace {

using GameActions::GameActionState;
using GameActions::GameActionType;
using Rockets::WeaponType;
using Rockets::Offenders::DamageDictionary;
using Rockets::Offenders::OffenderExtensions;

// Bit i of a patch mask selects saved entry i.
std::size_t EntryBytes(OffenderWorld::Offender& offender, int entry) {
    // The 1 is widened to 64 bits before the shift, as the mask is 64 bits wide. With a single bit
    // set, the patch's size is the size of that one entry.
    return offender.GetPatchByMask(std::uint64_t{1} << entry, nullptr).size();
}

TEST(Offender, SavedEntriesHaveTheirByteSizes) {
    OffenderWorld world;
    auto offender = world.Launch(WeaponType::ICBM, {{5, 4}, {6, 2}});
    // Origin, destination, a two-point path, hit points, action, owner, weapon, level, forecast.
    const std::vector<std::size_t> sizes{12, 12, 8 + 2 * 12, 4, 4, 4, 4, 4, 4 + 2 * 8};
    // The two variable entries follow from the launch: 8 + 2 * 12 = 32 bytes for a path of two
    // points, and 4 + 2 * 8 = 20 for a forecast over two countries. Changing a size here means
    // that the saved layout has changed.
    for (int i = 0; i < static_cast<int>(sizes.size()); ++i) {
        EXPECT_EQ(EntryBytes(*offender, i), sizes[static_cast<std::size_t>(i)]) << "entry " << i;
    }
    EXPECT_EQ(EntryBytes(*offender, 8), 20u) << "a forecast over two countries";
}

TEST(Offender, ContinuedMatchRebuildsItMidFlightWithItsRowAndAction) {
    std::string saved;
    {
        OffenderWorld world;
        auto offender = world.Launch(WeaponType::ICBM, {{5, 4}, {6, 2}}, 3);
        // 4 s of the 10 s flight give the progress of 0.4 expected after loading.
        world.Step(4.0f);
        // Set below the row's 3 points, so the saved value and the table's value can be told apart
        // after loading.
        offender->SetHitPoints(2.0f);
        saved = world.Save();
    }
    OffenderWorld world;
    world.Load(saved);
    ASSERT_EQ(world.offenderStorage->Entities().size(), 1u);
    const auto offender = world.offenderStorage->Entities().front();
    EXPECT_EQ(offender->OffenderData().Type(), WeaponType::ICBM);
    EXPECT_EQ(offender->OffenderData().HitPoints(), 3.0f) << "the row comes from the repository";
    EXPECT_EQ(offender->HitPoints(), 2.0f);
    EXPECT_EQ(offender->OwnerId(), 3);
    EXPECT_EQ(offender->Destination(), glm::vec3(0.0f, 0.0f, 1.0f));
    EXPECT_EQ(offender->DamageDistribution(), (DamageDictionary{{5, 4}, {6, 2}}));
    EXPECT_EQ(offender->Trajectory().Points().size(), 2u);
    EXPECT_EQ(offender->CrashState(), GameActionState::Completed);
    ASSERT_TRUE(offender->Action());
    EXPECT_NEAR(offender->Action()->Progress(), 0.4f, 1e-5f);
    // Saving the rebuilt match again must give the same text, which also covers values not
    // compared one by one above.
    EXPECT_EQ(world.Save(), saved);

    // The remaining 6 s complete the 10 s flight, showing that the loaded action still drives the
    // offender and its removal.
    world.Step(6.0f);
    EXPECT_TRUE(offender->IsDisposing()) << "the flight's end takes the rebuilt offender along";
    EXPECT_TRUE(world.offenderStorage->Entities().empty());
}

TEST(Offender, SavedWeaponWithoutARowFailsTheLoad) {
    std::string saved;
    {
        OffenderWorld world;
        world.Launch(WeaponType::Cruise, {});
        saved = world.Save();
    }
    // The loading world has a row for the ICBM alone, so looking up the saved Cruise throws. The
    // storage must stay empty afterwards, with no half-built offender left in it.
    auto rows = std::make_shared<OffenderRows>();
    rows->Add(Row(WeaponType::ICBM, 3.0f));
    OffenderWorld world(rows);
    EXPECT_ANY_THROW(world.Load(saved));
    EXPECT_TRUE(world.offenderStorage->Entities().empty());
}

TEST(Offender, ReplacingTheActionMovesTheCascade) {
    OffenderWorld world;
    auto offender = world.Launch(WeaponType::Cruise, {});
    // The first action is held here because it has to be disposed of after the offender has let go
    // of it.
    auto first = offender->Action();
    auto second = world.factory->Create(1, 5.0f, GameActionType::Stun, false);
    offender->SetAction(second);
    first->Dispose();
    EXPECT_FALSE(offender->IsDisposing()) << "the old action no longer holds it";
    second->Dispose();
    EXPECT_TRUE(offender->IsDisposing());
    EXPECT_TRUE(world.offenderStorage->Entities().empty());
}

TEST(OffenderExtensions, TargetIsTheCountryWithTheMostPointsFirstWinningTies) {
    struct Case {
        DamageDictionary forecast;
        int target;
    };
    // The two ties differ only in the order of their entries, and the answer follows that order: 7
    // in one, 9 in the other. So neither the lower nor the higher id decides. An empty forecast
    // gives -1.
    const std::vector<Case> cases{
        {{}, -1}, {{{7, 3}, {9, 3}}, 7}, {{{9, 3}, {7, 3}}, 9}, {{{7, 1}, {9, 3}}, 9}};
    OffenderWorld world;
    for (const auto& c : cases) {
        auto offender = world.Launch(WeaponType::Cruise, c.forecast);
        EXPECT_EQ(OffenderExtensions::GetTargetGraphId(*offender), c.target);
    }
}

TEST(OffenderExtensions, StealthBomberIsInStealthOnlyOnItsOutboundLeg) {
    auto rows = OffenderWorld::DefaultRows();
    rows->Add(Row(WeaponType::StealthBomber, 1.0f));
    OffenderWorld world(rows);
    // Launch creates a single Attack action, so the data is put together by hand to give the plane
    // an outbound and a return leg.
    Rockets::Offenders::OffenderInitializationData data;
    data.OffenderData = &rows->GetOffenderData(WeaponType::StealthBomber);
    data.Action =
        world.factory->Create({{1, 2.0f, GameActionType::Attack}, {1, 2.0f, GameActionType::Return}});
    auto plane = world.offenders->Create(1.0f, data);
    EXPECT_TRUE(OffenderExtensions::IsApproachingInStealth(*plane));
    // Each leg lasts 2 s, so 2.5 s puts the plane half a second into its return. The Cruise
    // checked afterwards is on an Attack leg too, which shows that the leg alone does not make for
    // stealth.
    world.Step(2.5f);
    EXPECT_FALSE(OffenderExtensions::IsApproachingInStealth(*plane)) << "on its way home";
    EXPECT_FALSE(OffenderExtensions::IsApproachingInStealth(*world.Launch(WeaponType::Cruise, {})));
}

}  // namespace
}  // namespace Quorvel::Testing
