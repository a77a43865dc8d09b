#pragma once

#include <string>

#include "engine/Render/Texture.h"

namespace Quorvel::Engine {

// A texture that blits render into: RGBA8 or R8, no depth. Release frees its pixels; a released
// texture keeps its size and reports it, so a late blit into it is refused, not a crash.
class RenderTexture final : public Texture {
public:
    RenderTexture(std::string name, int width, int height, Format format)
        : Texture(std::move(name), width, height, format) {}

    bool IsReleased() const { return released_; }
    void Release() {
        released_ = true;
        auto& pixels = EditPixels();
        pixels.clear();
        pixels.shrink_to_fit();
    }

    // The target that clears and blits without a target of their own write to (none at start).
    static RenderTexture* Active();
    static void SetActive(RenderTexture* texture);

private:
    bool released_ = false;
};

}  // namespace Quorvel::Engine
