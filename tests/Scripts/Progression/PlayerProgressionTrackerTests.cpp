/*
 * Checks how match results and conquests are folded into the saved progression. A tracker and the
 * test share one data manager: the test submits a result, then reads the manager back to see which
 * fields moved. Two counters watch the tracker's own notification and the manager's update event,
 * so a change of data can be told apart from an announcement.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "PersistentData/ProgressionDataManager.h"
#include "Progression/PlayerProgressionTracker.h"

namespace {

using Quorvel::Game::PersistentData::ProgressionDataManager;
using Quorvel::Game::PersistentData::SuperpowerPlayStats;
using Quorvel::Progression::GameResult;
using Quorvel::Progression::MatchResult;
using Quorvel::Progression::PlayerProgressionTracker;

struct TrackerFixture : ::testing::Test {
    std::shared_ptr<ProgressionDataManager> manager = std::make_shared<ProgressionDataManager>();
    // Takes the manager as a constructor argument, so it has to be declared after it.
    PlayerProgressionTracker tracker{manager};
    int updates = 0;
    int writes = 0;

    void SetUp() override {
        // The reset comes before both handlers are added, so it cannot show up in either counter.
        manager->SetData(nullptr);
        tracker.AddProgressionUpdated([this] { ++updates; });
        manager->AddDataUpdated([this](const std::string&) { ++writes; });
    }
};

TEST_F(TrackerFixture, WinThenLossThenTrueWinFoldIntoTheProgression) {
    auto data = manager->Read();
    data.MaxOpponentsBeaten = 3;
    // An unrelated row that has to survive untouched. Its 4 plays do not feed GamesPlayed, which
    // is a separate total and still starts at 0.
    data.SuperpowerPlayStats.push_back({"usa", 4, 1, false});
    manager->SetData(&data);

    // Russia has no row yet, so one is appended with 1 play and 1 win. Five opponents beat the
    // seeded best of 3.
    tracker.SubmitMatchResult({GameResult::Win, "russia", true, 5});
    auto afterWin = manager->Read();
    EXPECT_EQ(afterWin.SuperpowerPlayStats,
              (std::vector<SuperpowerPlayStats>{{"usa", 4, 1, false}, {"russia", 1, 1, true}}));
    EXPECT_EQ(afterWin.GamesPlayed, 1);
    EXPECT_EQ(afterWin.CharactersUnlocked, 1);
    EXPECT_EQ(afterWin.MaxOpponentsBeaten, 5);

    // The loss raises plays from 1 to 2 and leaves wins at 1. The hardcore flag stays true
    // although this result passes false.
    tracker.SubmitMatchResult({GameResult::Lose, "russia", false, 7});
    auto afterLoss = manager->Read();
    EXPECT_EQ(afterLoss.SuperpowerPlayStats[1], (SuperpowerPlayStats{"russia", 2, 1, true}));
    EXPECT_EQ(afterLoss.GamesPlayed, 2);
    EXPECT_EQ(afterLoss.CharactersUnlocked, 1);
    EXPECT_EQ(afterLoss.MaxOpponentsBeaten, 5) << "only a win raises the best opponent count";

    // A true win sets only the world peace flag: no play, win or character is added, and its 9
    // opponents do not replace the best of 5.
    tracker.SubmitMatchResult({GameResult::TrueWin, "russia", true, 9});
    auto afterTrueWin = manager->Read();
    EXPECT_TRUE(afterTrueWin.WorldPeaceAchieved);
    EXPECT_EQ(afterTrueWin.SuperpowerPlayStats, afterLoss.SuperpowerPlayStats);
    EXPECT_EQ(afterTrueWin.GamesPlayed, 2);
    EXPECT_EQ(afterTrueWin.CharactersUnlocked, 1);
    EXPECT_EQ(afterTrueWin.MaxOpponentsBeaten, 5);

    EXPECT_EQ(updates, 3);
    // Also shows that the seeding SetData above raised no update event, or this would be 4.
    EXPECT_EQ(writes, 3) << "every submission is a deferred save";
}

// The better and hardcore win comes first, so simply overwriting with the latest result would give
// 2 opponents and a false flag.
TEST_F(TrackerFixture, AWinWithFewerOpponentsKeepsTheBestCountAndAHardcoreFlagStays) {
    tracker.SubmitMatchResult({GameResult::Win, "china", true, 6});
    tracker.SubmitMatchResult({GameResult::Win, "china", false, 2});
    auto data = manager->Read();
    EXPECT_EQ(data.MaxOpponentsBeaten, 6);
    EXPECT_EQ(data.SuperpowerPlayStats, (std::vector<SuperpowerPlayStats>{{"china", 2, 2, true}}));
    EXPECT_EQ(data.CharactersUnlocked, 2);
}

// The repeated call adds no second entry, yet listeners are still notified, giving 2 updates for 1
// stored name.
TEST_F(TrackerFixture, AConqueringAchievementIsStoredOnceAndAnnouncedEveryTime) {
    tracker.SubmitConquerAchievement("iran");
    tracker.SubmitConquerAchievement("iran");
    EXPECT_EQ(manager->Read().ConqueringAchievementsUnlocked, std::vector<std::string>{"iran"});
    EXPECT_EQ(updates, 2);
}

}  // namespace
