/*
 * Registers one late-update callback that steps the live particle systems first and then samples
 * the live trails.
 */
#include "engine/Render/ParticleSimulator.h"

#include "engine/Render/ParticleSystem.h"
#include "engine/Render/TrailRenderer.h"

namespace Quorvel::Engine {

ParticleSimulator::ParticleSimulator(FrameLoop& frames, TimeScale trailTimeScale)
    : trailTimeScale_(std::move(trailTimeScale)) {
    // The trail time scale is asked for again on each frame, so a change applies from the next
    // step.
    frame_ = frames.Add(FramePhase::LateUpdate, [this](float deltaTime) {
        StepAll(deltaTime, trailTimeScale_ ? trailTimeScale_() : 1.0f);
    });
}

void ParticleSimulator::StepAll(float deltaTime, float trailTimeScale) {
    // Index loops: nothing here joins or leaves the lists, and no snapshot is needed.
    const auto& systems = ParticleSystem::ActiveSystems();
    for (std::size_t i = 0; i < systems.size(); ++i) {
        // Each system's own speed scales its step; trails use the shared scale instead.
        systems[i]->Simulate(deltaTime * systems[i]->SimulationSpeed());
    }
    const auto& trails = TrailRenderer::ActiveTrails();
    for (std::size_t i = 0; i < trails.size(); ++i) {
        trails[i]->Sample(deltaTime * trailTimeScale);
    }
}

}  // namespace Quorvel::Engine
