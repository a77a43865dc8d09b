/*
 * Decodes an image file into a new texture: it checks that the file exists, decodes it, rejects
 * sizes over 8192 on either side, then copies the rows in reverse order. Each failure is logged
 * and ends in nullptr.
 */
#include "engine/Render/TextureFile.h"

#include <stb_image.h>

#include <cstring>

#include "logging/QuorLog.h"

namespace Quorvel::Engine {

std::shared_ptr<Texture> LoadTexture(const std::filesystem::path& file) {
    // With an error code passed in, a filesystem error counts as a missing file instead of
    // throwing.
    std::error_code error;
    if (!std::filesystem::is_regular_file(file, error)) {
        Utilities::Logging::QuorLog::Error("Texture " + file.string() + " is missing");
        return nullptr;
    }
    int width = 0, height = 0, channels = 0;
    // Asking for 4 channels makes stb_image convert to RGBA, which matches the texture's default
    // format and the row size below.
    unsigned char* pixels = stbi_load(file.string().c_str(), &width, &height, &channels, 4);
    if (!pixels || width <= 0 || height <= 0 || width > 8192 || height > 8192) {
        Utilities::Logging::QuorLog::Error("Texture " + file.string() + " could not be read: " +
                                           (pixels ? "too large" : stbi_failure_reason()));
        // Reached with null too, which stb_image's free accepts.
        stbi_image_free(pixels);
        return nullptr;
    }
    auto texture = std::make_shared<Texture>(file.stem().string(), width, height);
    auto& target = texture->EditPixels();
    const std::size_t row = static_cast<std::size_t>(width) * 4u;
    // The file's rows run top to bottom, the texture's bottom to top.
    for (int y = 0; y < height; ++y) {
        // With height 4, file row 0 lands in texture row 3 and file row 3 in row 0.
        std::memcpy(target.data() + static_cast<std::size_t>(height - 1 - y) * row,
                    pixels + static_cast<std::size_t>(y) * row, row);
    }
    stbi_image_free(pixels);
    return texture;
}

}  // namespace Quorvel::Engine
