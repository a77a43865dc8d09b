/*
 * Checks how table text turns into typed game values: CSV assets are parsed into a repository, and
 * StaticData and MailUnlockables read their values from it. Logging counts as behaviour here, so a
 * CapturingLog is created at the start of each test, before any code that may log. The installer
 * runs both alone, through Initialize, and inside a DI container, where the work waits for Start.
 * The loader test uses real files in a temporary folder.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "CapturingLog.h"
#include "Data/DataAssetsLoader.h"
#include "Data/DataRepositoryInstaller.h"
#include "Data/MailUnlockables.h"
#include "Data/StaticData.h"
#include "TemporaryFolder.h"
#include "di/Container.h"

namespace {

using namespace Quorvel::Data;
using Quorvel::Rockets::WeaponType;
using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;
using ::testing::StartsWith;

// The messages logged for a value read from the tables: its missing index and then the failed
// conversion, or nothing when the value was there.
std::vector<std::string> MessagesAbout(const std::vector<std::string>& messages, const std::string& field) {
    std::vector<std::string> about;
    for (std::size_t i = 0; i < messages.size(); ++i) {
        // The exclamation mark closes the field name in the message, so a search for "max silo"
        // would not pick up "Field: max silo capacity!".
        if (messages[i].find("Field: " + field + "!") != std::string::npos) {
            about.push_back(messages[i]);
            // The message that follows is taken without looking at its text; the bound check
            // covers a missing index that is the last thing logged.
            if (i + 1 < messages.size()) {
                about.push_back(messages[i + 1]);
            }
        }
    }
    return about;
}

TEST(StaticDataTest, WithoutDocumentsEveryValueIsZeroAndEachMissingValueLogsTwice) {
    Quorvel::Testing::CapturingLog log;
    auto repository = DataRepositoryInstaller({}).Initialize();
    StaticData data(*repository);
    EXPECT_EQ(data.DeconstructionTime(), 0.0f);
    EXPECT_EQ(data.MaxSiloCapacity(), 0);
    EXPECT_EQ(data.CommonSenseMinNations(), 0.0f);
    const auto messages = log.Messages();
    // Every missing index is followed by the conversion that failed on it.
    ASSERT_FALSE(messages.empty());
    // An even count lets the loop read messages[i + 1] without running past the end, so the test
    // has to stop here if it is odd.
    ASSERT_EQ(messages.size() % 2, 0u);
    for (std::size_t i = 0; i < messages.size(); i += 2) {
        EXPECT_THAT(messages[i], StartsWith("There's no value present for index: ")) << i;
        EXPECT_THAT(messages[i + 1], StartsWith("Data doesn't contain a")) << i;
    }
    // The two spaces after "System:" are not a typing slip: a section header such as "> Nations"
    // keeps the blank after its sign as part of the section name.
    EXPECT_EQ(
        messages.front(),
        "There's no value present for index: System:  construction, ID:  construction, Field: deconstruction "
        "time!");
    EXPECT_EQ(messages.back(), "Data doesn't contain a number. Record State: ");
    EXPECT_THAT(
        MessagesAbout(messages, "common sense min nations"),
        ElementsAre("There's no value present for index: System:  bots, ID:  bots, Field: common sense min "
                    "nations!",
                    "Data doesn't contain a number. Record State: "));
    // A whole number is read as one.
    EXPECT_THAT(MessagesAbout(messages, "max silo capacity"),
                ElementsAre(HasSubstr("Field: max silo capacity!"),
                            "Data doesn't contain an integer. Record State: "));
}

TEST(StaticDataTest, ReadsItsValuesFromTheTables) {
    Quorvel::Testing::CapturingLog log;
    // A line starting with ">" opens a section whose rows are a key and its values, with no header
    // row, unlike the "Id,A" tables used by the installer test below.
    auto repository = DataRepositoryInstaller({TextAsset{"globals",
                                                         "> Nations\nMax Silo Capacity,6\n"
                                                         "Capital Hitpoints Multiplier,2.5\n"
                                                         "> Bots\nActions Per Minute,4\n"}})
                          .Initialize();
    StaticData data(*repository);
    EXPECT_EQ(data.MaxSiloCapacity(), 6);
    EXPECT_EQ(data.CapitalHealthMultiplier(), 2.5f);
    EXPECT_EQ(data.BotsAPM(), 4);
    // The values given are read without a word; those left out are still reported.
    const auto messages = log.Messages();
    // The names are in lower case because the log prints them that way. Spelled as in the table
    // they would match no message, and the check would pass without testing anything.
    for (const char* given : {"max silo capacity", "capital hitpoints multiplier", "actions per minute"}) {
        EXPECT_THAT(MessagesAbout(messages, given), IsEmpty()) << given;
    }
    // DeconstructionTime() is not called in this test, so both messages come from constructing
    // StaticData, which reads its tables up front.
    EXPECT_THAT(MessagesAbout(messages, "deconstruction time"), ::testing::SizeIs(2));
}

TEST(DataRepositoryInstallerTest, AFailedDocumentIsLoggedAndTheNextOneParsed) {
    Quorvel::Testing::CapturingLog log;
    // The first asset fails at its last row, where "Y" has one cell against the two of the header.
    // The second fails because the name Rockets is already taken, even though the first did not
    // parse to its end.
    auto repository =
        DataRepositoryInstaller({TextAsset{"Rockets", "Id,A\nX,1\nY"}, TextAsset{"Rockets", "Id,A\nZ,2"},
                                 TextAsset{"Other", "Id,A\nW,3"}})
            .Initialize();
    // Row X stands before the bad row and stays readable after the failure.
    EXPECT_THAT(repository->Read("Rockets", "X", "A").Values(), ElementsAre("1"));
    EXPECT_THAT(repository->Read("Other", "W", "A").Values(), ElementsAre("3"));
    auto errors = log.Messages();
    // Two failures give two messages each, with the installer's own summary second, hence indexes
    // 1 and 3 below. The size is asserted first because those indexes depend on it.
    ASSERT_EQ(errors.size(), 4u);
    EXPECT_EQ(errors[1], "DataRepositoryInstaller encountered an error when parsing Rockets: WrongFormat");
    EXPECT_EQ(errors[3], "DataRepositoryInstaller encountered an error when parsing Rockets: Duplicate");
}

TEST(MailUnlockablesTest, ReadsNamesAndSkipsUnknownSuperweapons) {
    Quorvel::Testing::CapturingLog log;
    auto repository = DataRepositoryInstaller({TextAsset{"values",
                                                         ">InitialValues\nMailSuperpowers,Russia,China\n"
                                                         "MailSuperweapons,Tsar,tsar,IronDome\n"}})
                          .Initialize();
    MailUnlockables unlockables(*repository);
    EXPECT_THAT(unlockables.SuperpowerNames(), ElementsAre("Russia", "China"));
    // Weapon names are matched with their case, so "tsar" is logged and dropped, while Tsar and
    // IronDome keep their table order.
    EXPECT_THAT(unlockables.SuperweaponsNames(), ElementsAre(WeaponType::Tsar, WeaponType::IronDome));
    EXPECT_THAT(log.Messages(), ElementsAre("Failed to parse unlockable superweapon: tsar"));
    EXPECT_TRUE(unlockables.IsSuperpowerUnlockableByMail("China"));
    EXPECT_FALSE(unlockables.IsSuperpowerUnlockableByMail("china"));
}

TEST(DataAssetsLoaderTest, ReadsCsvFilesInNameOrder) {
    Quorvel::Testing::CapturingLog log;
    // Declared outside the inner block so that the path outlives the folder it names.
    std::filesystem::path gone;
    {
        Quorvel::Testing::TemporaryFolder folder;
        // A directory with a .csv name must not be taken for a table; it would make a third asset.
        std::filesystem::create_directories(folder / "nested.csv");
        // b is written before a, so the order checked below cannot simply be the order of
        // creation. Each stream is a temporary that closes at the end of its statement, so the
        // text is on disk before Load runs.
        std::ofstream(folder / "b.csv") << "Id,A\nX,1\n";
        std::ofstream(folder / "a.csv") << "> T\nV,2\n";
        std::ofstream(folder / "notes.txt") << "ignored";
        auto assets = DataAssetsLoader::Load(folder.Path());
        ASSERT_EQ(assets.size(), 2u);
        EXPECT_EQ(assets[0].Name, "a");
        EXPECT_EQ(assets[1].Name, "b");
        EXPECT_EQ(assets[1].Text, "Id,A\nX,1\n");
        EXPECT_THAT(log.Messages(), IsEmpty());
        gone = folder.Path();
    }

    // A folder that is not there gives nothing and says which folder it was.
    EXPECT_THAT(DataAssetsLoader::Load(gone), IsEmpty());
    EXPECT_THAT(log.Messages(), ElementsAre(HasSubstr(gone.string())));
}

}  // namespace

namespace {

TEST(DataRepositoryInstallerTest, BindsTheStoreAndParsesAtStart) {
    Quorvel::Testing::CapturingLog log;
    auto root = Quor::DI::Container::CreateRoot("Bootstrap");
    root->Install(DataRepositoryInstaller({TextAsset{"globals", "> Nations\nMax Silo Capacity,6\n"}}));
    EXPECT_FALSE(root->HasBinding<Quor::DataManagement::DataRepository>());
    // An empty log shows that Install has not built StaticData yet, since building it reports the
    // values missing from the tables.
    EXPECT_THAT(log.Messages(), IsEmpty());
    root->Start();
    // StaticData was made eagerly: its reads of the missing tables are already logged, and the
    // value that was given is not among them.
    EXPECT_THAT(MessagesAbout(log.Messages(), "deconstruction time"), ::testing::SizeIs(2));
    EXPECT_THAT(MessagesAbout(log.Messages(), "max silo capacity"), IsEmpty());
    EXPECT_EQ(root->Resolve<StaticData>()->MaxSiloCapacity(), 6);
    // GetInt(0) takes the first cell after the row's key, here the 6.
    EXPECT_EQ(root->Resolve<Quor::DataManagement::IDataRepositoryReader>()
                  ->Read(" Nations", "Max Silo Capacity")
                  .GetInt(0),
              6);
}

}  // namespace
