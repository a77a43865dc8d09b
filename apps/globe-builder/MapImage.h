#pragma once

#include <filesystem>

#include "Globe/WorldAsset.h"

namespace Quorvel::GlobeBuilder {

// Writes an equirectangular PNG of the tiles coloured by region (each tile a shade of its
// region's colour, outlines dark, ocean blue).
void WriteMapImage(const Globe::WorldAsset& asset, const std::filesystem::path& path, int width);

}  // namespace Quorvel::GlobeBuilder
