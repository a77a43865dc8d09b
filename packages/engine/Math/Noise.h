#pragma once

namespace Quorvel::Engine {

// Smooth two-dimensional gradient noise with values in about 0..1.
float PerlinNoise(float x, float y);

}  // namespace Quorvel::Engine
