// Loading the world asset and building the globe from it, and range queries over the real
// damage-point mesh.
#include <filesystem>
#include <fstream>
#include <iterator>
#include <numbers>
#include <random>
#include <vector>

#include <benchmark/benchmark.h>

#include "Globe/WorldAssetFormat.h"
#include "utilities/Math/Coordinates/CoordinatesConversions.h"

namespace {

using namespace Quorvel::Globe;

const std::vector<std::uint8_t>& AssetBytes() {
    static const std::vector<std::uint8_t> bytes = [] {
        std::ifstream file(std::filesystem::path(QUORVEL_SOURCE_DIR) / "Assets" / "Globe" / "world.qvw", std::ios::binary);
        return std::vector<std::uint8_t>((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    }();
    return bytes;
}

void BM_ReadWorldAsset(benchmark::State& state) {
    for (auto _ : state) {
        benchmark::DoNotOptimize(WorldAssetFormat::Read(AssetBytes()));
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * AssetBytes().size()));
}
BENCHMARK(BM_ReadWorldAsset)->Unit(benchmark::kMillisecond);

void BM_LoadWorldAssetFile(benchmark::State& state) {
    const auto path = std::filesystem::path(QUORVEL_SOURCE_DIR) / "Assets" / "Globe" / "world.qvw";
    for (auto _ : state) {
        benchmark::DoNotOptimize(WorldAssetFormat::Load(path));
    }
}
BENCHMARK(BM_LoadWorldAssetFile)->Unit(benchmark::kMillisecond);

void BM_BuildGlobeAndNeighbourGraph(benchmark::State& state) {
    const WorldAsset asset = WorldAssetFormat::Read(AssetBytes());
    for (auto _ : state) {
        benchmark::DoNotOptimize(asset.CreateGlobeInfo());
        benchmark::DoNotOptimize(asset.CreateDamagePointMesh());
    }
}
BENCHMARK(BM_BuildGlobeAndNeighbourGraph)->Unit(benchmark::kMillisecond);

// One blast of 5 degrees of arc at a random point of the globe per iteration.
void BM_GetInRangeNonAlloc(benchmark::State& state) {
    const auto mesh = WorldAssetFormat::Read(AssetBytes()).CreateDamagePointMesh();
    std::mt19937 random(7);
    std::vector<glm::vec3> centres;
    for (int i = 0; i < 256; ++i) {
        const float u = static_cast<float>(random() % 10000) / 10000.0f;
        const float v = static_cast<float>(random() % 10000) / 10000.0f;
        centres.push_back(Quor::QuorUtilities::Science::Coordinates::CoordinatesConversions::ToCartesian(
            {5.0f, std::acos(1.0f - 2.0f * u), v * 2.0f * std::numbers::pi_v<float>}));
    }
    std::vector<Quorvel::Countries::DamageSystem::DamagePointDistance> found;
    std::size_t i = 0;
    for (auto _ : state) {
        mesh->GetInRangeNonAlloc(centres[i++ % centres.size()], 5.0f * 0.017453292f, found);
        benchmark::DoNotOptimize(found.data());
    }
    state.counters["points"] = static_cast<double>(mesh->Points().size());
}
BENCHMARK(BM_GetInRangeNonAlloc)->Unit(benchmark::kNanosecond);

}  // namespace
