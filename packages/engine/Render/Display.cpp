/*
 * Keeps a windowless run's screen state in plain members that requests change at once, and turns
 * its quality level into the particle emission share, a static setting of ParticleSystem.
 */
#include "engine/Render/Display.h"

#include <algorithm>

#include "engine/Render/ParticleSystem.h"

namespace Quorvel::Engine {

HeadlessDisplay::HeadlessDisplay()
    : HeadlessDisplay({{1280, 720, 60}, {1600, 900, 60}, {1920, 1080, 60}}, {1280, 720, 60}) {}

HeadlessDisplay::HeadlessDisplay(std::vector<Resolution> modes, Resolution window)
    : modes_(std::move(modes)), window_(window) {}

Resolution HeadlessDisplay::CurrentResolution() const {
    // With no modes, the window size stands in, so back() below never meets an empty list.
    if (fullScreen_ || modes_.empty()) {
        return window_;
    }
    // The desktop runs at the display's largest mode.
    return modes_.back();
}

void HeadlessDisplay::SetResolution(int width, int height, bool fullScreen) {
    // A non-positive size keeps the old one, but the full-screen flag still changes; the refresh
    // rate stays.
    if (width > 0 && height > 0) {
        window_.Width = width;
        window_.Height = height;
    }
    fullScreen_ = fullScreen;
}

void HeadlessDisplay::SetQualityLevel(int level) {
    // Level 7 becomes 2, giving share 1.0.
    quality_ = std::clamp(level, 0, QUALITY_LEVELS - 1);
    ApplyQualityLevel(quality_);
}

float ParticleShareOf(int qualityLevel) {
    return qualityLevel <= 0 ? 0.25f : qualityLevel == 1 ? 0.5f : 1.0f;
}

void ApplyQualityLevel(int qualityLevel) {
    ParticleSystem::SetEmissionShare(ParticleShareOf(qualityLevel));
}

}  // namespace Quorvel::Engine
