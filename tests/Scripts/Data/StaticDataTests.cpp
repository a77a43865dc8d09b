#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "CapturingLog.h"
#include "Data/DataAssetsLoader.h"
#include "Data/DataRepositoryInstaller.h"
#include "Data/MailUnlockables.h"
#include "Data/StaticData.h"
#include "di/Container.h"

namespace {

using namespace Quorvel::Data;
using Quorvel::Rockets::WeaponType;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

TEST(StaticDataTest, WithoutDocumentsEveryValueIsZeroAndLogsTwice) {
    Quorvel::Testing::CapturingLog log;
    auto repository = DataRepositoryInstaller({}).Initialize();
    StaticData data(*repository);
    EXPECT_EQ(data.DeconstructionTime(), 0.0f);
    EXPECT_EQ(data.MaxSiloCapacity(), 0);
    EXPECT_EQ(data.CommonSenseMinNations(), 0.0f);
    auto messages = log.Messages();
    ASSERT_EQ(messages.size(), 40u);
    EXPECT_EQ(messages[0],
              "There's no value present for index: System:  construction, ID:  construction, Field: deconstruction "
              "time!");
    EXPECT_EQ(messages[1], "Data doesn't contain a number. Record State: ");
    EXPECT_EQ(messages[5], "Data doesn't contain an integer. Record State: ");
    EXPECT_EQ(messages[38],
              "There's no value present for index: System:  bots, ID:  bots, Field: common sense min nations!");
}

TEST(StaticDataTest, ReadsItsValuesFromTheTables) {
    Quorvel::Testing::CapturingLog log;
    auto repository = DataRepositoryInstaller({TextAsset{"globals",
                                                         "> Nations\nMax Silo Capacity,6\n"
                                                         "Capital Hitpoints Multiplier,2.5\n"
                                                         "> Bots\nActions Per Minute,4\n"}})
                          .Initialize();
    StaticData data(*repository);
    EXPECT_EQ(data.MaxSiloCapacity(), 6);
    EXPECT_EQ(data.CapitalHealthMultiplier(), 2.5f);
    EXPECT_EQ(data.BotsAPM(), 4);
    EXPECT_EQ(log.Messages().size(), 34u);
}

TEST(DataRepositoryInstallerTest, AFailedDocumentIsLoggedAndTheNextOneParsed) {
    Quorvel::Testing::CapturingLog log;
    auto repository = DataRepositoryInstaller({TextAsset{"Rockets", "Id,A\nX,1\nY"}, TextAsset{"Rockets", "Id,A\nZ,2"},
                                               TextAsset{"Other", "Id,A\nW,3"}})
                          .Initialize();
    EXPECT_THAT(repository->Read("Rockets", "X", "A").Values(), ElementsAre("1"));
    EXPECT_THAT(repository->Read("Other", "W", "A").Values(), ElementsAre("3"));
    auto errors = log.Messages();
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
    EXPECT_THAT(unlockables.SuperweaponsNames(), ElementsAre(WeaponType::Tsar, WeaponType::IronDome));
    EXPECT_THAT(log.Messages(), ElementsAre("Failed to parse unlockable superweapon: tsar"));
    EXPECT_TRUE(unlockables.IsSuperpowerUnlockableByMail("China"));
    EXPECT_FALSE(unlockables.IsSuperpowerUnlockableByMail("china"));
}

TEST(DataAssetsLoaderTest, ReadsCsvFilesInNameOrder) {
    Quorvel::Testing::CapturingLog log;
    auto folder = std::filesystem::temp_directory_path() / ("quorvel-data-" + std::to_string(::getpid()));
    std::filesystem::create_directories(folder / "nested.csv");
    std::ofstream(folder / "b.csv") << "Id,A\nX,1\n";
    std::ofstream(folder / "a.csv") << "> T\nV,2\n";
    std::ofstream(folder / "notes.txt") << "ignored";
    auto assets = DataAssetsLoader::Load(folder);
    ASSERT_EQ(assets.size(), 2u);
    EXPECT_EQ(assets[0].Name, "a");
    EXPECT_EQ(assets[1].Name, "b");
    EXPECT_EQ(assets[1].Text, "Id,A\nX,1\n");
    EXPECT_THAT(log.Messages(), IsEmpty());
    std::filesystem::remove_all(folder);

    EXPECT_THAT(DataAssetsLoader::Load(folder), IsEmpty());
    EXPECT_EQ(log.Messages().size(), 1u);
}

}  // namespace

namespace {

TEST(DataRepositoryInstallerTest, BindsTheStoreAndParsesAtStart) {
    Quorvel::Testing::CapturingLog log;
    auto root = Quor::DI::Container::CreateRoot("Bootstrap");
    root->Install(DataRepositoryInstaller({TextAsset{"globals", "> Nations\nMax Silo Capacity,6\n"}}));
    EXPECT_FALSE(root->HasBinding<Quor::DataManagement::DataRepository>());
    root->Start();
    // StaticData was made eagerly: its reads of the missing tables are already logged.
    EXPECT_EQ(log.Messages().size(), 38u);
    EXPECT_EQ(root->Resolve<StaticData>()->MaxSiloCapacity(), 6);
    EXPECT_EQ(root->Resolve<Quor::DataManagement::IDataRepositoryReader>()->Read(" Nations", "Max Silo Capacity").GetInt(0),
              6);
}

}  // namespace
