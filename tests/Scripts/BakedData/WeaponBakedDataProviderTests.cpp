/*
 * Checks how spawn points travel from JSON assets to the code that asks for them by weapon. The
 * loader turns text or a folder into per-weapon assets, the provider indexes those and answers
 * GetData, and the installer puts the same provider into a container. The provider tests build
 * their assets in memory, while one loader test reads the real asset folder and passes the result
 * through a provider. A capturing log stands beside the quiet paths, so an unexpected message
 * fails them as surely as a wrong point.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <stdexcept>

#include <filesystem>

#include "BakedData/WeaponBakedDataInstaller.h"
#include "BakedData/WeaponBakedDataLoader.h"
#include "BakedData/WeaponBakedDataProvider.h"
#include "CapturingLog.h"
#include "TestAssets.h"
#include "di/Container.h"

namespace {

using namespace Quorvel::BakedData;
using Quorvel::Rockets::WeaponType;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

// Only x varies, which lets a test recognise a point by one number. glm::quat takes w first, so
// (1, 0, 0, 0) is the identity rotation.
WeaponData Points(std::initializer_list<float> xs) {
    std::vector<SpawnPoint> points;
    for (float x : xs) {
        points.emplace_back(glm::vec3(x, 0, 0), glm::quat(1, 0, 0, 0), 1.0f);
    }
    return WeaponData(points);
}

TEST(WeaponBakedDataProviderTest, GivesEachTypeItsPointsInAuthoredOrder) {
    Quorvel::Testing::CapturingLog log;
    // The x values are deliberately unsorted: an ascending sort would put 1 at index 0 and 3 at
    // index 2, and both checks below would fail.
    WeaponBakedDataProvider provider({WeaponBakedData(WeaponType::Trident, Points({3, 1, 2})),
                                      WeaponBakedData(WeaponType::SemeyLauncher, Points({7}))});
    auto trident = provider.GetData(WeaponType::Trident);
    // ASSERT rather than EXPECT, because indexing a shorter vector afterwards would be undefined
    // behaviour.
    ASSERT_EQ(trident.SpawnPoints().size(), 3u);
    EXPECT_EQ(trident.SpawnPoints()[0].Point().x, 3.0f);
    EXPECT_EQ(trident.SpawnPoints()[2].Point().x, 2.0f);
    EXPECT_EQ(provider.GetData(WeaponType::SemeyLauncher).SpawnPoints()[0].Point().x, 7.0f);
    EXPECT_THAT(log.Messages(), IsEmpty());
}

// An absent weapon is an ordinary answer, not an exception: the caller gets an empty point list
// plus a warning. ElementsAre demands exactly two messages for two calls, so warning just once per
// type would break this test.
TEST(WeaponBakedDataProviderTest, MissingTypeWarnsOnEveryCallAndGivesNoPoints) {
    Quorvel::Testing::CapturingLog log;
    WeaponBakedDataProvider provider({WeaponBakedData(WeaponType::Trident, Points({1}))});
    EXPECT_THAT(provider.GetData(WeaponType::Infiltrators).SpawnPoints(), IsEmpty());
    EXPECT_THAT(provider.GetData(WeaponType::Infiltrators).SpawnPoints(), IsEmpty());
    EXPECT_THAT(log.Messages(Quorvel::Utilities::Logging::LogSeverity::Warning),
                ElementsAre("Baked data for WeaponType: Infiltrators was not found!",
                            "Baked data for WeaponType: Infiltrators was not found!"));
}

TEST(WeaponBakedDataProviderTest, TwoAssetsOfOneTypeFail) {
    // Construction alone has to throw, since no GetData call follows. The points differ (1 and 2),
    // so neither asset could silently stand in for the other.
    EXPECT_THROW(WeaponBakedDataProvider({WeaponBakedData(WeaponType::Trident, Points({1})),
                                          WeaponBakedData(WeaponType::Trident, Points({2}))}),
                 std::invalid_argument);
}

}  // namespace

namespace {

TEST(WeaponBakedDataInstallerTest, ProviderReceivesEveryBoundAsset) {
    auto root = Quor::DI::Container::CreateRoot("Scene");
    root->Install(WeaponBakedDataInstaller({WeaponBakedData(WeaponType::Trident, Points({1, 2})),
                                            WeaponBakedData(WeaponType::Infiltrators, Points({3}))}));
    // Assets are bound by Install, then the container starts, and only then is anything resolved.
    root->Start();
    auto provider = root->Resolve<IWeaponBakedDataProvider>();
    // The interface and the concrete type must lead to one shared instance, not to two providers
    // each holding the assets.
    EXPECT_EQ(provider, root->Resolve<WeaponBakedDataProvider>());
    EXPECT_EQ(provider->GetData(WeaponType::Trident).SpawnPoints().size(), 2u);
    EXPECT_EQ(provider->GetData(WeaponType::Infiltrators).SpawnPoints()[0].Point().x, 3.0f);
}

}  // namespace

namespace {

TEST(WeaponBakedDataLoaderTest, ReadsTheShippedAssets) {
    Quorvel::Testing::CapturingLog log;
    auto assets = WeaponBakedDataLoader::Load(Quorvel::Testing::AssetsFolder() / "Data" / "BakedData");
    // Checked once right after loading and again at the end, which tells a complaint of the loader
    // from a missing-weapon warning raised by the three lookups.
    EXPECT_THAT(log.Messages(), IsEmpty());
    WeaponBakedDataProvider provider(assets);
    // The Trident needs one site per missile: three strikes and two decoys.
    EXPECT_GE(provider.GetData(WeaponType::Trident).SpawnPoints().size(), 5u);
    EXPECT_FALSE(provider.GetData(WeaponType::Infiltrators).SpawnPoints().empty());
    EXPECT_FALSE(provider.GetData(WeaponType::SemeyLauncher).SpawnPoints().empty());
    EXPECT_THAT(log.Messages(), IsEmpty());
}

TEST(WeaponBakedDataLoaderTest, ParsesOrRejectsOneAsset) {
    // Orientation is stored as x, y, z, w, unlike the w-first glm constructor: the third number is
    // checked as z and the fourth as w. 0.7071068 in both is a quarter turn about z.
    auto asset = WeaponBakedDataLoader::Parse(
        R"({"weapon": "Trident", "spawnPoints": [{"point": [1, 2, 3], "orientation": [0, 0, 0.7071068, 0.7071068],
            "scale": 2}, {"point": [4, 5, 6], "orientation": [0, 0, 0, 1], "scale": 1}]})");
    EXPECT_EQ(asset.Weapon(), WeaponType::Trident);
    ASSERT_EQ(asset.Data().SpawnPoints().size(), 2u);
    const auto& first = asset.Data().SpawnPoints()[0];
    EXPECT_EQ(first.Point(), glm::vec3(1, 2, 3));
    EXPECT_FLOAT_EQ(first.Orientation().z, 0.7071068f);
    EXPECT_FLOAT_EQ(first.Orientation().w, 0.7071068f);
    EXPECT_EQ(first.Scale(), 2.0f);
    EXPECT_EQ(asset.Data().SpawnPoints()[1].Point(), glm::vec3(4, 5, 6));

    // In order: empty text, a root that is not an object, a lower-case weapon name, no
    // spawnPoints, a point with two numbers, no scale, and a string among the coordinates. Each
    // has to end in invalid_argument rather than in a default value or a JSON library's own
    // exception type.
    for (
        const char* bad :
        {"", "[]", R"({"weapon": "trident", "spawnPoints": []})", R"({"weapon": "Trident"})",
         R"({"weapon": "Trident", "spawnPoints": [{"point": [1, 2], "orientation": [0, 0, 0, 1], "scale": 1}]})",
         R"({"weapon": "Trident", "spawnPoints": [{"point": [1, 2, 3], "orientation": [0, 0, 0, 1]}]})",
         R"({"weapon": "Trident", "spawnPoints": [{"point": [1, "a", 3], "orientation": [0, 0, 0, 1], "scale": 1}]})"}) {
        EXPECT_THROW(WeaponBakedDataLoader::Parse(bad), std::invalid_argument) << bad;
    }
}

}  // namespace
