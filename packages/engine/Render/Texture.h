#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "engine/Render/ResourceId.h"

namespace Quorvel::Engine {

// A 2D texture held as pixels in memory: four 8-bit channels (RGBA) or one (R).
// Version rises with every change so a renderer uploads it again.
class Texture {
public:
    enum class Format { RGBA8, R8 };

    Texture(std::string name, int width, int height, Format format = Format::RGBA8)
        : name_(std::move(name)),
          width_(width),
          height_(height),
          format_(format),
          pixels_(static_cast<std::size_t>(width > 0 ? width : 0) *
                  static_cast<std::size_t>(height > 0 ? height : 0) * (format == Format::RGBA8 ? 4u : 1u)) {}

    Texture(const Texture&) = delete;
    Texture& operator=(const Texture&) = delete;

    // Unique among the textures and meshes of a run (a renderer's cache key).
    std::uint64_t Id() const { return id_; }
    const std::string& Name() const { return name_; }
    int Width() const { return width_; }
    int Height() const { return height_; }
    Format GetFormat() const { return format_; }
    int Channels() const { return format_ == Format::RGBA8 ? 4 : 1; }

    const std::vector<std::uint8_t>& Pixels() const { return pixels_; }
    // Row 0 is the bottom row. Writing marks the texture modified.
    std::vector<std::uint8_t>& EditPixels() {
        ++version_;
        return pixels_;
    }
    std::uint64_t Version() const { return version_; }

private:
    std::string name_;
    int width_;
    int height_;
    Format format_;
    std::vector<std::uint8_t> pixels_;
    std::uint64_t version_ = 1;
    std::uint64_t id_ = NextResourceId();
};

}  // namespace Quorvel::Engine
