/*
 * Checks how three data managers treat their in-memory records, with no storage attached. Records
 * are set to null, cleared, copied out with Read and put back with Write or WriteImmediate, while
 * callbacks record what each path announces. Since Read hands out an independent copy, a change
 * takes effect only once it is written back.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "PersistentData/GameSaveDataManager.h"
#include "PersistentData/ProgressionDataManager.h"
#include "PersistentData/TutorialProgressDataManager.h"

namespace {

using namespace Quorvel::Game::PersistentData;
using Quorvel::Tutorial::TutorialStepId;

TEST(ContainerManagers, EmptyAndClearedRecordsDifferOnlyWhereTheyShould) {
    ProgressionDataManager progression;
    progression.ConcreteData.GamesPlayed = 4;
    progression.ConcreteData.SuperpowerPlayStats.push_back({"usa", 1, 1, true});
    // A null record resets the manager to a new one: the 4 games and the one stat are gone and
    // Faction is absent. ClearData below differs in that it sets Faction to "NONE".
    progression.SetData(nullptr);
    EXPECT_EQ(progression.ConcreteData.GamesPlayed, 0);
    EXPECT_TRUE(progression.ConcreteData.SuperpowerPlayStats.empty());
    EXPECT_FALSE(progression.ConcreteData.Faction.has_value()) << "a new record has no faction";

    progression.ConcreteData.ConqueringAchievementsUnlocked = {"usa"};
    progression.ConcreteData.MailSubmitted = true;
    progression.ClearData();
    EXPECT_TRUE(progression.ConcreteData.ConqueringAchievementsUnlocked.empty());
    EXPECT_FALSE(progression.ConcreteData.MailSubmitted);
    EXPECT_EQ(progression.ConcreteData.Faction, "NONE");

    GameSaveDataManager save;
    save.ConcreteData.Base64GameData = "QUJD";
    save.ClearData();
    EXPECT_FALSE(save.Read().HasSavedMatch());

    TutorialProgressDataManager tutorial;
    tutorial.ConcreteData.PassedSteps = {TutorialStepId::Load};
    tutorial.ClearData();
    EXPECT_TRUE(tutorial.Read().PassedSteps.empty());
    // A record of another type is refused with an exception instead of being stored.
    EXPECT_THROW(tutorial.SetData(&save.ConcreteData), std::invalid_argument);
}

TEST(ContainerManagers, ReadGivesACopyThatWriteStoresAndAnnounces) {
    TutorialProgressDataManager tutorial;
    std::vector<std::string> updates;
    auto id = tutorial.AddDataUpdated([&](const std::string& container) { updates.push_back(container); });
    int removals = 0;
    tutorial.DataRemovalRequested.Add([&](const std::string&) { ++removals; });

    auto progress = tutorial.Read();
    progress.PassedSteps.push_back(TutorialStepId::Defend1);
    EXPECT_TRUE(tutorial.Read().PassedSteps.empty()) << "the copy is independent until written";
    tutorial.Write(progress);
    EXPECT_EQ(tutorial.CopyData()->DataType().name,
              Quorvel::PersistentData::Converters::TypeOf<Quorvel::Tutorial::TutorialProgress>().name);
    EXPECT_EQ(tutorial.Read().PassedSteps, std::vector{TutorialStepId::Defend1});

    tutorial.WriteImmediate(progress);
    tutorial.ResetTutorial();
    EXPECT_TRUE(tutorial.Read().PassedSteps.empty());
    // Write, WriteImmediate and ResetTutorial have all run by now, yet the list holds one entry.
    EXPECT_EQ(updates, std::vector<std::string>{"TutorialProgress"}) << "only Write announces an update";
    EXPECT_EQ(removals, 1);

    // The id from AddDataUpdated is the handle for unsubscribing. If the callback were still
    // attached, the next Write would raise the count to 2.
    tutorial.RemoveDataUpdated(id);
    tutorial.Write(progress);
    EXPECT_EQ(updates.size(), 1u);
}

}  // namespace
