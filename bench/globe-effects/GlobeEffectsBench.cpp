// The globe painters as a busy match uses them, headless: one painter stamp (an impact's charring
// on the 1024 x 512 one-channel texture), and a frame of painting with the painted textures bound
// as globals (an impact's crater on the 1024 x 512 colour surface and its charring, and the fog's
// fade step). Beside each the floor: the bare blits of the same sizes a stamp cannot do without
// (the target written from the buffer, then the buffer from the target), in the same run.
#include <benchmark/benchmark.h>

#include <cmath>
#include <cstring>
#include <memory>
#include <vector>

#include "VisualEffects/GlobeEffects/BrushArt.h"
#include "VisualEffects/GlobeEffects/BrushProvider.h"
#include "VisualEffects/GlobeEffects/GlobePainterProperties.h"
#include "VisualEffects/GlobeEffects/GlobePainters.h"
#include "VisualEffects/GlobeEffects/GlobeStamp.h"
#include "VisualEffects/GlobeEffects/ImpactPainter.h"
#include "engine/Render/RenderTexture.h"
#include "engine/Render/ShaderGlobals.h"

namespace {

using namespace Quorvel;
using namespace Quorvel::VisualEffects::GlobeEffects;

constexpr int Width = 1024;
constexpr int Height = 512;
// A rocket's impact radius (radians).
constexpr float ImpactSize = 0.06f;

std::shared_ptr<Engine::CpuBlitter> Blitter() {
    auto blitter = std::make_shared<Engine::CpuBlitter>();
    GlobeStamp::Register(*blitter);
    return blitter;
}

glm::vec3 Impact(int i) {
    const float a = 0.61f * static_cast<float>(i);
    return 5.0f * glm::vec3(std::cos(std::sin(a) * 0.9f) * std::cos(a), std::sin(std::sin(a) * 0.9f),
                            std::cos(std::sin(a) * 0.9f) * std::sin(a));
}

// Two bare copies of a texture of this size and format: the floor of one stamp.
struct BareBlit {
    explicit BareBlit(Engine::Texture::Format format)
        : target("Target", Width, Height, format), buffer("Buffer", Width, Height, format) {}
    void Run() {
        std::memcpy(target.EditPixels().data(), buffer.Pixels().data(), target.Pixels().size());
        std::memcpy(buffer.EditPixels().data(), target.Pixels().data(), buffer.Pixels().size());
        benchmark::DoNotOptimize(buffer.Pixels().data());
    }
    Engine::RenderTexture target;
    Engine::RenderTexture buffer;
};

void BM_PainterStamp(benchmark::State& state) {
    CharredEarthPainter::Settings s;
    s.TextureWidth = Width;
    s.TextureHeight = Height;
    s.BrushStrength = 0.9f;
    s.RevealTextures = {BrushArt::SoftDisc(64, 0.35f, 0.3f, 3)};
    CharredEarthPainter painter(std::move(s), Blitter(), std::make_shared<Engine::RandomSource>(1));
    int i = 0;
    for (auto _ : state) {
        painter.Draw(Impact(i++), ImpactSize);
    }
    benchmark::DoNotOptimize(painter.Texture().Target()->Pixels().data());
    painter.Dispose();
    Engine::ShaderGlobals::Reset();
}
BENCHMARK(BM_PainterStamp)->Unit(benchmark::kMicrosecond);

void BM_PainterStamp_Floor(benchmark::State& state) {
    BareBlit blit(Engine::Texture::Format::R8);
    for (auto _ : state) {
        blit.Run();
    }
}
BENCHMARK(BM_PainterStamp_Floor)->Unit(benchmark::kMicrosecond);

void BM_PaintedFrame(benchmark::State& state) {
    const auto blitter = Blitter();
    const auto random = std::make_shared<Engine::RandomSource>(1);
    auto surface = std::make_shared<GlobePainter>(GlobePainter::Settings{Width, Height, nullptr}, blitter);
    CharredEarthPainter::Settings c;
    c.TextureWidth = Width;
    c.TextureHeight = Height;
    c.RevealTextures = {BrushArt::SoftDisc(64, 0.35f, 0.3f, 3)};
    auto charring = std::make_shared<CharredEarthPainter>(std::move(c), blitter, random);
    FogOfWarPainter::Settings f;
    f.FadeSpeed = 0.5f;
    FogOfWarPainter fog(std::move(f), blitter, nullptr);
    ImpactPainter impacts(surface, charring, std::make_shared<BrushProvider>(BrushArt::ShippedSet(), random),
                          nullptr);
    fog.Enable();
    int i = 0;
    for (auto _ : state) {
        impacts.DrawImpact(Impact(i++), ImpactSize, {true, "Craters"});
        fog.OnUpdate(1.0f / 60.0f);
    }
    benchmark::DoNotOptimize(
        Engine::ShaderGlobals::GetTexture(GlobePainterProperties::SurfaceShaderTex()).get());
    fog.Dispose();
    surface->Dispose();
    charring->Dispose();
    Engine::ShaderGlobals::Reset();
}
BENCHMARK(BM_PaintedFrame)->Unit(benchmark::kMicrosecond);

void BM_PaintedFrame_Floor(benchmark::State& state) {
    BareBlit colour(Engine::Texture::Format::RGBA8);
    BareBlit charred(Engine::Texture::Format::R8);
    for (auto _ : state) {
        colour.Run();
        charred.Run();
    }
}
BENCHMARK(BM_PaintedFrame_Floor)->Unit(benchmark::kMicrosecond);

}  // namespace
