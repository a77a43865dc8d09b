// An ICBM-size blast over the shipped globe: the forecast over the real damage-point mesh
// and the damage handed to every country under it, per blast.
#include <filesystem>
#include <memory>
#include <numbers>
#include <vector>

#include <benchmark/benchmark.h>

#include "Data/DataAssetsLoader.h"
#include "Globe/WorldAssetFormat.h"
#include "MatchWorld.h"

namespace {

using namespace Quorvel;

struct Shipped {
    Shipped() {
        const auto root = std::filesystem::path(QUORVEL_SOURCE_DIR);
        asset = *Globe::WorldAssetFormat::Load(root / "Assets" / "Globe" / "world.qvw");
        data = Data::DataRepositoryInstaller(Data::DataAssetsLoader::Load(root / "Assets" / "Data")).Initialize();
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

}  // namespace
