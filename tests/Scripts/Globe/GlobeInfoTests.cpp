/*
 * Checks the globe model built from a fixture of eight tiles, one per octant of a sphere: its
 * angles, neighbours, tile poses, shape factors and regions. Most tests share one asset and build
 * their own globe from it. Out-of-range ids get special attention, because some calls answer them
 * with a plain result and others throw.
 */
#include <cmath>
#include <memory>
#include <stdexcept>

#include <gtest/gtest.h>
#include <glm/geometric.hpp>

#include "CapturingLog.h"
#include "FixtureGlobe.h"
#include "Globe/CountryInfo.h"
#include "Globe/GlobeInfo.h"
#include "Globe/GlobeRegionProvider.h"

namespace {

using namespace Quorvel::Globe;
using Quorvel::Testing::FixtureGlobe;

class GlobeInfoTest : public ::testing::Test {
protected:
    // Runs once before the first test of the suite, so the asset is built a single time.
    static void SetUpTestSuite() { asset_ = std::make_unique<WorldAsset>(FixtureGlobe::Create()); }
    static void TearDownTestSuite() { asset_.reset(); }
    static std::unique_ptr<WorldAsset> asset_;
    // Initialised anew for each test, since the framework makes a fixture object per test. It
    // dereferences asset_, so the suite setup must have run first.
    std::shared_ptr<GlobeInfo> globe_ = asset_->CreateGlobeInfo();
};
std::unique_ptr<WorldAsset> GlobeInfoTest::asset_;

TEST_F(GlobeInfoTest, RadiusIsTileZeroDistanceFromTheGlobe) {
    EXPECT_NEAR(globe_->Radius(), FixtureGlobe::Radius, 1e-5f);
}

TEST_F(GlobeInfoTest, AngleBetweenPoints) {
    struct Case {
        glm::vec3 a, b;
        float expected;
    };
    // Lengths do not matter: (0, 5, 0) and (0, -3, 0) are 180 degrees apart. A zero vector has no
    // direction and gives 0. In the last case the second point is twice the first, where rounding
    // can lift the cosine just above 1 and turn an arc cosine into NaN.
    for (const auto& c :
         {Case{{1, 2, 3}, {1, 2, 3}, 0}, Case{{0, 5, 0}, {0, -3, 0}, 180}, Case{{0, 0, 0}, {1, 0, 0}, 0},
          Case{{4, 0, 0}, {0, 0, 0}, 0}, Case{{5, 0, 0}, {0, 0, 2}, 90},
          Case{{0.3f, 0.5f, 0.81f}, {0.6f, 1.0f, 1.62f}, 0}}) {
        const float angle = globe_->GetAngleBetweenPoints(c.a, c.b);
        EXPECT_FALSE(std::isnan(angle));
        EXPECT_NEAR(angle, c.expected, 1e-3f);
    }
    // Measured from the globe's centre.
    GlobeInfo moved(asset_->CreateGlobeInfo()->Tiles(),
                    Quor::QuorUtilities::Structures::Graph::UndirectedAdjacencyListGraph(8), {10, 0, 0});
    // From the centre (10, 0, 0) the points lie at +1 and -1 on the x axis, hence 180. Measured
    // from the origin they would share a direction and give 0.
    EXPECT_NEAR(moved.GetAngleBetweenPoints({11, 0, 0}, {9, 0, 0}), 180, 1e-3f);
}

TEST_F(GlobeInfoTest, NeighboursAreSymmetricAndIndexOfFindsOnlyTiles) {
    for (int a = 0; a < FixtureGlobe::TileCount; ++a) {
        EXPECT_EQ(globe_->Graph().Adjacent(a).size(), 3u);
        for (int b = 0; b < FixtureGlobe::TileCount; ++b) {
            EXPECT_EQ(globe_->AreNeighbours(a, b), globe_->AreNeighbours(b, a));
        }
        EXPECT_EQ(globe_->IndexOf(*globe_->Tiles()[static_cast<std::size_t>(a)]), a);
    }
    EXPECT_TRUE(globe_->AreNeighbours(0, 4));
    EXPECT_FALSE(globe_->AreNeighbours(0, 3));
    EXPECT_FALSE(globe_->AreNeighbours(0, 0));
    EXPECT_FALSE(globe_->AreNeighbours(0, FixtureGlobe::TileCount)) << "no such tile";
    EXPECT_FALSE(globe_->AreNeighbours(0, -1));
    // The arguments are not treated alike: an unknown second tile is just no neighbour, while an
    // unknown first tile throws.
    EXPECT_THROW((void)globe_->AreNeighbours(FixtureGlobe::TileCount, 0), std::out_of_range);
    // Made from the asset's entry 0, yet not found, so coming from the same data is not enough for
    // a match.
    const CountryInfo stranger(asset_->Tiles[0]);
    EXPECT_EQ(globe_->IndexOf(stranger), -1);
    EXPECT_THROW((void)globe_->Tile(8), std::out_of_range);
}

TEST_F(GlobeInfoTest, TilesLieOnTheSphereFacingOutward) {
    for (const auto& tile : globe_->Tiles()) {
        const auto& pose = tile->Transform();
        const glm::vec3 outward = glm::normalize(pose.LocalPosition);
        // Local -X faces away from the centre.
        EXPECT_NEAR(glm::dot(pose.LocalRotation * glm::vec3(-1, 0, 0), outward), 1.0f, 1e-5f);
        for (const auto& v : tile->TileMesh().Vertices) {
            EXPECT_NEAR(glm::length(TileFrame::ToWorld(pose, v)), FixtureGlobe::Radius, 1e-4f);
        }
        EXPECT_GT(tile->ChileFactor(), 0.0f);
        // By the rule in the table test below, a factor under 0.2 means the longer side is less
        // than 1.25 times the shorter.
        EXPECT_LT(tile->ChileFactor(), 0.2f);
    }
}

TEST_F(GlobeInfoTest, ConstructionRejectsInconsistentTiles) {
    auto tiles = globe_->Tiles();
    EXPECT_THROW(GlobeInfo(tiles, Quor::QuorUtilities::Structures::Graph::UndirectedAdjacencyListGraph(7)),
                 std::invalid_argument);
    // Tile and graph counts agree at eight this time, so the repeated tile alone causes the
    // refusal.
    tiles[3] = tiles[2];
    EXPECT_THROW(GlobeInfo(tiles, Quor::QuorUtilities::Structures::Graph::UndirectedAdjacencyListGraph(8)),
                 std::invalid_argument);
}

Quorvel::Procedural::MeshData Footprint(float width, float height) {
    Quorvel::Procedural::MeshData mesh;
    // Width runs along y and height along z. The small x offset on one corner must not affect the
    // factor.
    mesh.Vertices = {{0, 0, 0}, {0.01f, width, 0}, {0, width, height}, {0, 0, height}};
    mesh.Triangles = {0, 1, 2, 0, 2, 3};
    return mesh;
}

TEST(CountryInfo, ChileFactorTable) {
    struct Case {
        float w, h, expected;
    };
    // The expected values follow 1 - shorter / longer: 4 by 1 gives 1 - 1/4 = 0.75, and swapping
    // the sides changes nothing. An empty footprint gives 0 where the division would be 0 / 0.
    for (const auto& c :
         {Case{2, 2, 0}, Case{4, 1, 0.75f}, Case{1, 4, 0.75f}, Case{3, 2, 1.0f / 3}, Case{0, 0, 0}}) {
        EXPECT_NEAR(CountryInfo::ComputeChileFactor(Footprint(c.w, c.h)), c.expected, 1e-6f)
            << c.w << "x" << c.h;
    }
}

TEST_F(GlobeInfoTest, RegionProviderGroupsInGraphIdOrder) {
    Quorvel::Testing::CapturingLog log;
    GlobeRegionProvider provider(globe_);
    provider.Initialize();
    EXPECT_EQ(provider.GetCountriesOfRegion(GlobeRegion::Europe), (std::vector<int>{0, 4}));
    EXPECT_EQ(provider.GetCountriesOfRegion(GlobeRegion::Asia), (std::vector<int>{2, 7}));
    EXPECT_EQ(provider.GetRegionByCountryId(5), GlobeRegion::Africa);
    // Must come before the Oceania query, which returns an empty list and also logs a message.
    EXPECT_TRUE(log.Messages().empty());
    EXPECT_TRUE(provider.GetCountriesOfRegion(GlobeRegion::Oceania).empty());
    EXPECT_TRUE(log.Contains("No country has Oceania! Check if it's assigned on the globe prefab"));
    EXPECT_THROW((void)provider.GetRegionByCountryId(8), std::out_of_range);
}

TEST(GlobeRegion, NamesRoundTrip) {
    namespace EnumUtils = Quor::QuorUtilities::DataUtilities::EnumUtils;
    // The names cover 0 to 7. Beyond them the two directions differ: parsing an unknown name
    // returns no value, while naming the unknown value 8 throws.
    for (int i = 0; i < 8; ++i) {
        const auto region = static_cast<GlobeRegion>(i);
        EXPECT_EQ(EnumUtils::TryParse<GlobeRegion>(EnumUtils::NameOf(region)), region);
    }
    EXPECT_FALSE(EnumUtils::TryParse<GlobeRegion>("Atlantis").has_value());
    EXPECT_THROW((void)EnumUtils::NameOf(static_cast<GlobeRegion>(8)), std::out_of_range);
}

}  // namespace
