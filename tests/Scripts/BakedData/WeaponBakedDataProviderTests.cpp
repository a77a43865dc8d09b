#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <stdexcept>

#include "BakedData/WeaponBakedDataInstaller.h"
#include "BakedData/WeaponBakedDataProvider.h"
#include "di/Container.h"
#include "CapturingLog.h"

namespace {

using namespace Quorvel::BakedData;
using Quorvel::Rockets::WeaponType;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

WeaponData Points(std::initializer_list<float> xs) {
    std::vector<SpawnPoint> points;
    for (float x : xs) {
        points.emplace_back(glm::vec3(x, 0, 0), glm::quat(1, 0, 0, 0), 1.0f);
    }
    return WeaponData(points);
}

TEST(WeaponBakedDataProviderTest, GivesEachTypeItsPointsInAuthoredOrder) {
    Quorvel::Testing::CapturingLog log;
    WeaponBakedDataProvider provider({WeaponBakedData(WeaponType::Trident, Points({3, 1, 2})),
                                      WeaponBakedData(WeaponType::SemeyLauncher, Points({7}))});
    auto trident = provider.GetData(WeaponType::Trident);
    ASSERT_EQ(trident.SpawnPoints().size(), 3u);
    EXPECT_EQ(trident.SpawnPoints()[0].Point().x, 3.0f);
    EXPECT_EQ(trident.SpawnPoints()[2].Point().x, 2.0f);
    EXPECT_EQ(provider.GetData(WeaponType::SemeyLauncher).SpawnPoints()[0].Point().x, 7.0f);
    EXPECT_THAT(log.Messages(), IsEmpty());
}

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
    root->Start();
    auto provider = root->Resolve<IWeaponBakedDataProvider>();
    EXPECT_EQ(provider, root->Resolve<WeaponBakedDataProvider>());
    EXPECT_EQ(provider->GetData(WeaponType::Trident).SpawnPoints().size(), 2u);
    EXPECT_EQ(provider->GetData(WeaponType::Infiltrators).SpawnPoints()[0].Point().x, 3.0f);
}

}  // namespace
