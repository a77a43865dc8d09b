// An ICBM-size blast over the shipped globe: the forecast over the real damage-point mesh
// and the damage handed to every country under it, per blast.
#include <algorithm>
#include <cmath>
#include <filesystem>
#include <memory>
#include <numbers>
#include <vector>

#include <benchmark/benchmark.h>
#include <glm/geometric.hpp>

#include "Data/DataAssetsLoader.h"
#include "Data/DataRepositoryInstaller.h"
#include "Globe/WorldAssetFormat.h"
#include "MatchWorld.h"
#include "SphereGrid.h"

namespace {

using namespace Quorvel;

struct Shipped {
    Shipped() {
        const auto root = std::filesystem::path(QUORVEL_SOURCE_DIR);
        asset = *Globe::WorldAssetFormat::Load(root / "Assets" / "Globe" / "world.qvw");
        data = Data::DataRepositoryInstaller(Data::DataAssetsLoader::Load(root / "Assets" / "Data"))
                   .Initialize();
        staticData = std::make_shared<Data::StaticData>(*data);
    }
    Globe::WorldAsset asset;
    std::shared_ptr<Quor::DataManagement::DataRepository> data;
    std::shared_ptr<Data::StaticData> staticData;
};

void BM_DealDamageInArea_ICBM(benchmark::State& state) {
    static const Shipped shipped;
    Testing::MatchWorld world(shipped.asset, shipped.staticData);
    const auto globe = world.scene->Resolve<Globe::IGlobeInfo>();
    std::vector<glm::vec3> centres;
    for (const auto& tile : globe->Tiles()) {
        centres.push_back(tile->WorldPosition());
    }
    // The "Offenders" table's ICBM: a 6 degree blast. The damage is small, so the countries
    // stay standing and every blast does the same work.
    const float radius = 6.0f * std::numbers::pi_v<float> / 180.0f;
    std::size_t next = 0;
    for (auto _ : state) {
        world.damage->DealDamageInArea(centres[next], radius, 1e-4f);
        next = (next + 1) % centres.size();
    }
    state.SetItemsProcessed(static_cast<std::int64_t>(state.iterations()));
}
BENCHMARK(BM_DealDamageInArea_ICBM)->Unit(benchmark::kMicrosecond);

// The floor: the same blasts over the points' unit directions in a simple grid index (as ours
// finds the points under a blast through the mesh's index), the points inside counted per
// country and each country's hit points lowered by its count x damage.
void BM_DealDamageInArea_ICBM_Floor(benchmark::State& state) {
    static const Shipped shipped;
    std::vector<glm::vec3> units;
    std::vector<int> countries;
    int highest = 0;
    for (const auto& point : shipped.asset.DamagePoints) {
        const float polar = point.Position.Polar;
        const float azimuth = point.Position.Azimuth;
        units.emplace_back(std::sin(polar) * std::cos(azimuth), std::cos(polar),
                           std::sin(polar) * std::sin(azimuth));
        countries.push_back(point.CountryId);
        highest = std::max(highest, point.CountryId);
    }
    std::vector<glm::vec3> centres;
    for (const auto& tile : shipped.asset.Tiles) {
        centres.push_back(glm::normalize(tile.Transform.LocalPosition));
    }
    std::vector<int> counts(static_cast<std::size_t>(highest) + 1, 0);
    std::vector<float> hitPoints(counts.size(), 1000.0f);
    const float radius = 6.0f * std::numbers::pi_v<float> / 180.0f;
    const Bench::SphereGrid grid(units, radius);
    std::size_t next = 0;
    for (auto _ : state) {
        grid.ForEachInCap(centres[next], radius,
                          [&](std::uint32_t p, float) { ++counts[static_cast<std::size_t>(countries[p])]; });
        for (std::size_t c = 0; c < counts.size(); ++c) {
            if (counts[c] > 0) {
                hitPoints[c] -= static_cast<float>(counts[c]) * 1e-4f;
                counts[c] = 0;
            }
        }
        next = (next + 1) % centres.size();
    }
    benchmark::DoNotOptimize(hitPoints.data());
    state.SetItemsProcessed(static_cast<std::int64_t>(state.iterations()));
}
BENCHMARK(BM_DealDamageInArea_ICBM_Floor)->Unit(benchmark::kMicrosecond);

}  // namespace
