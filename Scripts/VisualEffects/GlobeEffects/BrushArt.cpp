/*
 * Paints the globe's brush textures pixel by pixel from formulas instead of loading images. Each
 * brush gives a small function of radius and angle to a shared walker, which samples it at the
 * pixel centres and stores the result as bytes. A seeded ripple moves the outer edge with the
 * angle, so a seed fixes a brush's outline. The set built at the end pairs these textures with
 * tints and groups them by position.
 */
#include "VisualEffects/GlobeEffects/BrushArt.h"

#include <algorithm>
#include <cmath>

#include <glm/vec3.hpp>

#include "engine/Random/RandomSource.h"

namespace Quorvel::VisualEffects::GlobeEffects {

namespace {

constexpr float TAU = 6.2831853f;

// A seeded ripple around the edge: the sum of three waves of drawn phases.
struct EdgeRipple {
    // Draws the three phases in order, so the same seed gives the same outline again.
    explicit EdgeRipple(std::uint32_t seed) {
        Engine::RandomSource random(seed);
        for (float& phase : phases) {
            phase = random.Value() * TAU;
        }
    }
    // Dividing by 1.9, the sum of the weights 1, 0.6 and 0.3, keeps the result within -1..1. The
    // whole-number frequencies make the wave meet itself where the angle jumps from pi to -pi; a
    // fractional one would leave a visible seam there.
    float At(float angle) const {
        return (std::sin(3.0f * angle + phases[0]) + 0.6f * std::sin(7.0f * angle + phases[1]) +
                0.3f * std::sin(13.0f * angle + phases[2])) /
               1.9f;
    }
    float phases[3]{};
};

// Clamps before scaling, so the cast cannot overflow; adding 0.5 rounds to nearest. For example
// 0.5 gives 128 and 1.0 gives 255.
std::uint8_t Byte(float value) {
    return static_cast<std::uint8_t>(std::clamp(value, 0.0f, 1.0f) * 255.0f + 0.5f);
}

// Walks the brush square: `paint(r, angle)` gives RGBA for the point at radius r (1 at the edge).
template <class Paint>
std::shared_ptr<const Engine::Texture> Draw(const char* name, int size, Engine::Texture::Format format,
                                            Paint paint) {
    auto texture = std::make_shared<Engine::Texture>(name, size, size, format);
    auto& pixels = texture->EditPixels();
    const int channels = texture->Channels();
    for (int y = 0; y < size; ++y) {
        for (int x = 0; x < size; ++x) {
            // Samples the pixel's centre, mapped to -1..1. At size 64 column 0 gives -0.984 and
            // column 63 gives 0.984, so the picture is symmetric. Corners lie beyond radius 1,
            // where a brush must come out transparent.
            const float u = (static_cast<float>(x) + 0.5f) / static_cast<float>(size) * 2.0f - 1.0f;
            const float v = (static_cast<float>(y) + 0.5f) / static_cast<float>(size) * 2.0f - 1.0f;
            const glm::vec4 colour = paint(std::sqrt(u * u + v * v), std::atan2(v, u));
            const std::size_t at =
                (static_cast<std::size_t>(y) * static_cast<std::size_t>(size) + static_cast<std::size_t>(x)) *
                static_cast<std::size_t>(channels);
            // A one-channel texture keeps only the alpha. The other branch writes four bytes per
            // pixel, so the format must have either one channel or four.
            if (channels == 1) {
                pixels[at] = Byte(colour.a);
                continue;
            }
            for (int c = 0; c < 4; ++c) {
                pixels[at + static_cast<std::size_t>(c)] = Byte(colour[c]);
            }
        }
    }
    return texture;
}

// Eases from 0 at edge0 to 1 at edge1 with a flat slope at both ends. The two edges must differ,
// as their gap is the divisor.
float Smooth(float edge0, float edge1, float x) {
    const float t = std::clamp((x - edge0) / (edge1 - edge0), 0.0f, 1.0f);
    return t * t * (3.0f - 2.0f * t);
}

}  // namespace

std::shared_ptr<const Engine::Texture> BrushArt::SoftDisc(int size, float hardness, float roughness,
                                                          std::uint32_t seed) {
    const EdgeRipple ripple(seed);
    return Draw("SoftDisc", size, Engine::Texture::Format::R8, [&](float r, float angle) {
        // The ripple only pulls the edge inwards, between 1 - roughness and 1. With roughness 0.12
        // it lies in 0.88..1, and the fade starts at `hardness` times that edge.
        const float edge = 1.0f - roughness * (0.5f + 0.5f * ripple.At(angle));
        return glm::vec4(1.0f - Smooth(hardness * edge, edge, r));
    });
}

std::shared_ptr<const Engine::Texture> BrushArt::Crater(int size, std::uint32_t seed) {
    const EdgeRipple ripple(seed);
    return Draw("Crater", size, Engine::Texture::Format::RGBA8, [&](float r, float angle) {
        const float edge = 0.92f - 0.08f * (0.5f + 0.5f * ripple.At(angle));
        const float floor = 1.0f - Smooth(0.35f * edge, 0.6f * edge, r);
        // The rim climbs to its peak at 0.62 of the edge and then falls to zero at the edge. At
        // the peak the floor's weight is already 0, so alpha is 0.8; at the centre it is 0.9.
        const float rim = Smooth(0.45f * edge, 0.62f * edge, r) * (1.0f - Smooth(0.62f * edge, edge, r));
        const glm::vec3 floorColour(0.10f, 0.08f, 0.07f);
        const glm::vec3 rimColour(0.42f, 0.36f, 0.30f);
        const glm::vec3 colour = floorColour * floor + rimColour * (1.0f - floor);
        return glm::vec4(colour, std::clamp(floor * 0.9f + rim * 0.8f, 0.0f, 1.0f));
    });
}

std::shared_ptr<const Engine::Texture> BrushArt::Burn(int size, std::uint32_t seed) {
    const EdgeRipple ripple(seed);
    return Draw("Burn", size, Engine::Texture::Format::RGBA8, [&](float r, float angle) {
        // The edge wanders between 0.70 and 0.95, a rougher outline than the crater's. The core
        // has turned fully brown at 0.55 of the edge, just where alpha starts to fall, so only the
        // fringe fades out.
        const float edge = 0.95f - 0.25f * (0.5f + 0.5f * ripple.At(angle));
        const float core = 1.0f - Smooth(0.2f * edge, 0.55f * edge, r);
        const glm::vec3 colour =
            glm::vec3(0.03f, 0.02f, 0.02f) * core + glm::vec3(0.45f, 0.20f, 0.06f) * (1.0f - core);
        return glm::vec4(colour, 0.9f * (1.0f - Smooth(0.55f * edge, edge, r)));
    });
}

BrushSet BrushArt::ShippedSet() {
    BrushSet set;
    set.Entries.push_back({"Crater", {Crater(64, 11), glm::vec4(1.0f)}});
    set.Entries.push_back({"CraterSmall", {Crater(64, 23), glm::vec4(0.9f, 0.9f, 0.9f, 0.85f)}});
    set.Entries.push_back({"Burn", {Burn(64, 37), glm::vec4(1.0f)}});
    set.Entries.push_back({"Scorch", {Burn(64, 41), glm::vec4(0.8f, 0.8f, 0.8f, 0.7f)}});
    // Groups refer to entries by their position above, so a new entry belongs at the end unless
    // these indices are changed too.
    set.Groups.push_back({"Craters", {0, 1}});
    set.Groups.push_back({"Burns", {2, 3}});
    return set;
}

}  // namespace Quorvel::VisualEffects::GlobeEffects
