#pragma once

#include <cstdint>
#include <vector>

#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

#include "engine/Animation/AnimationCurve.h"
#include "engine/Render/LineRenderer.h"
#include "engine/Render/LiveList.h"
#include "engine/Render/Renderer.h"

namespace Quorvel::Engine {

// Where live particles are kept: in the world (they stay where they were emitted when the
// system moves) or in the system's own space (they move with it).
enum class ParticleSpace { World, Local };

// How a particle system emits and how its particles change over their lives.
struct ParticleSettings {
    // Seconds of one emission cycle; a looping system starts a new cycle at its end.
    float Duration = 1.0f;
    bool Looping = false;
    // Starts playing whenever its object becomes active (a pooled effect spawned again).
    bool PlayOnEnable = false;
    // Particles emitted at once when the system starts playing, then per second while it emits.
    int Burst = 0;
    float RateOverTime = 10.0f;
    // Seconds a particle lives, each drawn within Lifetime x (1 +- LifetimeVariation).
    float Lifetime = 1.0f;
    float LifetimeVariation = 0.0f;
    // World units per second along a direction inside the cone about the system's forward axis
    // (ConeAngle 180 degrees: every direction), each drawn within Speed x (1 +- SpeedVariation).
    float Speed = 1.0f;
    float SpeedVariation = 0.0f;
    float ConeAngle = 25.0f;
    // Fraction of its speed a particle loses per second.
    float Drag = 0.0f;
    // Diameter in world units at birth, times SizeOverLifetime at the normalized age (empty: 1).
    float Size = 0.1f;
    AnimationCurve SizeOverLifetime;
    Gradient ColorOverLifetime;
    ParticleSpace Space = ParticleSpace::World;
    // Live particles at most; the store is made this big when the system is made, so emitting
    // never allocates.
    int MaxParticles = 64;
    std::uint32_t Seed = 1;
};

// A particle system: emits camera-facing round particles that age, move, grow and change colour.
// It advances only when stepped (ParticleSimulator steps the live systems once per frame by
// its frame time times SimulationSpeed). Main thread only.
class ParticleSystem final : public Renderer {
public:
    struct Particle {
        glm::vec3 Position;  // world or local, as the settings' space
        glm::vec3 Velocity;
        float Age;
        float Lifetime;
    };

    explicit ParticleSystem(ParticleSettings settings = {});

    Kind GetKind() const override { return Kind::Particles; }
    Bounds WorldBounds() const override;

    const ParticleSettings& Settings() const { return settings_; }
    // Takes effect for particles emitted from now on; the store keeps its size when it shrinks.
    void SetSettings(ParticleSettings settings);

    // Starts a new emission cycle (with its burst); live particles stay.
    void Play();
    // Stops emitting; live particles live on.
    void Stop();
    // Removes every live particle.
    void Clear();
    bool IsEmitting() const { return emitting_; }
    int ParticleCount() const { return static_cast<int>(particles_.size()); }
    // Emitting, or still holding a particle.
    bool IsAlive() const { return emitting_ || !particles_.empty(); }

    float SimulationSpeed() const { return simulationSpeed_; }
    void SetSimulationSpeed(float speed) { simulationSpeed_ = speed > 0.0f ? speed : 0.0f; }

    // Advances by `deltaTime` seconds of the system's own time.
    void Simulate(float deltaTime);

    const std::vector<Particle>& Particles() const { return particles_; }
    // Particle i's world position, diameter and colour now.
    glm::vec3 WorldPosition(const Particle& particle) const;
    float SizeOf(const Particle& particle) const;
    glm::vec4 ColorOf(const Particle& particle) const;

    static const std::vector<ParticleSystem*>& ActiveSystems() { return LiveList<ParticleSystem>::Items(); }

    // The share of their particles that every system emits, 0 to 1 (1 unless the display's
    // quality level says less): bursts and rates are scaled, a burst keeping at least one.
    static void SetEmissionShare(float share);
    static float EmissionShare();

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    float Draw01();
    void Emit(int count);

    ParticleSettings settings_;
    std::vector<Particle> particles_;
    bool emitting_ = false;
    float cycleTime_ = 0.0f;
    float emitDebt_ = 0.0f;
    float simulationSpeed_ = 1.0f;
    std::uint32_t random_;
    LiveList<ParticleSystem>::Membership liveSystem_;
};

// True when at least one system exists and is emitting or still holds a particle.
bool AreParticlesAlive(const std::vector<ParticleSystem*>& systems);

}  // namespace Quorvel::Engine
