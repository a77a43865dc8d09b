/*
 * Samples stb's 3D Perlin noise on the fixed slice z = 0.5 and clamps the remapped result.
 */
#include "engine/Math/Noise.h"

#include <stb_perlin.h>

namespace Quorvel::Engine {

float PerlinNoise(float x, float y) {
    const float n = stb_perlin_noise3(x, y, 0.5f, 0, 0, 0);
    const float mapped = (n + 1.0f) * 0.5f;
    return mapped < 0.0f ? 0.0f : (mapped > 1.0f ? 1.0f : mapped);
}

}  // namespace Quorvel::Engine
