/*
 * Casts one ray per pixel at the globe's tile mesh and paints the result into an RGB buffer that
 * is written as a PNG. The work takes two passes: the first stores the tile index seen by each
 * pixel, the second picks colours. They can't be merged as they stand, because the outline test
 * reads the tiles of pixels to the right and below.
 */
#include "globe-builder/MapImage.h"

#include <array>
#include <cmath>
#include <cstdint>
#include <stdexcept>
#include <vector>

#define STB_IMAGE_WRITE_IMPLEMENTATION
#include <stb/stb_image_write.h>

#include "Globe/TileMeshRaycaster.h"
#include "globe-builder/WorldBuilder.h"

namespace Quorvel::GlobeBuilder {

void WriteMapImage(const Globe::WorldAsset& asset, const std::filesystem::path& path, int width) {
    const int height = width / 2;
    const auto globe = asset.CreateGlobeInfo();
    const Globe::TileMeshRaycaster raycaster(*globe);
    std::vector<int> tileAt(static_cast<std::size_t>(width * height), -1);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            // Samples sit at pixel centres, with row 0 in the north: at width 360 the first pixel
            // is longitude -179.5, latitude 89.5.
            const double lon = (x + 0.5) / width * 360.0 - 180.0;
            const double lat = 90.0 - (y + 0.5) / height * 180.0;
            const glm::vec3 d(DirectionOf(lon, lat));
            // The ray starts outside the radius and points back at the centre. A miss is stored as
            // -1, which keeps the ocean colour later.
            const auto hit = raycaster.Raycast(d * (asset.Radius + 1.0f), -d, 2.0f);
            tileAt[static_cast<std::size_t>(y * width + x)] = hit ? hit->TileIndex : -1;
        }
    }
    // Indexed directly by a tile's Region, so regions must stay within 0 to 7; another region
    // needs another row.
    static constexpr std::array<std::array<int, 3>, 8> regionColours = {{{150, 150, 150},
                                                                         {214, 96, 77},
                                                                         {120, 190, 90},
                                                                         {90, 140, 220},
                                                                         {230, 180, 70},
                                                                         {200, 120, 200},
                                                                         {240, 140, 60},
                                                                         {80, 200, 190}}};
    std::vector<std::uint8_t> pixels(static_cast<std::size_t>(width * height * 3));
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            const int tile = tileAt[static_cast<std::size_t>(y * width + x)];
            std::array<int, 3> colour{24, 42, 78};
            if (tile >= 0) {
                const auto region =
                    static_cast<std::size_t>(asset.Tiles[static_cast<std::size_t>(tile)].Region);
                // The fractional part spreads consecutive indices over shades from 0.75 to just
                // under 1: tile 0 gets 0.75, tile 1 about 0.90, tile 2 about 0.81.
                const double shade = 0.75 + 0.25 * std::fmod(tile * 0.618034, 1.0);
                // The right neighbour wraps round at longitude 180, while the last row has nothing
                // below and compares with itself, so no false outline appears there.
                const int right = tileAt[static_cast<std::size_t>(y * width + (x + 1) % width)];
                const int below =
                    y + 1 < height ? tileAt[static_cast<std::size_t>((y + 1) * width + x)] : tile;
                const double edge = (right != tile || below != tile) ? 0.35 : 1.0;
                for (std::size_t c = 0; c < 3; ++c) {
                    colour[c] = static_cast<int>(regionColours[region][c] * shade * edge);
                }
            }
            for (std::size_t c = 0; c < 3; ++c) {
                pixels[static_cast<std::size_t>((y * width + x) * 3) + c] =
                    static_cast<std::uint8_t>(colour[c]);
            }
        }
    }
    if (!stbi_write_png(path.string().c_str(), width, height, 3, pixels.data(), width * 3)) {
        throw std::runtime_error("cannot write " + path.string());
    }
}

}  // namespace Quorvel::GlobeBuilder
