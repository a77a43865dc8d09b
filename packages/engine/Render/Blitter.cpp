/*
 * Runs blits on the CPU by looking up a program under the material's shader name and handing it
 * the pixels. Blit checks both textures, finds the program and, when size or format differs,
 * passes the source through Copy first, so a program can index both textures alike. Copy does its
 * own checks because it is also called directly.
 */
#include "engine/Render/Blitter.h"

#include <algorithm>
#include <cstring>

#include "logging/QuorLog.h"

namespace Quorvel::Engine {

namespace {

// One pixel of `source` as RGBA bytes; an R8 texel reads as (r, r, r, r).
void ReadTexel(const Texture& source, int x, int y, std::uint8_t out[4]) {
    const auto& pixels = source.Pixels();
    // Rows are stored one after another without padding, so this is a texel index; RGBA scales it
    // by 4 to get a byte offset.
    const std::size_t at =
        static_cast<std::size_t>(y) * static_cast<std::size_t>(source.Width()) + static_cast<std::size_t>(x);
    if (source.GetFormat() == Texture::Format::R8) {
        out[0] = out[1] = out[2] = out[3] = pixels[at];
        return;
    }
    std::memcpy(out, &pixels[at * 4], 4);
}

bool Usable(const Texture& texture) {
    // Copy divides by the target's size and indexes pixels unchecked, so it relies on non-zero
    // sides and a buffer of exactly width * height * channels bytes.
    return texture.Width() > 0 && texture.Height() > 0 &&
           texture.Pixels().size() == static_cast<std::size_t>(texture.Width()) *
                                          static_cast<std::size_t>(texture.Height()) *
                                          static_cast<std::size_t>(texture.Channels());
}

}  // namespace

void CpuBlitter::Register(std::string shaderName, Program program) {
    // Registering a name again replaces its program, which keeps names unique in the list.
    for (auto& entry : programs_) {
        if (entry.Shader == shaderName) {
            entry.Run = std::move(program);
            return;
        }
    }
    programs_.push_back({std::move(shaderName), std::move(program)});
}

bool CpuBlitter::IsRegistered(const std::string& shaderName) const {
    return std::any_of(programs_.begin(), programs_.end(),
                       [&](const Entry& entry) { return entry.Shader == shaderName; });
}

void CpuBlitter::Blit(const Texture& source, RenderTexture& target, const Material& material, int pass) {
    if (target.IsReleased() || !Usable(target) || !Usable(source)) {
        return;
    }
    const auto found = std::find_if(programs_.begin(), programs_.end(), [&](const Entry& entry) {
        return entry.Shader == material.ShaderName();
    });
    if (found == programs_.end()) {
        // Remembers each missing name, so a blit repeated every frame logs one error rather than
        // one per frame.
        if (std::find(reported_.begin(), reported_.end(), material.ShaderName()) == reported_.end()) {
            reported_.push_back(material.ShaderName());
            Utilities::Logging::QuorLog::Error("No blit program for shader \"" + material.ShaderName() +
                                               "\": the blit is skipped");
        }
        return;
    }
    if (source.Width() == target.Width() && source.Height() == target.Height() &&
        source.GetFormat() == target.GetFormat()) {
        found->Run(source, target, material, pass);
        return;
    }
    // The scratch takes the target's size and format, so Copy does both the resampling and the
    // channel conversion before the program runs.
    RenderTexture scratch("BlitSource", target.Width(), target.Height(), target.GetFormat());
    Copy(source, scratch);
    found->Run(scratch, target, material, pass);
}

void CpuBlitter::Copy(const Texture& source, RenderTexture& target) {
    if (target.IsReleased() || !Usable(target) || !Usable(source)) {
        return;
    }
    auto& out = target.EditPixels();
    if (source.Width() == target.Width() && source.Height() == target.Height() &&
        source.GetFormat() == target.GetFormat()) {
        // Equal size and format, with both buffers checked by Usable, mean out.size() is also the
        // source's byte count.
        std::memcpy(out.data(), source.Pixels().data(), out.size());
        return;
    }
    const int channels = target.Channels();
    std::uint8_t texel[4];
    for (int y = 0; y < target.Height(); ++y) {
        // Nearest-texel sampling, rounded down: 2 source rows into 4 target rows read 0, 0, 1, 1,
        // and 4 into 2 read 0, 2.
        const int sy = std::min(source.Height() - 1, y * source.Height() / target.Height());
        for (int x = 0; x < target.Width(); ++x) {
            const int sx = std::min(source.Width() - 1, x * source.Width() / target.Width());
            ReadTexel(source, sx, sy, texel);
            const std::size_t at = (static_cast<std::size_t>(y) * static_cast<std::size_t>(target.Width()) +
                                    static_cast<std::size_t>(x)) *
                                   static_cast<std::size_t>(channels);
            if (channels == 1) {
                // An R8 target keeps only the red channel of an RGBA source.
                out[at] = texel[0];
            } else {
                std::memcpy(&out[at], texel, 4);
            }
        }
    }
}

}  // namespace Quorvel::Engine
