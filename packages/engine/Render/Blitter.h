#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/Render/Material.h"
#include "engine/Render/RenderTexture.h"

namespace Quorvel::Engine {

// Renders one texture into another through a material's shader, or copies it.
class IBlitter {
public:
    virtual ~IBlitter() = default;
    // Writes every pixel of `target` from `source` through pass `pass` of the material's shader.
    virtual void Blit(const Texture& source, RenderTexture& target, const Material& material, int pass) = 0;
    // Copies `source` into `target`, resampled when the sizes differ.
    virtual void Copy(const Texture& source, RenderTexture& target) = 0;
};

// The blitter of the headless engine and the desktop alike: shaders for blits are programs over
// the pixels, registered by shader name. Render textures are pixels in memory that the desktop
// uploads when their version changes, so both draw the same picture. A shader nobody registered
// is reported once and leaves the target as it was.
class CpuBlitter final : public IBlitter {
public:
    // The pixels of `target` from `source` (same size and format as the target, guaranteed by the
    // blitter: a differing source is first resampled into a scratch texture).
    using Program =
        std::function<void(const Texture& source, RenderTexture& target, const Material& material, int pass)>;

    void Register(std::string shaderName, Program program);
    bool IsRegistered(const std::string& shaderName) const;

    void Blit(const Texture& source, RenderTexture& target, const Material& material, int pass) override;
    void Copy(const Texture& source, RenderTexture& target) override;

private:
    struct Entry {
        std::string Shader;
        Program Run;
    };
    std::vector<Entry> programs_;
    std::vector<std::string> reported_;
};

}  // namespace Quorvel::Engine
