/*
 * Tests the dealer that turns a blast into damage by counting the mesh points inside it. The
 * forecast gives pairs of country and point count, and dealing damage multiplies each count by the
 * damage per point and passes the result to the country controller. A recording controller stands
 * in for real countries, so the tests can compare both the amounts and the order of the calls.
 */
#include <gtest/gtest.h>

#include <memory>
#include <utility>
#include <vector>

#include "Countries/DamageSystem/PointMeshCountDamageDealer.h"
#include "Globe/DamageSystem/DamagePointMesh.h"

namespace {

using namespace Quorvel::Countries;
using namespace Quorvel::Countries::DamageSystem;
using Quor::QuorUtilities::Science::Coordinates::Spherical;

// Records the damage the dealer hands out.
class RecordingCountries final : public ICountryController {
public:
    std::shared_ptr<ICountry> GetCountry(int) override { return nullptr; }
    // Appends without summing, so a country damaged twice would show up as two entries.
    void DealDamage(int id, float damage) override { calls.emplace_back(id, damage); }
    std::shared_ptr<ICountry> PrepareForNation(int, bool, int) override { return nullptr; }
    void StunCountry(int, float) override {}
    void BlockPermanently(int) override {}
    std::vector<std::pair<int, float>> calls;
};

// Country 5 owns ten points down one meridian from the north pole, 0.1 rad apart; country 9
// owns two on the opposite meridian, its first listed after country 5's first.
std::shared_ptr<DamagePointMesh> Meridians() {
    auto mesh = std::make_shared<DamagePointMesh>();
    mesh->Add(Spherical(10.0f, 0.1f, 0.0f), 5);
    mesh->Add(Spherical(10.0f, 0.05f, 3.14159f), 9);
    for (int i = 2; i <= 10; ++i) {
        mesh->Add(Spherical(10.0f, 0.1f * static_cast<float>(i), 0.0f), 5);
    }
    mesh->Add(Spherical(10.0f, 0.15f, 3.14159f), 9);
    return mesh;
}

TEST(PointMeshCountDamageDealer, DamagePerPointInsideTheBlastInMeshOrder) {
    auto countries = std::make_shared<RecordingCountries>();
    PointMeshCountDamageDealer dealer(Meridians(), countries);
    const glm::vec3 pole(0.0f, 10.0f, 0.0f);

    // The radius is an angle. Country 5 has its points at 0.1, 0.2, 0.3 and 0.4 inside 0.45,
    // country 9 both of its own at 0.05 and 0.15. Country 5 comes first because its point is first
    // in the mesh, although a point of country 9 lies nearer to the pole.
    const DamageDistribution forecast = dealer.ForecastDamageDistribution(pole, 0.45f);
    EXPECT_EQ(forecast, (DamageDistribution{{5, 4}, {9, 2}}));

    dealer.DealDamageInArea(pole, 0.45f, 2.0f);
    // One call for each country, with 4 * 2 = 8 and 2 * 2 = 4.
    EXPECT_EQ(countries->calls, (std::vector<std::pair<int, float>>{{5, 8.0f}, {9, 4.0f}}));
}

TEST(PointMeshCountDamageDealer, ABlastWithoutPointsDamagesNobody) {
    auto countries = std::make_shared<RecordingCountries>();
    PointMeshCountDamageDealer dealer(Meridians(), countries);
    // The points end 1 rad from the pole and the equator is about 1.57 rad away, so a blast of
    // 0.01 rad reaches none.
    const glm::vec3 equator(10.0f, 0.0f, 0.0f);
    EXPECT_TRUE(dealer.ForecastDamageDistribution(equator, 0.01f).empty());
    dealer.DealDamageInArea(equator, 0.01f, 100.0f);
    EXPECT_TRUE(countries->calls.empty());
}

TEST(PointMeshCountDamageDealer, AStoredForecastIsDistributedAsIs) {
    auto countries = std::make_shared<RecordingCountries>();
    PointMeshCountDamageDealer dealer(Meridians(), countries);
    // Order and counts differ from what the mesh would give, so the calls show that the stored
    // forecast is used without counting again.
    dealer.DistributeDamage(0.5f, DamageDistribution{{9, 3}, {5, 1}});
    EXPECT_EQ(countries->calls, (std::vector<std::pair<int, float>>{{9, 1.5f}, {5, 0.5f}}));
}

}  // namespace
