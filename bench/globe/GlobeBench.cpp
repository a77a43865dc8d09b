// Loading the world asset and building the globe from it, and range queries over the real
// damage-point mesh.
#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <numbers>
#include <random>
#include <string>
#include <vector>

#include <benchmark/benchmark.h>
#include <glm/geometric.hpp>

#include "Globe/WorldAssetFormat.h"
#include "SphereGrid.h"
#include "utilities/Math/Coordinates/CoordinatesConversions.h"

namespace {

using namespace Quorvel::Globe;

// Times decoding the world asset, loading it from disk, building the globe from it and querying
// its damage points by range, with a floor beside each figure that does comparable work on plain
// structs. AssetBytes reads the file once and keeps the bytes for the whole process, so later
// decodes touch no disk. BareDecode turns the same bytes into a BareWorld, which feeds the floors
// for building and, through UnitDirections, for range queries. BlastCentres gives the range query
// and its floor the same blasts.
const std::vector<std::uint8_t>& AssetBytes() {
    static const std::vector<std::uint8_t> bytes = [] {
        std::ifstream file(std::filesystem::path(QUORVEL_SOURCE_DIR) / "Assets" / "Globe" / "world.qvw",
                           std::ios::binary);
        return std::vector<std::uint8_t>((std::istreambuf_iterator<char>(file)),
                                         std::istreambuf_iterator<char>());
    }();
    return bytes;
}

// The floor's form of the asset: plain structs decoded from the same bytes with no checks.
struct BareTile {
    std::string name;
    std::string iso;
    std::int32_t region;
    float pose[10];  // position, rotation, locator
    std::vector<glm::vec3> vertices;
    std::vector<std::int32_t> indices;
    std::vector<glm::vec3> borderVertices;
    std::vector<std::array<float, 9>> borderAttributes;  // normal, uv0, colour per vertex
    std::vector<std::int32_t> borderIndices;
};
// Copied straight from the asset by BareReader::Array, so the order and size of the fields must
// match the stored record: 16 bytes with no padding.
struct BarePoint {
    float radius, polar, azimuth;
    std::int32_t country;
};
// Its text has no fixed length, so cities are decoded field by field and not copied as a block.
struct BareCity {
    std::string key;
    std::int32_t population;
    glm::vec3 position;
};
struct BareWorld {
    float radius;
    std::vector<BareTile> tiles;
    std::vector<std::array<std::int32_t, 2>> edges;
    std::vector<BarePoint> points;
    std::vector<BareCity> cities;
};

// A cursor over the asset's bytes: each read moves it past what it took. It knows no end, so the
// bytes must hold a whole asset and outlive the reader.
struct BareReader {
    const std::uint8_t* at;
    template <class T>
    T Get() {
        T value;
        // Copied, not cast, because text of any length can leave the cursor unaligned. T must be
        // trivially copyable and stored in the machine's own byte order.
        std::memcpy(&value, at, sizeof value);
        at += sizeof value;
        return value;
    }
    std::string Text() {
        const auto n = Get<std::uint32_t>();
        std::string text(reinterpret_cast<const char*>(at), n);
        at += n;
        return text;
    }
    // The stored count is of elements, not bytes: a list of 4 vec3 takes 4 + 4 * 12 = 52 bytes. An
    // empty list moves the cursor past its count alone.
    template <class T>
    void Array(std::vector<T>& out) {
        out.resize(Get<std::uint32_t>());
        std::memcpy(out.data(), at, out.size() * sizeof(T));
        at += out.size() * sizeof(T);
    }
};

// Reads must keep the order of the file: records vary in length, so each one's start is known only
// once everything before it has been read.
BareWorld BareDecode(const std::vector<std::uint8_t>& bytes) {
    BareReader r{bytes.data() + 12};  // magic and version
    BareWorld world;
    world.radius = r.Get<float>();
    world.tiles.resize(r.Get<std::uint32_t>());
    for (auto& tile : world.tiles) {
        tile.name = r.Text();
        tile.iso = r.Text();
        tile.region = r.Get<std::int32_t>();
        std::memcpy(tile.pose, r.at, sizeof tile.pose);
        r.at += sizeof tile.pose;
        r.Array(tile.vertices);
        r.Array(tile.indices);
        r.Array(tile.borderVertices);
        // The attributes carry no count of their own; there is one set per border vertex, so the
        // vertices must be read first. 100 border vertices mean 100 * 36 = 3600 bytes here.
        tile.borderAttributes.resize(tile.borderVertices.size());
        std::memcpy(tile.borderAttributes.data(), r.at,
                    tile.borderAttributes.size() * sizeof(tile.borderAttributes[0]));
        r.at += tile.borderAttributes.size() * sizeof(tile.borderAttributes[0]);
        r.Array(tile.borderIndices);
    }
    r.Array(world.edges);
    r.Array(world.points);
    world.cities.resize(r.Get<std::uint32_t>());
    for (auto& city : world.cities) {
        city.key = r.Text();
        city.population = r.Get<std::int32_t>();
        city.position = r.Get<glm::vec3>();
    }
    return world;
}

// Opens the file in binary mode, so the end position is the exact byte count and one read fills
// the buffer. The path must name a readable file.
std::vector<std::uint8_t> ReadBytes(const std::filesystem::path& path) {
    std::ifstream file(path, std::ios::binary);
    file.seekg(0, std::ios::end);
    std::vector<std::uint8_t> bytes(static_cast<std::size_t>(file.tellg()));
    file.seekg(0);
    file.read(reinterpret_cast<char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    return bytes;
}

// The unit direction of each damage point, as the floors of the range queries use them.
std::vector<glm::vec3> UnitDirections(const std::vector<BarePoint>& points) {
    std::vector<glm::vec3> units;
    units.reserve(points.size());
    for (const auto& p : points) {
        // The polar angle is measured from +y: polar 0 gives (0, 1, 0), and polar pi/2 with
        // azimuth 0 gives (1, 0, 0). The radius is dropped, since an angle between points needs
        // only their directions.
        units.emplace_back(std::sin(p.polar) * std::cos(p.azimuth), std::cos(p.polar),
                           std::sin(p.polar) * std::sin(p.azimuth));
    }
    return units;
}

void BM_ReadWorldAsset(benchmark::State& state) {
    for (auto _ : state) {
        benchmark::DoNotOptimize(WorldAssetFormat::Read(AssetBytes()));
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * AssetBytes().size()));
}
BENCHMARK(BM_ReadWorldAsset)->Unit(benchmark::kMillisecond);

void BM_ReadWorldAsset_Floor(benchmark::State& state) {
    const WorldAsset asset = WorldAssetFormat::Read(AssetBytes());
    const BareWorld bare = BareDecode(AssetBytes());
    // A bare decode that lost its place would time the wrong work, so the counts are held against
    // the real reader's before timing starts. Only the counts are compared, not the contents.
    if (bare.tiles.size() != asset.Tiles.size() || bare.edges.size() != asset.NeighbourEdges.size() ||
        bare.points.size() != asset.DamagePoints.size() || bare.cities.size() != asset.Cities.size()) {
        state.SkipWithError("the bare decode does not read the asset as the reader does");
        return;
    }
    for (auto _ : state) {
        benchmark::DoNotOptimize(BareDecode(AssetBytes()));
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * AssetBytes().size()));
}
BENCHMARK(BM_ReadWorldAsset_Floor)->Unit(benchmark::kMillisecond);

void BM_LoadWorldAssetFile(benchmark::State& state) {
    const auto path = std::filesystem::path(QUORVEL_SOURCE_DIR) / "Assets" / "Globe" / "world.qvw";
    for (auto _ : state) {
        benchmark::DoNotOptimize(WorldAssetFormat::Load(path));
    }
}
BENCHMARK(BM_LoadWorldAssetFile)->Unit(benchmark::kMillisecond);

void BM_LoadWorldAssetFile_Floor(benchmark::State& state) {
    const auto path = std::filesystem::path(QUORVEL_SOURCE_DIR) / "Assets" / "Globe" / "world.qvw";
    for (auto _ : state) {
        benchmark::DoNotOptimize(BareDecode(ReadBytes(path)));
    }
}
BENCHMARK(BM_LoadWorldAssetFile_Floor)->Unit(benchmark::kMillisecond);

void BM_BuildGlobeAndNeighbourGraph(benchmark::State& state) {
    // Read before the loop, so only the building is timed.
    const WorldAsset asset = WorldAssetFormat::Read(AssetBytes());
    for (auto _ : state) {
        benchmark::DoNotOptimize(asset.CreateGlobeInfo());
        benchmark::DoNotOptimize(asset.CreateDamagePointMesh());
    }
}
BENCHMARK(BM_BuildGlobeAndNeighbourGraph)->Unit(benchmark::kMillisecond);

// The floor: each tile's meshes copied out, the neighbour lists from the edges, and each
// damage point's unit direction.
void BM_BuildGlobeAndNeighbourGraph_Floor(benchmark::State& state) {
    const BareWorld world = BareDecode(AssetBytes());
    for (auto _ : state) {
        // A deep copy: every tile's strings and mesh vectors are allocated and filled again in
        // each iteration.
        std::vector<BareTile> tiles = world.tiles;
        std::vector<std::vector<int>> neighbours(tiles.size());
        for (const auto& [a, b] : world.edges) {
            // Each edge is entered on both sides: edge (2, 5) puts 5 in the list of tile 2 and 2
            // in the list of tile 5.
            neighbours[static_cast<std::size_t>(a)].push_back(b);
            neighbours[static_cast<std::size_t>(b)].push_back(a);
        }
        auto units = UnitDirections(world.points);
        benchmark::DoNotOptimize(tiles.data());
        benchmark::DoNotOptimize(neighbours.data());
        benchmark::DoNotOptimize(units.data());
    }
}
BENCHMARK(BM_BuildGlobeAndNeighbourGraph_Floor)->Unit(benchmark::kMillisecond);

std::vector<glm::vec3> BlastCentres() {
    // The fixed seed gives the same 256 centres in every run, so timings compare like with like.
    // Changing the order of the draws changes the blasts.
    std::mt19937 random(7);
    std::vector<glm::vec3> centres;
    for (int i = 0; i < 256; ++i) {
        const float u = static_cast<float>(random() % 10000) / 10000.0f;
        const float v = static_cast<float>(random() % 10000) / 10000.0f;
        // Taking acos of 1 - 2u spreads centres evenly by area instead of crowding the poles: u =
        // 0.25 gives a polar angle of 60 degrees, and the cap above it is a quarter of the sphere.
        centres.push_back(Quor::QuorUtilities::Science::Coordinates::CoordinatesConversions::ToCartesian(
            {5.0f, std::acos(1.0f - 2.0f * u), v * 2.0f * std::numbers::pi_v<float>}));
    }
    return centres;
}

// One blast of 5 degrees of arc at a random point of the globe per iteration.
void BM_GetInRangeNonAlloc(benchmark::State& state) {
    const auto mesh = WorldAssetFormat::Read(AssetBytes()).CreateDamagePointMesh();
    const auto centres = BlastCentres();
    // Kept outside the loop so that its storage can serve one query after another.
    std::vector<Quorvel::Countries::DamageSystem::DamagePointDistance> found;
    std::size_t i = 0;
    for (auto _ : state) {
        // The centres are taken in turn and start again after 256 queries. The range is in
        // radians: 5 degrees is about 0.0873.
        mesh->GetInRangeNonAlloc(centres[i++ % centres.size()], 5.0f * 0.017453292f, found);
        benchmark::DoNotOptimize(found.data());
    }
    state.counters["points"] = static_cast<double>(mesh->Points().size());
}
BENCHMARK(BM_GetInRangeNonAlloc)->Unit(benchmark::kNanosecond);

// The floor: the points' unit directions in a simple grid index (ours has an index of its own),
// the points of the cells the blast covers tested by their dot product with its centre and the
// angle taken of the ones inside.
void BM_GetInRangeNonAlloc_Floor(benchmark::State& state) {
    const auto units = UnitDirections(BareDecode(AssetBytes()).points);
    const auto centres = BlastCentres();
    const float radius = 5.0f * 0.017453292f;
    const Quorvel::Bench::SphereGrid grid(units, radius);
    // The index must find what a scan of every point finds.
    for (const auto& blast : centres) {
        // The centres lie at radius 5; the dot product is the cosine of the angle only between
        // unit vectors.
        const glm::vec3 centre = glm::normalize(blast);
        std::size_t scanned = 0;
        std::size_t indexed = 0;
        for (const auto& unit : units) {
            // Cosine falls as the angle grows, so a point is within 5 degrees when its dot product
            // is at least cos(5 degrees), about 0.9962. A point exactly on the edge counts.
            scanned += glm::dot(unit, centre) >= std::cos(radius) ? 1 : 0;
        }
        grid.ForEachInCap(centre, radius, [&indexed](std::uint32_t, float) { ++indexed; });
        if (scanned != indexed) {
            state.SkipWithError("the floor's index misses points");
            return;
        }
    }
    std::vector<std::pair<std::size_t, float>> found;
    std::size_t i = 0;
    for (auto _ : state) {
        const glm::vec3 centre = glm::normalize(centres[i++ % centres.size()]);
        // Clearing keeps the capacity, so once the vector has grown to the largest result, queries
        // stop allocating for it.
        found.clear();
        grid.ForEachInCap(centre, radius, [&found](std::uint32_t p, float dot) {
            // Rounding can lift the dot product of two unit vectors just above 1, where acos gives
            // NaN; the clamp makes that an angle of 0.
            found.emplace_back(p, std::acos(std::min(dot, 1.0f)));
        });
        benchmark::DoNotOptimize(found.data());
    }
}
BENCHMARK(BM_GetInRangeNonAlloc_Floor)->Unit(benchmark::kNanosecond);

}  // namespace
