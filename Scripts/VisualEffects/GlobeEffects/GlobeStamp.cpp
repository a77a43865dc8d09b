/*
 * Draws one brush stamp onto a globe texture on the CPU. Register gives Run to the blitter under
 * the shader name; Run copies the source, narrows the work to the rows and columns that the
 * stamp's spherical cap can touch, tests each of those texels by its angle from the centre and
 * blends the brush there. ToUv and FromUv define the mapping between directions and texture
 * coordinates. Run repeats that mapping inline for texel centres, so a change to it has to be made
 * in all three.
 */
#include "VisualEffects/GlobeEffects/GlobeStamp.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <vector>

#include <glm/geometric.hpp>

#include "VisualEffects/GlobeEffects/GlobePainterProperties.h"

namespace Quorvel::VisualEffects::GlobeEffects {

namespace {

constexpr float PI = 3.14159265358979f;

// The brush at (u, v) in [0, 1]², as RGBA in [0, 1]; an R8 brush is grey with alpha = grey.
glm::vec4 SampleBrush(const Engine::Texture* brush, float u, float v) {
    if (!brush || brush->Width() <= 0 || brush->Height() <= 0 || brush->Pixels().empty()) {
        return glm::vec4(1.0f);
    }
    // Nearest texel; the clamp matters at u = 1, which on a brush 64 wide would give column 64
    // instead of 63.
    const int x = std::clamp(static_cast<int>(u * static_cast<float>(brush->Width())), 0, brush->Width() - 1);
    const int y =
        std::clamp(static_cast<int>(v * static_cast<float>(brush->Height())), 0, brush->Height() - 1);
    const std::size_t at =
        static_cast<std::size_t>(y) * static_cast<std::size_t>(brush->Width()) + static_cast<std::size_t>(x);
    const auto& p = brush->Pixels();
    if (brush->GetFormat() == Engine::Texture::Format::R8) {
        const float grey = static_cast<float>(p[at]) / 255.0f;
        return glm::vec4(grey);
    }
    return glm::vec4(p[at * 4], p[at * 4 + 1], p[at * 4 + 2], p[at * 4 + 3]) / 255.0f;
}

// Adding 0.5 rounds to the nearest byte instead of truncating: 0.5 becomes 128.
std::uint8_t ToByte(float value) {
    return static_cast<std::uint8_t>(std::clamp(value, 0.0f, 1.0f) * 255.0f + 0.5f);
}

}  // namespace

// A zero vector has no direction and maps to the middle of the texture. +Z has longitude 90
// degrees and gives (0.75, 0.5).
glm::vec2 GlobeStamp::ToUv(const glm::vec3& direction) {
    const float length = glm::length(direction);
    if (length <= 0.0f) {
        return glm::vec2(0.5f);
    }
    const glm::vec3 d = direction / length;
    const float longitude = std::atan2(d.z, d.x);
    const float latitude = std::asin(std::clamp(d.y, -1.0f, 1.0f));
    return {longitude / (2.0f * PI) + 0.5f, latitude / PI + 0.5f};
}

// Inverse of ToUv with a unit-length result: (0.75, 0.5) gives +Z. At v = 0 or 1 the direction is
// a pole, whatever u is.
glm::vec3 GlobeStamp::FromUv(const glm::vec2& uv) {
    const float longitude = (uv.x - 0.5f) * 2.0f * PI;
    const float latitude = (uv.y - 0.5f) * PI;
    return {std::cos(latitude) * std::cos(longitude), std::sin(latitude),
            std::cos(latitude) * std::sin(longitude)};
}

void GlobeStamp::Register(Engine::CpuBlitter& blitter) {
    blitter.Register(ShaderName,
                     [](const Engine::Texture& source, Engine::RenderTexture& target,
                        const Engine::Material& material, int) { Run(source, target, material); });
}

void GlobeStamp::Run(const Engine::Texture& source, Engine::RenderTexture& target,
                     const Engine::Material& material) {
    auto& out = target.EditPixels();
    // Done before the checks below, so a stamp with an unusable size or position still leaves the
    // earlier picture in the target.
    std::memcpy(out.data(), source.Pixels().data(), std::min(out.size(), source.Pixels().size()));

    const glm::vec3 position = glm::vec3(material.GetVector(GlobePainterProperties::Position()));
    const float size = material.GetFloat(GlobePainterProperties::Size());
    const float length = glm::length(position);
    // The negated comparisons also reject NaN, which a plain `size <= 0` would let through.
    if (!(size > 0.0f) || !(length > 0.0f) || !std::isfinite(length)) {
        return;
    }
    // At pi the cap covers the whole globe. Beyond it the cosine rises again, so a larger size
    // would wrongly shrink the stamp.
    const float radius = std::min(size, PI);
    const glm::vec3 centre = position / length;
    const glm::vec4 tint = material.GetVector(GlobePainterProperties::BrushTint(), glm::vec4(1.0f)) *
                           (material.HasFloat(GlobePainterProperties::Strength())
                                ? material.GetFloat(GlobePainterProperties::Strength())
                                : 1.0f);
    const auto brush = material.GetTexture(GlobePainterProperties::BrushTexture());
    // The stamp's own frame: east and north across the centre.
    const glm::vec3 east = std::abs(centre.y) < 0.999f
                               ? glm::normalize(glm::cross(glm::vec3(0, 1, 0), centre))
                               : glm::vec3(0, 0, 1);
    const glm::vec3 north = glm::cross(centre, east);
    const float cosRadius = std::cos(radius);

    const int width = target.Width();
    const int height = target.Height();
    const int channels = target.Channels();
    const float latitude = std::asin(std::clamp(centre.y, -1.0f, 1.0f));
    // Rows the cap can reach, with one to spare on each side for rounding. On 512 rows, a centre
    // on the equator and a radius of 0.1 give rows 238 to 274. A cap that passes over a pole is
    // cut at the edge row here, and the full column range covers its far side.
    const int firstRow = std::clamp(
        static_cast<int>(std::floor(((latitude - radius) / PI + 0.5f) * static_cast<float>(height))) - 1, 0,
        height - 1);
    const int lastRow = std::clamp(
        static_cast<int>(std::ceil(((latitude + radius) / PI + 0.5f) * static_cast<float>(height))) + 1, 0,
        height - 1);
    // The columns' longitudes, once per width.
    thread_local std::vector<float> columnCos, columnSin;
    // The tables depend on the width alone, so they are kept per thread and rebuilt when a target
    // of another width arrives.
    if (static_cast<int>(columnCos.size()) != width) {
        columnCos.resize(static_cast<std::size_t>(width));
        columnSin.resize(static_cast<std::size_t>(width));
        for (int x = 0; x < width; ++x) {
            const float longitude =
                ((static_cast<float>(x) + 0.5f) / static_cast<float>(width) - 0.5f) * 2.0f * PI;
            columnCos[static_cast<std::size_t>(x)] = std::cos(longitude);
            columnSin[static_cast<std::size_t>(x)] = std::sin(longitude);
        }
    }
    const float centreLongitude = std::atan2(centre.z, centre.x);
    for (int y = firstRow; y <= lastRow; ++y) {
        const float v = (static_cast<float>(y) + 0.5f) / static_cast<float>(height);
        const float rowLatitude = (v - 0.5f) * PI;
        const float cosLat = std::cos(rowLatitude);
        const float sinLat = std::sin(rowLatitude);
        // The cap's longitudes on this row (every column near a pole), with a column to spare.
        int from = 0;
        int count = width;
        if (std::abs(latitude) + radius < PI * 0.5f && cosLat > 0.0f) {
            // While the cap contains no pole, the spherical sine rule bounds its half-width in
            // longitude on this row by this value. On the equator with radius 0.1 and 1024
            // columns, 36 columns are visited instead of 1024.
            const float reach = std::asin(std::min(1.0f, std::sin(radius) / cosLat));
            const float first = (centreLongitude - reach) / (2.0f * PI) + 0.5f;
            from = static_cast<int>(std::floor(first * static_cast<float>(width))) - 1;
            // Capped at the width so that no column is visited twice, which would blend the stamp
            // there twice.
            count = std::min(
                width,
                static_cast<int>(std::ceil(2.0f * reach / (2.0f * PI) * static_cast<float>(width))) + 3);
        }
        for (int k = 0; k < count; ++k) {
            // Wraps across the 180 degree seam. `from` can be negative and % keeps the sign, hence
            // the added width: -3 on 1024 columns becomes 1021.
            const int x = ((from + k) % width + width) % width;
            const glm::vec3 d(cosLat * columnCos[static_cast<std::size_t>(x)], sinLat,
                              cosLat * columnSin[static_cast<std::size_t>(x)]);
            const float cosAngle = glm::dot(d, centre);
            // Comparing cosines rejects texels outside the cap without an acos for each.
            if (cosAngle < cosRadius) {
                continue;
            }
            const float angle = std::acos(std::clamp(cosAngle, -1.0f, 1.0f));
            const glm::vec2 across(glm::dot(d, east), glm::dot(d, north));
            const float acrossLength = glm::length(across);
            // The direction across the centre is kept, but its length becomes the share of the
            // radius, so the brush is spread evenly by angle. Halfway out along `east` gives (0.5,
            // 0), which is read at u = 0.75, v = 0.5. The rim lies on the unit circle, so the
            // corners of a brush image are not used.
            const glm::vec2 onBrush =
                acrossLength > 0.0f ? across / acrossLength * (angle / radius) : glm::vec2(0.0f);
            const glm::vec4 stamp =
                SampleBrush(brush.get(), onBrush.x * 0.5f + 0.5f, onBrush.y * 0.5f + 0.5f) * tint;
            const std::size_t at = (static_cast<std::size_t>(y) * static_cast<std::size_t>(width) +
                                    static_cast<std::size_t>(x)) *
                                   static_cast<std::size_t>(channels);
            // One-channel targets ignore the stamp's alpha. A stamp of 0.5 over 0.5 gives 0.75.
            if (channels == 1) {
                const float was = static_cast<float>(out[at]) / 255.0f;
                out[at] = ToByte(was + stamp.r * (1.0f - was));
                continue;
            }
            // Tint times strength can exceed 1, and an unclamped alpha would push the colour past
            // the stamp's own.
            const float alpha = std::clamp(stamp.a, 0.0f, 1.0f);
            for (int c = 0; c < 3; ++c) {
                const float was = static_cast<float>(out[at + static_cast<std::size_t>(c)]) / 255.0f;
                out[at + static_cast<std::size_t>(c)] = ToByte(was + (stamp[c] - was) * alpha);
            }
            // Alpha gathers coverage and never falls: 0.5 over 0.5 gives 0.75. On a cleared texel
            // a white stamp with alpha 0.5 leaves both colour and alpha at about 0.5.
            const float wasAlpha = static_cast<float>(out[at + 3]) / 255.0f;
            out[at + 3] = ToByte(wasAlpha + alpha * (1.0f - wasAlpha));
        }
    }
}

}  // namespace Quorvel::VisualEffects::GlobeEffects
