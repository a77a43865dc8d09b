/*
 * Checks the shipped world.qvw asset against facts of the real world and against itself. The
 * fixture loads the asset once for the suite and creates a globe from it, and the tests share
 * both. A tile's index in the globe's list also serves as its graph node, its damage point country
 * id and the raycaster's tile index, and the tests compare these numberings directly. GraphIdOf
 * turns an ISO code into that index, so the geographic checks can be written with country codes.
 */
#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <set>
#include <string>

#include <gtest/gtest.h>
#include <glm/geometric.hpp>

#include "Globe/TileFrame.h"
#include "Globe/TileMeshRaycaster.h"
#include "Globe/WorldAssetFormat.h"
#include "Procedural/MeshBorder.h"
#include "TestAssets.h"

namespace {

using namespace Quorvel::Globe;

std::filesystem::path AssetPath() {
    return Quorvel::Testing::AssetsFolder() / "Globe" / "world.qvw";
}

class RealWorldAsset : public ::testing::Test {
protected:
    // Loading happens once, since the tests share the result. The fatal assertion returns before
    // an empty optional could be dereferenced.
    static void SetUpTestSuite() {
        auto loaded = WorldAssetFormat::Load(AssetPath());
        ASSERT_TRUE(loaded.has_value()) << AssetPath();
        asset_ = std::make_unique<WorldAsset>(std::move(*loaded));
        globe_ = asset_->CreateGlobeInfo();
    }
    // The statics are released here and not at program exit, the globe before the asset it was
    // created from.
    static void TearDownTestSuite() {
        globe_.reset();
        asset_.reset();
    }
    static std::unique_ptr<WorldAsset> asset_;
    static std::shared_ptr<GlobeInfo> globe_;
};
std::unique_ptr<WorldAsset> RealWorldAsset::asset_;
std::shared_ptr<GlobeInfo> RealWorldAsset::globe_;

TEST_F(RealWorldAsset, TilesGraphAndDamagePointsAgree) {
    const int tiles = static_cast<int>(globe_->Tiles().size());
    EXPECT_EQ(globe_->Graph().NodeCount(), tiles);
    const auto mesh = asset_->CreateDamagePointMesh();
    for (int i = 0; i < tiles; ++i) {
        // Looking a tile up by object must give back its list position, which is also its graph
        // node.
        EXPECT_EQ(globe_->IndexOf(*globe_->Tiles()[static_cast<std::size_t>(i)]), i);
        // The floor of Assets/Globe/README.md: the smallest country is more than one point.
        EXPECT_GE(mesh->GetCountryPointCount(i), 8) << globe_->Tile(i).Name();
        EXPECT_FALSE(globe_->Graph().Adjacent(i).empty()) << globe_->Tile(i).Name() << " has no neighbour";
        // Each link is checked the other way round, from j to i, so a link that holds in one
        // direction alone fails here, as does a tile linked to itself.
        for (const int j : globe_->Graph().Adjacent(i)) {
            EXPECT_TRUE(globe_->AreNeighbours(j, i)) << i << " " << j;
            EXPECT_NE(i, j);
        }
    }
    for (const auto& point : mesh->Points()) {
        EXPECT_GE(point.CountryId, 0);
        EXPECT_LT(point.CountryId, tiles);
    }
}

TEST_F(RealWorldAsset, TilesStandOnTheSphere) {
    const float radius = globe_->Radius();
    EXPECT_FLOAT_EQ(radius, asset_->Radius);
    std::set<std::string> isoCodes;
    for (const auto& tile : globe_->Tiles()) {
        // The second member of insert's result is false for a code already in the set, so a
        // duplicate ISO code fails at its second tile.
        EXPECT_TRUE(isoCodes.insert(tile->IsoCode()).second) << tile->IsoCode();
        EXPECT_NEAR(glm::length(tile->Transform().LocalPosition), radius, 1e-4f);
        ASSERT_FALSE(tile->TileMesh().Triangles.empty()) << tile->Name();
        // Vertices are stored in the tile's own frame, so ToWorld must bring them out to the
        // radius. The tolerance is ten times that of the tile's position, and the assertion is
        // fatal, so a bad mesh stops the test at its first bad vertex.
        for (const auto& v : tile->TileMesh().Vertices) {
            ASSERT_NEAR(glm::length(TileFrame::ToWorld(tile->Transform(), v)), radius, 1e-3f) << tile->Name();
        }
        EXPECT_FALSE(tile->BorderMesh().Vertices().empty()) << tile->Name();
        EXPECT_GE(tile->ChileFactor(), 0.0f);
        EXPECT_LT(tile->ChileFactor(), 1.0f);
    }
    // The superpowers' home countries are all on the globe.
    for (const char* iso : {"USA", "BRA", "FRA", "DEU", "GBR", "ESP", "ITA", "ZAF", "RUS", "ISR", "IRN",
                            "KAZ", "IND", "PAK", "CHN", "PRK", "AUS"}) {
        EXPECT_TRUE(isoCodes.contains(iso)) << iso;
    }
}

// Searches the tiles in order and returns the index of the first with this ISO code, or -1 if none
// has it. A caller that goes on to index with the result needs a code known to be present.
int GraphIdOf(const GlobeInfo& globe, const std::string& iso) {
    for (std::size_t i = 0; i < globe.Tiles().size(); ++i) {
        if (globe.Tiles()[i]->IsoCode() == iso) {
            return static_cast<int>(i);
        }
    }
    return -1;
}

TEST_F(RealWorldAsset, OutlineFixesAreInPlace) {
    // Overseas parts split off, merged outlines, and links across straits.
    struct Case {
        const char* a;
        const char* b;
        bool neighbours;
    };
    for (const auto& c : {Case{"GUF", "BRA", true}, Case{"GUF", "SUR", true}, Case{"FRA", "BRA", false},
                          Case{"ESP", "MAR", true}, Case{"GBR", "FRA", true}, Case{"UKR", "RUS", true},
                          Case{"IND", "PAK", true}, Case{"ZAF", "LSO", true}, Case{"AUS", "PNG", true},
                          Case{"USA", "CAN", true}, Case{"USA", "RUS", true}, Case{"ISR", "IRN", false},
                          // Land borders the coarse outlines get wrong: Lake Chad makes Niger touch
                          // Cameroon and keeps Nigeria from Chad; Nakhchivan and Gaza are too small.
                          Case{"NER", "CMR", false}, Case{"NGA", "TCD", true}, Case{"TUR", "AZE", true},
                          Case{"EGY", "PSE", true}}) {
        // AreNeighbours takes tile indices, so a missing country, -1, must stop the test before
        // the call.
        const int a = GraphIdOf(*globe_, c.a);
        const int b = GraphIdOf(*globe_, c.b);
        ASSERT_GE(a, 0) << c.a;
        ASSERT_GE(b, 0) << c.b;
        EXPECT_EQ(globe_->AreNeighbours(a, b), c.neighbours) << c.a << " " << c.b;
    }
    for (const char* gone : {"ATA", "ATF"}) {
        EXPECT_EQ(GraphIdOf(*globe_, gone), -1) << gone;
    }
    // Lesotho is a hole in South Africa: the tile has an inner outline as well as its coast.
    std::vector<std::vector<int>> loops;
    // Only the triangle indices go in, so the outlines come from how the triangles connect. Two is
    // exact: a separate island would add a third loop.
    Quorvel::Procedural::MeshBorder::GetBorderIndicesNonAlloc(
        globe_->Tile(GraphIdOf(*globe_, "ZAF")).TileMesh().Triangles, loops);
    EXPECT_EQ(loops.size(), 2u);
    // Hit points follow area: Russia holds many times France's damage points.
    const auto mesh = asset_->CreateDamagePointMesh();
    // Strictly more than ten times: with 8 points for France, Russia would need at least 81.
    EXPECT_GT(mesh->GetCountryPointCount(GraphIdOf(*globe_, "RUS")),
              10 * mesh->GetCountryPointCount(GraphIdOf(*globe_, "FRA")));
}

TEST_F(RealWorldAsset, EveryCityStandsOnLand) {
    const TileMeshRaycaster land(*globe_);
    ASSERT_GE(asset_->Cities.size(), 50u);
    for (const auto& city : asset_->Cities) {
        const glm::vec3 up = glm::normalize(city.Position);
        // The ray starts one unit above the city and runs inwards for 2 units, so it covers one
        // unit on either side of the stored position and meets land a little above or below it.
        EXPECT_TRUE(land.Raycast(city.Position + up, -up, 2.0f).has_value()) << city.LocName;
        EXPECT_GT(city.Population, 0) << city.LocName;
        // rfind with position 0 can match only at the very start, which makes this a prefix test.
        EXPECT_EQ(city.LocName.rfind("Tabellenblatt1/", 0), 0u);
    }
}

TEST_F(RealWorldAsset, CitiesStandOnTheirCountry) {
    const TileMeshRaycaster land(*globe_);
    struct Case {
        const char* city;
        const char* iso;
    };
    for (const auto& c : {Case{"Jerusalem", "ISR"}, Case{"Paris", "FRA"}, Case{"Moscow", "RUS"}}) {
        // LocName holds the prefix as well, so the bare name from the table is joined to it before
        // comparing.
        const auto city = std::find_if(asset_->Cities.begin(), asset_->Cities.end(),
                                       [&](const Quorvel::Cities::CityData& data) {
                                           return data.LocName == std::string("Tabellenblatt1/") + c.city;
                                       });
        ASSERT_NE(city, asset_->Cities.end()) << c.city;
        const glm::vec3 up = glm::normalize(city->Position);
        const auto hit = land.Raycast(city->Position + up, -up, 2.0f);
        ASSERT_TRUE(hit.has_value()) << c.city;
        // The raycaster's tile index is compared with an index into Tiles(), so this also depends
        // on the two numberings being the same.
        EXPECT_EQ(hit->TileIndex, GraphIdOf(*globe_, c.iso))
            << c.city << " stands on " << globe_->Tile(hit->TileIndex).Name();
    }
}

}  // namespace
