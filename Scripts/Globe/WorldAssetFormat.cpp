/*
 * Turns a world asset into bytes and back, field by field in one fixed order: magic, version,
 * radius, tiles, neighbour edges, damage points, cities. Write and Read mirror each other, so a
 * field added, dropped or moved in one must change in the other too, along with the smallest
 * record sizes given to List. Tiles come before edges and damage points because the ids in those
 * are checked against the tile count. A failed check in Read throws WorldAssetException, which
 * Load turns into a logged error and an empty result.
 */
#include "Globe/WorldAssetFormat.h"

#include <cmath>
#include <cstring>

#include <fmt/format.h>

#include "engine/Storage/FileSystem.h"
#include "logging/QuorLog.h"
#include "utilities/DataUtilities/LittleEndianBytes.h"

namespace Quorvel::Globe {

namespace {

using Countries::DamageSystem::DamagePoint;
using Procedural::MeshData;

using Quor::QuorUtilities::DataUtilities::ByteWriter;

[[noreturn]] void FailRead(const std::string& what, std::size_t position) {
    throw WorldAssetException(fmt::format("World asset: {} at byte {}", what, position));
}

// The shared reader with the asset's own checks: finite numbers, bounded texts, triangle indices.
class Reader : public Quor::QuorUtilities::DataUtilities::ByteReader {
public:
    explicit Reader(std::span<const std::uint8_t> bytes) : ByteReader(bytes, FailRead) {}

    // Hides the base F32, so the vector readers below get the finite check as well. Stepping back
    // makes the error point at the number itself: a NaN in bytes 20 to 23 is reported at byte 20,
    // not 24.
    float F32() {
        const float v = ByteReader::F32();
        if (!std::isfinite(v)) {
            StepBack(4);
            Fail("holds a number that is not finite");
        }
        return v;
    }
    glm::vec2 Vec2() {
        const float x = F32();
        return {x, F32()};
    }
    glm::vec3 Vec3() {
        const float x = F32();
        const float y = F32();
        return {x, y, F32()};
    }
    glm::vec4 Vec4() {
        const float x = F32();
        const float y = F32();
        const float z = F32();
        return {x, y, z, F32()};
    }
    std::string String() {
        // The length is checked twice: against the bytes that remain, at one byte per character,
        // and then against the limit, which a text of exactly 256 bytes still meets.
        const std::size_t n = Count(1);
        if (n > WorldAssetFormat::MaxStringBytes) {
            Fail(fmt::format("holds a text of {} bytes", n));
        }
        return Text(n);
    }
    void Expect(const char* data, std::size_t size, const char* what) {
        const auto raw = Raw(size);
        if (std::memcmp(raw.data(), data, size) != 0) {
            StepBack(size);
            Fail(what);
        }
    }
    std::vector<int> Indices(std::size_t vertexCount) {
        auto indices = List<int>(4, [&] {
            const std::int32_t index = I32();
            // With 4 vertices the indices 0 to 3 pass, while 4 and -1 fail. A mesh without
            // vertices can therefore hold no triangles.
            if (index < 0 || static_cast<std::size_t>(index) >= vertexCount) {
                StepBack(4);
                Fail(fmt::format("has triangle index {} for {} vertices", index, vertexCount));
            }
            return index;
        });
        if (indices.size() % 3 != 0) {
            Fail(fmt::format("has {} triangle indices, not a multiple of 3", indices.size()));
        }
        return indices;
    }
};

// The vertex count is written once, with the positions. In a full mesh the other attributes follow
// interleaved per vertex and without a count of their own, so ReadMesh relies on that first count
// for them.
void WriteMesh(ByteWriter& w, const MeshData& mesh, bool full) {
    w.List(mesh.Vertices, [&](const glm::vec3& v) { w.Vec3(v); });
    if (full) {
        // Normals, texture coordinates and colours have one entry per vertex.
        for (std::size_t i = 0; i < mesh.Vertices.size(); ++i) {
            // A shorter array is filled up with zeros and a longer one is cut off at the vertex
            // count, because the reader takes exactly one entry of each per vertex.
            w.Vec3(i < mesh.Normals.size() ? mesh.Normals[i] : glm::vec3(0.0f));
            w.Vec2(i < mesh.Uv0.size() ? mesh.Uv0[i] : glm::vec2(0.0f));
            w.Vec4(i < mesh.Colors.size() ? mesh.Colors[i] : glm::vec4(0.0f));
        }
    }
    w.List(mesh.Triangles, [&](int index) { w.I32(index); });
}

MeshData ReadMesh(Reader& r, bool full) {
    MeshData mesh;
    // The bytes one vertex takes over the whole mesh: 12 for the position, and in a full mesh 12 +
    // 8 + 16 more, which makes 48. A claimed count of 1000 full vertices thus needs 48000
    // remaining bytes before reserve allocates for it.
    const std::size_t vertexBytes = full ? 12 + 12 + 8 + 16 : 12;
    const std::size_t count = r.Count(vertexBytes);
    mesh.Vertices.reserve(count);
    for (std::size_t i = 0; i < count; ++i) {
        mesh.Vertices.push_back(r.Vec3());
    }
    if (full) {
        mesh.Normals.reserve(count);
        mesh.Uv0.reserve(count);
        mesh.Colors.reserve(count);
        for (std::size_t i = 0; i < count; ++i) {
            mesh.Normals.push_back(r.Vec3());
            mesh.Uv0.push_back(r.Vec2());
            mesh.Colors.push_back(r.Vec4());
        }
    }
    mesh.Triangles = r.Indices(count);
    return mesh;
}

}  // namespace

std::vector<std::uint8_t> WorldAssetFormat::Write(const WorldAsset& asset) {
    std::vector<std::uint8_t> bytes;
    ByteWriter w(bytes);
    w.Raw(Magic, sizeof Magic);
    w.U32(WorldAsset::FormatVersion);
    w.F32(asset.Radius);
    w.List(asset.Tiles, [&](const CountryInfoData& tile) {
        w.String(tile.Name);
        w.String(tile.IsoCode);
        w.I32(static_cast<std::int32_t>(tile.Region));
        w.Vec3(tile.Transform.LocalPosition);
        const glm::quat& q = tile.Transform.LocalRotation;
        w.Vec4({q.x, q.y, q.z, q.w});
        w.Vec3(tile.ArsenalLocator);
        // The tile mesh is stored as positions and triangles only, so its other attributes come
        // back empty; the border mesh keeps them all.
        WriteMesh(w, tile.TileMesh, false);
        WriteMesh(w, tile.BorderMesh.Rebuild(), true);
    });
    w.List(asset.NeighbourEdges, [&](const std::pair<int, int>& edge) {
        w.I32(edge.first);
        w.I32(edge.second);
    });
    w.List(asset.DamagePoints, [&](const DamagePoint& point) {
        w.F32(point.Position.Radius);
        w.F32(point.Position.Polar);
        w.F32(point.Position.Azimuth);
        w.I32(point.CountryId);
    });
    w.List(asset.Cities, [&](const Cities::CityData& city) {
        w.String(city.LocName);
        w.I32(city.Population);
        w.Vec3(city.Position);
    });
    return bytes;
}

WorldAsset WorldAssetFormat::Read(std::span<const std::uint8_t> bytes) {
    Reader r(bytes);
    r.Expect(Magic, sizeof Magic, "is not a world asset (wrong magic)");
    const std::uint32_t version = r.U32();
    // Checked before anything else is read, since the layout of all that follows depends on the
    // version.
    if (version != WorldAsset::FormatVersion) {
        r.Fail(fmt::format("has format version {}, this build reads {}", version, WorldAsset::FormatVersion));
    }
    WorldAsset asset;
    asset.Radius = r.F32();
    if (!(asset.Radius > 0.0f)) {
        r.Fail("has a globe radius that is not positive");
    }
    // The smallest tile: two empty texts, region, pose, locator and two empty meshes.
    asset.Tiles = r.List<CountryInfoData>(8 + 4 + 12 + 16 + 12 + 16, [&] {
        CountryInfoData tile;
        tile.Name = r.String();
        tile.IsoCode = r.String();
        const std::int32_t region = r.I32();
        // The number is tested before it is stored, so a tile that is read never holds a region
        // outside the enum.
        if (!Quor::QuorUtilities::DataUtilities::EnumUtils::IsDefined(static_cast<GlobeRegion>(region))) {
            r.Fail(fmt::format("has region {}", region));
        }
        tile.Region = static_cast<GlobeRegion>(region);
        tile.Transform.LocalPosition = r.Vec3();
        const glm::vec4 q = r.Vec4();
        // The file holds x, y, z, w, but the glm::quat constructor takes w first.
        tile.Transform.LocalRotation = glm::quat(q.w, q.x, q.y, q.z);
        tile.ArsenalLocator = r.Vec3();
        tile.TileMesh = ReadMesh(r, false);
        tile.BorderMesh = Procedural::RuntimeMesh(ReadMesh(r, true));
        return tile;
    });
    if (asset.Tiles.empty()) {
        r.Fail("has no tiles");
    }
    const auto tileCount = static_cast<std::int32_t>(asset.Tiles.size());
    // Reads an id and checks it against the tiles already read: with 5 tiles, 0 to 4 pass. The
    // text passed in only names the id's role in the error.
    const auto tileId = [&](const char* what) {
        const std::int32_t id = r.I32();
        if (id < 0 || id >= tileCount) {
            r.Fail(fmt::format("has {} {} for {} tiles", what, id, tileCount));
        }
        return static_cast<int>(id);
    };
    asset.NeighbourEdges = r.List<std::pair<int, int>>(8, [&] {
        // The first id is read ahead of the constructor call because the order of function
        // arguments is unspecified; two reads inside the parentheses could swap the ends of the
        // edge.
        const int a = tileId("neighbour");
        return std::pair<int, int>(a, tileId("neighbour"));
    });
    asset.DamagePoints = r.List<DamagePoint>(16, [&] {
        const float radius = r.F32();
        const float polar = r.F32();
        const float azimuth = r.F32();
        return DamagePoint({radius, polar, azimuth}, tileId("damage point country"));
    });
    // The smallest city is 20 bytes: the length of an empty name, the population and the position.
    asset.Cities = r.List<Cities::CityData>(4 + 4 + 12, [&] {
        Cities::CityData city;
        city.LocName = r.String();
        city.Population = r.I32();
        city.Position = r.Vec3();
        return city;
    });
    if (!r.AtEnd()) {
        r.Fail("has bytes after its end");
    }
    return asset;
}

std::optional<WorldAsset> WorldAssetFormat::Load(const std::filesystem::path& path) {
    std::vector<std::uint8_t> bytes;
    try {
        bytes = Engine::FileSystem::ReadWholeFile(path, MaxFileSize);
    } catch (const std::exception& error) {
        Utilities::Logging::QuorLog::Error(fmt::format(
            "Failed to load the world asset {}: cannot open it: {}", path.string(), error.what()));
        return std::nullopt;
    }
    // Only a format error becomes an empty result here; another exception, such as std::bad_alloc,
    // passes on to the caller.
    try {
        return Read(bytes);
    } catch (const WorldAssetException& error) {
        Utilities::Logging::QuorLog::Error(
            fmt::format("Failed to load the world asset {}: {}", path.string(), error.what()));
        return std::nullopt;
    }
}

}  // namespace Quorvel::Globe
