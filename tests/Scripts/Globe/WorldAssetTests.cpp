/*
 * Tests how a world asset is written to bytes, read back and loaded from disk. The fixture builds
 * one synthetic asset and its bytes for the suite; a test that damages the bytes works on its own
 * copy, so the shared buffer stays valid for the next. Read reports bad input by throwing
 * WorldAssetException, while Load turns failures into an empty optional and a logged error, which
 * the last two tests read from a capturing log.
 */
#include <cstring>
#include <filesystem>
#include <fstream>
#include <vector>

#include <gtest/gtest.h>
#include <sys/stat.h>

#include "CapturingLog.h"
#include "FixtureGlobe.h"
#include "Globe/WorldAssetFormat.h"
#include "TemporaryFolder.h"

namespace {

using namespace Quorvel::Globe;
using Quorvel::Testing::FixtureGlobe;
using Bytes = std::vector<std::uint8_t>;

class WorldAssetTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        asset_ = new WorldAsset(FixtureGlobe::Create(200));
        bytes_ = new Bytes(WorldAssetFormat::Write(*asset_));
    }
    static void TearDownTestSuite() {
        delete asset_;
        delete bytes_;
    }
    static WorldAsset* asset_;
    static Bytes* bytes_;
};
WorldAsset* WorldAssetTest::asset_ = nullptr;
Bytes* WorldAssetTest::bytes_ = nullptr;

TEST_F(WorldAssetTest, RoundTripKeepsEverything) {
    const WorldAsset read = WorldAssetFormat::Read(*bytes_);
    EXPECT_EQ(read.Radius, asset_->Radius);
    ASSERT_EQ(read.Tiles.size(), asset_->Tiles.size());
    for (std::size_t i = 0; i < read.Tiles.size(); ++i) {
        const auto& a = read.Tiles[i];
        const auto& b = asset_->Tiles[i];
        EXPECT_EQ(a.Name, b.Name);
        EXPECT_EQ(a.IsoCode, b.IsoCode);
        EXPECT_EQ(a.Region, b.Region);
        EXPECT_EQ(a.Transform.LocalPosition, b.Transform.LocalPosition);
        EXPECT_EQ(a.Transform.LocalRotation, b.Transform.LocalRotation);
        EXPECT_EQ(a.TileMesh.Vertices, b.TileMesh.Vertices);
        EXPECT_EQ(a.TileMesh.Triangles, b.TileMesh.Triangles);
        EXPECT_EQ(a.BorderMesh.Vertices(), b.BorderMesh.Vertices());
        EXPECT_EQ(a.BorderMesh.Colors(), b.BorderMesh.Colors());
        EXPECT_EQ(a.BorderMesh.Uv0(), b.BorderMesh.Uv0());
        EXPECT_EQ(a.BorderMesh.Triangles(), b.BorderMesh.Triangles());
    }
    EXPECT_EQ(read.NeighbourEdges, asset_->NeighbourEdges);
    ASSERT_EQ(read.DamagePoints.size(), asset_->DamagePoints.size());
    EXPECT_TRUE(read.DamagePoints[3].Position.Equals(asset_->DamagePoints[3].Position));
    ASSERT_EQ(read.Cities.size(), 2u);
    EXPECT_EQ(read.Cities[1].LocName, "Tabellenblatt1/Southport");
    EXPECT_EQ(read.Cities[1].Population, 800000);
    // Writing the asset that was read must give the same bytes, which covers stored values not
    // compared above, such as the other damage points and the first city.
    EXPECT_EQ(WorldAssetFormat::Write(read), *bytes_);
}

TEST_F(WorldAssetTest, EveryTruncationFailsCleanly) {
    // The step grows with the length: each length up to 64 is tried, then 66, 68 and so on, moving
    // on by about one 64th of the size. The loop ends before the full size, which reads without
    // error.
    for (std::size_t size = 0; size < bytes_->size(); size += 1 + size / 64) {
        const std::span<const std::uint8_t> cut(bytes_->data(), size);
        EXPECT_THROW(WorldAssetFormat::Read(cut), WorldAssetException) << size;
    }
    // Bytes left over after the last section are an error too.
    Bytes longer = *bytes_;
    longer.push_back(0);
    EXPECT_THROW(WorldAssetFormat::Read(longer), WorldAssetException);
}

TEST_F(WorldAssetTest, BrokenFieldsAreNamed) {
    // Wants both the exception type and a piece of its message. Another exception type would leave
    // the helper uncaught and fail the test.
    const auto expectFailure = [](Bytes bytes, const char* text) {
        try {
            WorldAssetFormat::Read(bytes);
            ADD_FAILURE() << "expected a failure mentioning " << text;
        } catch (const WorldAssetException& error) {
            EXPECT_NE(std::string(error.what()).find(text), std::string::npos) << error.what();
        }
    };
    // The data starts with the magic in bytes 0 to 7, the version at 8, the radius at 12, the tile
    // count at 16 and the first tile at 20. Byte 8 is the low byte of the version, so a 2 there
    // reads as version 2.
    Bytes magic = *bytes_;
    magic[0] = 'X';
    expectFailure(magic, "wrong magic");
    Bytes version = *bytes_;
    version[8] = 2;
    expectFailure(version, "format version 2, this build reads 1");
    Bytes radius = *bytes_;
    std::memset(radius.data() + 12, 0xFF, 4);  // NaN
    expectFailure(radius, "not finite");
    Bytes count = *bytes_;
    // Four bytes of 0xFF make the largest 32-bit count, 4294967295, far more tiles than the data
    // can hold.
    std::memset(count.data() + 16, 0xFF, 4);
    expectFailure(count, "counts 4294967295 items");
    // The region of tile 0 follows its two texts.
    Bytes region = *bytes_;
    // After the 20 bytes of header each text is a 4-byte length and its characters. A 5-letter
    // name and a 3-letter code would put the region at 20 + 4 + 5 + 4 + 3 = 36.
    const std::size_t regionAt = 20 + 4 + asset_->Tiles[0].Name.size() + 4 + asset_->Tiles[0].IsoCode.size();
    region[regionAt] = 9;
    expectFailure(region, "region 9");
    // The last damage point's country id stands 20 + cities before the end.
    Bytes country = *bytes_;
    // The cities come last: a 4-byte count, then for each city a 4-byte text length, the text and
    // 4 + 12 bytes of fixed fields. The country id is the 4 bytes just before that section. Ids
    // run from 0 to 7 for 8 tiles, so 8 is the first bad one.
    std::size_t citiesBytes = 4;
    for (const auto& city : asset_->Cities) {
        citiesBytes += 4 + city.LocName.size() + 4 + 12;
    }
    country[country.size() - citiesBytes - 4] = 8;
    expectFailure(country, "damage point country 8 for 8 tiles");
}

TEST(WorldAssetFormat, LoadLogsAMissingOrBrokenFile) {
    Quorvel::Testing::CapturingLog log;
    const Quorvel::Testing::TemporaryFolder dir;
    EXPECT_FALSE(WorldAssetFormat::Load(dir / "missing.qvw").has_value());
    {
        // The inner scope closes the stream, so the 7 bytes are written out before Load opens the
        // file. They are one short of the 8-byte magic.
        std::ofstream broken(dir / "broken.qvw", std::ios::binary);
        broken << "QVWORLD";
    }
    EXPECT_FALSE(WorldAssetFormat::Load(dir / "broken.qvw").has_value());
    const auto errors = log.Messages(Quorvel::Utilities::Logging::LogSeverity::Error);
    ASSERT_EQ(errors.size(), 2u);
    EXPECT_NE(errors[0].find("cannot open it"), std::string::npos);
    EXPECT_NE(errors[1].find("World asset: needs 8 more bytes but 7 remain at byte 0"), std::string::npos)
        << errors[1];
}

TEST(WorldAssetFormat, LoadRefusesAFileAboveItsCapOrNotRegularWithoutReadingIt) {
    Quorvel::Testing::TemporaryFolder dir;
    // resize_file needs an existing file, so an empty one is made first. It then grows to one byte
    // above the cap without the test writing any content.
    std::ofstream(dir / "huge.qvw").close();
    std::filesystem::resize_file(dir / "huge.qvw", WorldAssetFormat::MaxFileSize + 1);
    // Opening a FIFO for reading normally blocks while it has no writer, so a plain open would
    // hang the test here.
    ASSERT_EQ(::mkfifo((dir / "fifo.qvw").c_str(), 0600), 0);
    Quorvel::Testing::CapturingLog log;
    EXPECT_FALSE(WorldAssetFormat::Load(dir / "huge.qvw").has_value());
    EXPECT_FALSE(WorldAssetFormat::Load(dir / "fifo.qvw").has_value());
    const auto errors = log.Messages(Quorvel::Utilities::Logging::LogSeverity::Error);
    ASSERT_EQ(errors.size(), 2u);
    EXPECT_NE(errors[0].find("too large"), std::string::npos) << errors[0];
    EXPECT_NE(errors[1].find("not a regular file"), std::string::npos) << errors[1];
}

}  // namespace
