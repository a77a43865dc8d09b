#pragma once

#include <cstdint>
#include <memory>

#include "VisualEffects/GlobeEffects/Brush.h"

namespace Quorvel::VisualEffects::GlobeEffects {

// The globe's brushes, drawn in code: soft discs, rings and blots over the brush's square, which
// the stamp maps onto the cap it paints (the square's inscribed circle is the cap's edge).
struct BrushArt {
    // A one-channel disc fading out towards the edge from `hardness` (0..1) of the radius; `roughness`
    // breaks the edge with a seeded ripple.
    static std::shared_ptr<const Engine::Texture> SoftDisc(int size, float hardness, float roughness,
                                                           std::uint32_t seed);
    // A crater: a dark floor inside a lighter raised rim, the rim fading into the ground.
    static std::shared_ptr<const Engine::Texture> Crater(int size, std::uint32_t seed);
    // A burn mark: a black core with a glowing brown fringe.
    static std::shared_ptr<const Engine::Texture> Burn(int size, std::uint32_t seed);
    // The shipped set: entries "Crater", "CraterSmall", "Burn", "Scorch"; groups "Craters", "Burns".
    static BrushSet ShippedSet();
};

}  // namespace Quorvel::VisualEffects::GlobeEffects
