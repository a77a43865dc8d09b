/*
 * Particles live in one vector that Emit appends to and Simulate ages, moves and prunes. Play and
 * Simulate both feed Emit, which stops at MaxParticles and draws each direction, speed and
 * lifetime from a seeded generator. Position, size, colour and bounds are worked out from that
 * state when asked for. Enabling joins the live list and may start play; disabling leaves it and
 * drops the particles.
 */
#include "engine/Render/ParticleSystem.h"

#include <algorithm>
#include <cmath>

#include <glm/common.hpp>
#include <glm/geometric.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/Scene/GameObject.h"

namespace Quorvel::Engine {

namespace {

constexpr float DegreesToRadians = 0.017453292f;

}  // namespace

// A xorshift state of zero would stay zero for good, so seed 0 becomes 1. The seed is read from
// settings_ because the parameter has been moved from by then, so settings_ must stay declared
// before random_.
ParticleSystem::ParticleSystem(ParticleSettings settings)
    : settings_(std::move(settings)), random_(settings_.Seed ? settings_.Seed : 1u) {
    particles_.reserve(static_cast<std::size_t>(std::max(settings_.MaxParticles, 0)));
}

void ParticleSystem::SetSettings(ParticleSettings settings) {
    settings_ = std::move(settings);
    particles_.reserve(static_cast<std::size_t>(std::max(settings_.MaxParticles, 0)));
}

namespace {

float emissionShare = 1.0f;

}  // namespace

void ParticleSystem::SetEmissionShare(float share) {
    // NaN and infinities fall back to the full share; clamp alone would let NaN through into later
    // counts.
    emissionShare = std::isfinite(share) ? std::clamp(share, 0.0f, 1.0f) : 1.0f;
}

float ParticleSystem::EmissionShare() {
    return emissionShare;
}

void ParticleSystem::Play() {
    emitting_ = true;
    cycleTime_ = 0.0f;
    emitDebt_ = 0.0f;
    const int burst = static_cast<int>(std::lround(static_cast<float>(settings_.Burst) * emissionShare));
    Emit(settings_.Burst > 0 ? std::max(burst, 1) : 0);
}

void ParticleSystem::Stop() {
    emitting_ = false;
}

void ParticleSystem::Clear() {
    particles_.clear();
}

float ParticleSystem::Draw01() {
    // xorshift32: cheap, and the same sequence everywhere.
    random_ ^= random_ << 13;
    random_ ^= random_ >> 17;
    random_ ^= random_ << 5;
    // The top 24 bits fit a float exactly, so the result lies in [0, 1) and cannot round up to 1.
    return static_cast<float>(random_ >> 8) * (1.0f / 16777216.0f);
}

void ParticleSystem::Emit(int count) {
    if (count <= 0 || !HasGameObject()) {
        return;
    }
    const Transform& t = GetGameObject().GetTransform();
    const bool world = settings_.Space == ParticleSpace::World;
    // World particles take the object's pose once, here; local ones start from the identity, and
    // WorldPosition applies the current transform later.
    const glm::quat rotation = world ? t.Rotation() : glm::quat(1.0f, 0.0f, 0.0f, 0.0f);
    const glm::vec3 origin = world ? t.Position() : glm::vec3(0.0f);
    const float cone = std::clamp(settings_.ConeAngle, 0.0f, 180.0f) * DegreesToRadians;
    for (int i = 0; i < count && static_cast<int>(particles_.size()) < settings_.MaxParticles; ++i) {
        // A direction uniform over the cap of the cone about +Z.
        const float cosTheta = 1.0f - Draw01() * (1.0f - std::cos(cone));
        const float sinTheta = std::sqrt(std::max(0.0f, 1.0f - cosTheta * cosTheta));
        const float phi = Draw01() * 6.2831853f;
        const glm::vec3 local(sinTheta * std::cos(phi), sinTheta * std::sin(phi), cosTheta);
        const float speed = settings_.Speed * (1.0f + settings_.SpeedVariation * (Draw01() * 2.0f - 1.0f));
        const float life =
            settings_.Lifetime * (1.0f + settings_.LifetimeVariation * (Draw01() * 2.0f - 1.0f));
        // The floor on the lifetime keeps Age / Lifetime in SizeOf and ColorOf from dividing by
        // zero.
        particles_.push_back(Particle{origin, rotation * local * speed, 0.0f, std::max(life, 1e-3f)});
    }
}

void ParticleSystem::Simulate(float deltaTime) {
    if (deltaTime <= 0.0f) {
        return;
    }
    // Ageing and moving first, so a particle emitted now starts at its origin.
    const float keep = std::max(0.0f, 1.0f - settings_.Drag * deltaTime);
    // With Drag 2 and a step of 0.1 s, keep is 0.8; its floor at zero stops a long step from
    // reversing the velocity.
    for (auto& p : particles_) {
        p.Age += deltaTime;
        p.Position += p.Velocity * deltaTime;
        p.Velocity *= keep;
    }
    // Pruning before emission frees room under MaxParticles for this step's new particles.
    particles_.erase(std::remove_if(particles_.begin(), particles_.end(),
                                    [](const Particle& p) { return p.Age >= p.Lifetime; }),
                     particles_.end());
    if (!emitting_) {
        return;
    }
    float emitTime = deltaTime;
    cycleTime_ += deltaTime;
    if (cycleTime_ >= settings_.Duration) {
        if (settings_.Looping && settings_.Duration > 0.0f) {
            cycleTime_ = std::fmod(cycleTime_, settings_.Duration);
        } else {
            // Only the part of the step inside the cycle emits: with Duration 1, a 0.1 s step that
            // ends at 1.05 leaves 0.05.
            emitTime -= cycleTime_ - settings_.Duration;
            emitting_ = false;
        }
    }
    // Fractions carry over: a rate of 10 at full share adds 0.16 per 0.016 s step, so the seventh
    // step reaches 1.12, emits one and keeps 0.12. Particles refused by the cap are not owed
    // later.
    emitDebt_ += settings_.RateOverTime * emissionShare * std::max(emitTime, 0.0f);
    const int count = static_cast<int>(emitDebt_);
    emitDebt_ -= static_cast<float>(count);
    Emit(count);
}

glm::vec3 ParticleSystem::WorldPosition(const Particle& particle) const {
    return settings_.Space == ParticleSpace::World
               ? particle.Position
               : GetGameObject().GetTransform().TransformPoint(particle.Position);
}

float ParticleSystem::SizeOf(const Particle& particle) const {
    const float t = particle.Age / particle.Lifetime;
    return settings_.Size *
           (settings_.SizeOverLifetime.Keys().empty() ? 1.0f : settings_.SizeOverLifetime.Evaluate(t));
}

glm::vec4 ParticleSystem::ColorOf(const Particle& particle) const {
    return settings_.ColorOverLifetime.Evaluate(particle.Age / particle.Lifetime);
}

Bounds ParticleSystem::WorldBounds() const {
    const glm::vec3 here = GetGameObject().GetTransform().Position();
    if (particles_.empty()) {
        return Bounds{here, glm::vec3(0.0f)};
    }
    glm::vec3 min = WorldPosition(particles_.front());
    glm::vec3 max = min;
    for (const auto& p : particles_) {
        const glm::vec3 at = WorldPosition(p);
        min = glm::min(min, at);
        max = glm::max(max, at);
    }
    // Positions are centres, so the box grows by a full Size, twice the base radius, which covers
    // size curves up to 2.
    return Bounds::FromMinMax(min - glm::vec3(settings_.Size), max + glm::vec3(settings_.Size));
}

void ParticleSystem::OnEnable() {
    Renderer::OnEnable();
    liveSystem_.Join(this);
    if (settings_.PlayOnEnable) {
        Play();
    }
}

void ParticleSystem::OnDisable() {
    // A system switched off with its object (a pooled effect going back) starts afresh.
    Renderer::OnDisable();
    liveSystem_.Leave();
    Stop();
    Clear();
}

// Null entries are skipped, and an empty list gives false.
bool AreParticlesAlive(const std::vector<ParticleSystem*>& systems) {
    return std::any_of(systems.begin(), systems.end(),
                       [](const ParticleSystem* s) { return s && s->IsAlive(); });
}

}  // namespace Quorvel::Engine
