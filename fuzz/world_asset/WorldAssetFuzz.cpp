#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <span>

#include "Globe/WorldAssetFormat.h"
#include "Procedural/GlobeVisualGenerator.h"

// Whatever the bytes, reading either fails with WorldAssetException or gives an asset that
// writes back to the same bytes and builds a globe.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace Quorvel::Globe;
    const std::span<const std::uint8_t> bytes(data, size);
    WorldAsset asset;
    try {
        asset = WorldAssetFormat::Read(bytes);
    } catch (const WorldAssetException&) {
        return 0;
    }
    const auto written = WorldAssetFormat::Write(asset);
    if (written.size() != size || !std::equal(written.begin(), written.end(), data)) {
        std::abort();
    }
    const auto globe = asset.CreateGlobeInfo();
    (void)globe->Radius();
    (void)asset.CreateDamagePointMesh();
    for (const auto& tile : asset.Tiles) {
        if (tile.TileMesh.Triangles.size() > 2) {
            (void)Quorvel::Procedural::GlobeVisualGenerator::GenerateBorder(tile.TileMesh, tile.Name, 0.01f);
        }
    }
    return 0;
}
