#pragma once

#include <filesystem>
#include <memory>

#include "engine/Render/Texture.h"

namespace Quorvel::Engine {

// Reads a PNG (or another format stb_image knows) as an RGBA texture. A missing or broken
// file logs an error and gives nullptr.
std::shared_ptr<Texture> LoadTexture(const std::filesystem::path& file);

}  // namespace Quorvel::Engine
