/*
 * Checks how a silo shifts its rockets between ready, under construction and under deconstruction,
 * and when it tells its subscribers. Counts are set through Fill, changed by the operations and
 * compared as a triple; amounts larger than what is there are cut down to it.
 */
#include <gtest/gtest.h>

#include "Rockets/Silo.h"
#include "reactive/CompositeDisposable.h"

namespace {

using Quorvel::Rockets::Silo;
using Quorvel::Rockets::WeaponType;

struct Counts {
    int ready, construction, deconstruction;
};

// Saved counts come back through the Modify operations.
void Fill(Silo& silo, Counts counts) {
    // A new silo starts at zero, so each delta equals the count wanted.
    silo.ModifyReadyCount(counts.ready);
    silo.ModifyConstructionCount(counts.construction);
    silo.ModifyDeconstructionCount(counts.deconstruction);
}

void ExpectCounts(const Silo& silo, Counts counts, const char* what) {
    EXPECT_EQ(silo.Ready(), counts.ready) << what;
    EXPECT_EQ(silo.UnderConstruction(), counts.construction) << what;
    EXPECT_EQ(silo.UnderDeconstruction(), counts.deconstruction) << what;
}

TEST(SiloTest, OperationsMoveRocketsAndNeverGoBelowZero) {
    {
        Silo silo(WeaponType::IRBM);
        Fill(silo, {3, 1, 2});
        // Takes 2 dismantling, 1 building and 2 of the 3 ready; the result is the number that
        // could not be taken.
        EXPECT_EQ(silo.Reduce(5), 0);
        ExpectCounts(silo, {1, 0, 0}, "Reduce(5) takes dismantled, then building, then ready ones");
    }
    {
        Silo silo(WeaponType::IRBM);
        Fill(silo, {3, 1, 2});
        // The silo holds 6 rockets, so 2 of the 8 remain untaken.
        EXPECT_EQ(silo.Reduce(8), 2);
        ExpectCounts(silo, {0, 0, 0}, "Reduce(8)");
    }
    {
        Silo silo(WeaponType::IRBM);
        Fill(silo, {0, 2, 0});
        silo.EndConstruction(3);
        ExpectCounts(silo, {2, 0, 0}, "EndConstruction moves what is there");
        silo.StartDeconstruction(5);
        ExpectCounts(silo, {0, 0, 2}, "StartDeconstruction moves what is ready");
        silo.EndDeconstruction(4);
        silo.StartConstruction(-3);
        silo.ModifyReadyCount(-7);
        ExpectCounts(silo, {0, 0, 0}, "negative amounts clamp");
        EXPECT_EQ(silo.TotalCount(), 0);
    }
    {
        Silo silo(WeaponType::IRBM);
        Fill(silo, {1, 4, 0});
        EXPECT_TRUE(silo.Spend());
        EXPECT_FALSE(silo.Spend());
        ExpectCounts(silo, {0, 4, 0}, "Spend takes ready rockets only");
        EXPECT_EQ(silo.TotalCount(), 4);
    }
}

TEST(SiloTest, ChangedReplaysEachCountAndSignalsEachCountThatChanges) {
    Silo silo(WeaponType::IRBM);
    Fill(silo, {2, 1, 0});
    int signals = 0;
    Quor::Reactive::CompositeDisposable subscriptions;
    silo.SubscribeChanged(subscriptions, [&] { ++signals; });
    EXPECT_EQ(signals, 3);
    signals = 0;
    silo.EndConstruction(1);
    // Construction falls from 1 to 0 and ready rises from 2 to 3, one signal for each.
    EXPECT_EQ(signals, 2);
    signals = 0;
    Silo empty(WeaponType::Cruise);
    EXPECT_FALSE(empty.Spend());
    silo.Reduce(0);
    silo.StartDeconstruction(0);
    EXPECT_EQ(signals, 0);
    subscriptions.Dispose();
    // This does change the ready count, from 3 to 2, so silence shows that the subscription has
    // ended.
    silo.Spend();
    EXPECT_EQ(signals, 0);
}

}  // namespace
