#pragma once

#include <filesystem>

#include "VisualEffects/GlobeEffects/GlobeLineRenderer.h"
#include "VisualEffects/GlobeEffects/GlobePainters.h"
#include "di/IInstaller.h"

namespace Quorvel::VisualEffects::GlobeEffects {

// The authored values of the painters and the globe lines.
struct GlobeEffectsSettings {
    int SurfaceWidth = 1024;
    int SurfaceHeight = 512;
    int CharredWidth = 1024;
    int CharredHeight = 512;
    float CharredBrushStrength = 0.9f;
    int FogWidth = 512;
    int FogHeight = 256;
    float FogAddSize = 0.05f;
    float FogFadeSpeed = 0.5f;
    GlobeLineRenderer::Settings Lines;

    // Missing or out-of-range values are logged and keep their defaults.
    static GlobeEffectsSettings Read(const std::filesystem::path& file);
};

// Binds, in this order and all made with the scope: the fog of war, the surface and the charring
// painters, the brushes, the impact painter (also the match's IImpactPainter and a game system
// that replays the hit history), the local player's fog of war, the Dravel view, then the globe line renderer
// (made on first use). The painters blit through the bound Engine::IBlitter, or a CPU blitter of their own.
class GlobeEffectsInstaller final : public Quor::DI::IInstaller {
public:
    explicit GlobeEffectsInstaller(GlobeEffectsSettings settings) : settings_(std::move(settings)) {}
    void InstallBindings(Quor::DI::Container& container) override;

private:
    GlobeEffectsSettings settings_;
};

}  // namespace Quorvel::VisualEffects::GlobeEffects
