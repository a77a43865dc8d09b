#pragma once

#include <memory>
#include <string>
#include <utility>

#include <glm/vec2.hpp>
#include <glm/vec4.hpp>

#include "engine/Render/Texture.h"

namespace Quorvel::Engine {

// A picture cut from a texture: the texture, the part of it in texture coordinates
// (x, y of the lower-left corner, width, height; 0..1) and its size in world units.
struct Sprite {
    std::string Name;
    std::shared_ptr<const Texture> SourceTexture;
    glm::vec4 UvRect{0.0f, 0.0f, 1.0f, 1.0f};
    glm::vec2 Size{1.0f, 1.0f};
};

}  // namespace Quorvel::Engine
