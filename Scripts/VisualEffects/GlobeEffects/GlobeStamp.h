#pragma once

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "engine/Render/Blitter.h"

namespace Quorvel::VisualEffects::GlobeEffects {

// The painters' shader: copies its source and lays one brush stamp over it, centred on the globe
// direction "_Position" with the angular radius "_Size" (radians), the brush "_BrushTex" (plain
// white without one) tinted by "_BrushTint" and scaled by "_Strength" (1 when unset).
// Colour targets take the stamp over what they hold by its alpha; one-channel targets add its
// red channel towards 1, so a stamp only ever adds.
//
// The globe's texture mapping: u runs with the longitude from -180 (u = 0) through 0 (+X) to 180
// degrees, 90 E being +Z; v with the latitude from the south pole (v = 0, row 0) to the north
// pole (+Y). The globe shaders read the painted textures the same way.
struct GlobeStamp {
    static constexpr const char* ShaderName = "GlobePainter";

    static glm::vec2 ToUv(const glm::vec3& direction);
    static glm::vec3 FromUv(const glm::vec2& uv);

    static void Register(Engine::CpuBlitter& blitter);
    static void Run(const Engine::Texture& source, Engine::RenderTexture& target,
                    const Engine::Material& material);
};

}  // namespace Quorvel::VisualEffects::GlobeEffects
