// Start-up cost of the balancing data: parsing every shipped document into a new store, and the
// cost of one typed read from it.
#include <benchmark/benchmark.h>

#include <filesystem>

#include "Data/DataAssetsLoader.h"
#include "Data/DataRepositoryInstaller.h"
#include "Data/StaticData.h"
#include "data-management/Generated/Tables.h"

namespace {

using Quor::DataManagement::Generated::Tables;

const std::vector<Quorvel::Data::TextAsset>& ShippedDocuments() {
    static const auto assets =
        Quorvel::Data::DataAssetsLoader::Load(std::filesystem::path(QUORVEL_SOURCE_DIR) / "Assets" / "Data");
    return assets;
}

void BM_ParseWholeDataSet(benchmark::State& state) {
    Quorvel::Data::DataRepositoryInstaller installer(ShippedDocuments());
    std::size_t bytes = 0;
    for (const auto& asset : ShippedDocuments()) {
        bytes += asset.Text.size();
    }
    for (auto _ : state) {
        auto repository = installer.Initialize();
        Quorvel::Data::StaticData data(*repository);
        benchmark::DoNotOptimize(data.MaxSiloCapacity());
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * bytes));
    state.counters["documents"] = static_cast<double>(ShippedDocuments().size());
}
BENCHMARK(BM_ParseWholeDataSet)->Unit(benchmark::kMillisecond);

void BM_ReadOneValue(benchmark::State& state) {
    auto repository = Quorvel::Data::DataRepositoryInstaller(ShippedDocuments()).Initialize();
    for (auto _ : state) {
        benchmark::DoNotOptimize(
            repository->Read(Tables::OFFENDERS, Tables::Offenders::Instances::ICBM, Tables::Offenders::Headers::DELIVERY_TIME)
                .GetFloat(0));
    }
}
BENCHMARK(BM_ReadOneValue);

}  // namespace
