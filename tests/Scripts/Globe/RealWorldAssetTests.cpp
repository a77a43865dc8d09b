#include <cstdlib>
#include <filesystem>
#include <memory>
#include <set>
#include <string>

#include <glm/geometric.hpp>
#include <gtest/gtest.h>

#include "Globe/TileFrame.h"
#include "Globe/TileMeshRaycaster.h"
#include "Globe/WorldAssetFormat.h"

namespace {

using namespace Quorvel::Globe;

std::filesystem::path AssetPath() {
    const char* root = std::getenv("QUORVEL_SOURCE_DIR");
    return std::filesystem::path(root ? root : QUORVEL_SOURCE_DIR) / "Assets" / "Globe" / "world.qvw";
}

class RealWorldAsset : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        auto loaded = WorldAssetFormat::Load(AssetPath());
        ASSERT_TRUE(loaded.has_value()) << AssetPath();
        asset_ = std::make_unique<WorldAsset>(std::move(*loaded));
        globe_ = asset_->CreateGlobeInfo();
    }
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
        EXPECT_EQ(globe_->IndexOf(*globe_->Tiles()[static_cast<std::size_t>(i)]), i);
        EXPECT_GE(mesh->GetCountryPointCount(i), 1) << globe_->Tile(i).Name();
        EXPECT_FALSE(globe_->Graph().Adjacent(i).empty()) << globe_->Tile(i).Name() << " has no neighbour";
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
        EXPECT_TRUE(isoCodes.insert(tile->IsoCode()).second) << tile->IsoCode();
        EXPECT_NEAR(glm::length(tile->Transform().LocalPosition), radius, 1e-4f);
        ASSERT_FALSE(tile->TileMesh().Triangles.empty()) << tile->Name();
        for (const auto& v : tile->TileMesh().Vertices) {
            ASSERT_NEAR(glm::length(TileFrame::ToWorld(tile->Transform(), v)), radius, 1e-3f) << tile->Name();
        }
        EXPECT_FALSE(tile->BorderMesh().Vertices().empty()) << tile->Name();
        EXPECT_GE(tile->ChileFactor(), 0.0f);
        EXPECT_LT(tile->ChileFactor(), 1.0f);
    }
    // The superpowers' home countries are all on the globe.
    for (const char* iso : {"USA", "BRA", "FRA", "DEU", "GBR", "ESP", "ITA", "ZAF", "RUS", "ISR", "IRN", "KAZ", "IND",
                            "PAK", "CHN", "PRK", "AUS"}) {
        EXPECT_TRUE(isoCodes.contains(iso)) << iso;
    }
}

TEST_F(RealWorldAsset, EveryCityStandsOnLand) {
    const TileMeshRaycaster land(*globe_);
    ASSERT_GE(asset_->Cities.size(), 50u);
    for (const auto& city : asset_->Cities) {
        const glm::vec3 up = glm::normalize(city.Position);
        EXPECT_TRUE(land.Raycast(city.Position + up, -up, 2.0f).has_value()) << city.LocName;
        EXPECT_GT(city.Population, 0) << city.LocName;
        EXPECT_EQ(city.LocName.rfind("Tabellenblatt1/", 0), 0u);
    }
}

}  // namespace
