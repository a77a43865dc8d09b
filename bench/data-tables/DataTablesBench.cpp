// Start-up cost of the balancing data: parsing every shipped document into a new store, and the
// cost of one typed read from it.
#include <benchmark/benchmark.h>

#include <charconv>
#include <cstdint>
#include <filesystem>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "Data/DataAssetsLoader.h"
#include "Data/DataRepositoryInstaller.h"
#include "Data/StaticData.h"
#include "data-management/Generated/Tables.h"

namespace {

using Quor::DataManagement::Generated::Tables;

// The texts are loaded on the first call and returned by reference afterwards, so the benchmarks
// that call this share one copy and later calls read no files.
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
        // The installer is built before the loop, so a pass times Initialize, the StaticData built
        // on its result and one read. Both objects are local to the pass, so destroying them is
        // timed too.
        auto repository = installer.Initialize();
        Quorvel::Data::StaticData data(*repository);
        benchmark::DoNotOptimize(data.MaxSiloCapacity());
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * bytes));
    state.counters["documents"] = static_cast<double>(ShippedDocuments().size());
}
BENCHMARK(BM_ParseWholeDataSet)->Unit(benchmark::kMicrosecond);

// The floor: the same documents split on commas and line ends into views of the text.
void BM_ParseWholeDataSet_Floor(benchmark::State& state) {
    // Kept outside the loop because clear() leaves the capacity in place: once the longest
    // document has been split, push_back no longer allocates.
    std::vector<std::string_view> fields;
    for (auto _ : state) {
        std::size_t count = 0;
        for (const auto& asset : ShippedDocuments()) {
            const std::string_view text = asset.Text;
            fields.clear();
            std::size_t start = 0;
            for (std::size_t i = 0; i < text.size(); ++i) {
                // Either separator closes a field and stays out of the view: "a,b\nc" gives a and
                // b here and leaves start at 4.
                if (text[i] == ',' || text[i] == '\n') {
                    fields.push_back(text.substr(start, i - start));
                    start = i + 1;
                }
            }
            // No separator closes the last field, so the remainder is added here, c in that
            // example. After a final line end start equals the size, which substr accepts, giving
            // an empty view.
            fields.push_back(text.substr(start));
            count += fields.size();
        }
        benchmark::DoNotOptimize(count);
    }
}
BENCHMARK(BM_ParseWholeDataSet_Floor)->Unit(benchmark::kMicrosecond);

void BM_ReadOneValue(benchmark::State& state) {
    // Parsing happens once, before the loop, so only the read is timed.
    auto repository = Quorvel::Data::DataRepositoryInstaller(ShippedDocuments()).Initialize();
    for (auto _ : state) {
        benchmark::DoNotOptimize(repository
                                     ->Read(Tables::OFFENDERS, Tables::Offenders::Instances::ICBM,
                                            Tables::Offenders::Headers::DELIVERY_TIME)
                                     .GetFloat(0));
    }
}
BENCHMARK(BM_ReadOneValue);

// The floor: the cell found by a precomputed integer key in a hash map, then parsed.
void BM_ReadOneValue_Floor(benchmark::State& state) {
    std::unordered_map<std::uint32_t, std::string_view> cells;
    const std::string_view cell = "10.5";
    // Multiplying by an odd number modulo 2^32 maps different keys to different results, so all
    // 700 cells go in.
    for (std::uint32_t key = 0; key < 700; ++key) {
        cells.emplace(key * 2654435761u, cell);
    }
    // 321 is below 700, so the key is present and the result of find can be dereferenced without a
    // check against end().
    const std::uint32_t wanted = 321u * 2654435761u;
    for (auto _ : state) {
        benchmark::DoNotOptimize(wanted);
        const std::string_view found = cells.find(wanted)->second;
        float value = 0.0f;
        std::from_chars(found.data(), found.data() + found.size(), value);
        benchmark::DoNotOptimize(value);
    }
}
BENCHMARK(BM_ReadOneValue_Floor);

}  // namespace
