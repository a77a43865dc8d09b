#pragma once

#include <functional>
#include <memory>
#include <vector>

#include <glm/vec3.hpp>

#include <glm/gtc/quaternion.hpp>

#include "engine/Animation/AnimationCurve.h"
#include "engine/Render/LineRenderer.h"
#include "engine/Render/ParticleSystem.h"
#include "engine/Scene/Component.h"
#include "engine/Scene/Transform.h"
#include "time/Update/ILoopManager.h"
#include "time/Update/IUpdateable.h"

namespace Quorvel::Rockets::View {

// Turns an object's up axis to `up` (normalised; left as it is for a vector of length 1e-5 or less).
void StandUp(Engine::Transform& transform, const glm::vec3& up);

// A dropped infiltrator pod standing on the globe.
class PodView final : public Engine::Component {
public:
    void Place(const glm::vec3& position, const glm::vec3& up);
};

// A fire over a burning nation: flames and smoke that burn while it stands, one blast at a fresh
// spot for each burning period, and an extinguish that lets the particles die out before the view
// goes back to its pool.
class FireView final : public Engine::Component, public Quor::QuorTime::Update::IUpdateable {
public:
    struct Authored {
        std::vector<Engine::ParticleSystem*> Burning;  // play while the fire stands
        std::vector<Engine::ParticleSystem*> Blast;    // one burst per burning period
        Engine::GameObject* Spawner = nullptr;         // where the blast goes off
    };

    explicit FireView(Authored authored) : a_(std::move(authored)) {}
    ~FireView() override;
    void Init(std::shared_ptr<Quor::QuorTime::Update::ILoopManager> realTime) { loop_ = std::move(realTime); }

    // Stands the fire at `position`, facing out along `outward`, burning.
    void Setup(const glm::vec3& position, const glm::vec3& outward);
    // A burning period starts: the blast at `spawnPoint`.
    void Burst(const glm::vec3& spawnPoint);
    // Stops every system; `done` runs once their particles are gone.
    void Extinguish(std::function<void()> done);
    bool IsBurning() const { return burning_; }
    void OnUpdate(float deltaTime) override;

private:
    Authored a_;
    std::shared_ptr<Quor::QuorTime::Update::ILoopManager> loop_;
    std::function<void()> done_;
    bool burning_ = false;
};

// A laser satellite: its body (scaled and opened while it rises), the beam down to its impact on
// the ground with the impact's particles, and a fade that shrinks it away before it goes back to
// its pool.
class SatelliteView final : public Engine::Component, public Quor::QuorTime::Update::IUpdateable {
public:
    static constexpr float FADE_TIME = 0.6f;
    struct Authored {
        Engine::GameObject* Body = nullptr;
        // Turned out from the body as it opens (0 folded, 1 open).
        std::vector<Engine::GameObject*> Sails;
        Engine::LineRenderer* Beam = nullptr;
        Engine::GameObject* Impact = nullptr;
        std::vector<Engine::ParticleSystem*> ImpactParticles;
        float BeamWidth = 0.04f;
    };

    explicit SatelliteView(Authored authored) : a_(std::move(authored)) {}
    ~SatelliteView() override;
    void Init(std::shared_ptr<Quor::QuorTime::Update::ILoopManager> realTime) { loop_ = std::move(realTime); }

    // Back to its folded, beamless look (a view taken from the pool).
    void Reset();
    void Place(const glm::vec3& position, const glm::quat& rotation, float scale, float openness);
    // Lights the beam down `distanceToGlobe` below the satellite, with the impact's particles.
    void SetupImpact(float distanceToGlobe);
    // Stops the impact's particles and shrinks the view away; `done` runs when it is gone.
    void FadeOut(std::function<void()> done);
    bool IsFading() const { return static_cast<bool>(done_); }
    void OnUpdate(float deltaTime) override;

private:
    void UpdateBeam();

    Authored a_;
    std::shared_ptr<Quor::QuorTime::Update::ILoopManager> loop_;
    std::function<void()> done_;
    float beam_ = 0.0f;
    float scale_ = 1.0f;
    float fade_ = 1.0f;
};

// A storm's dome standing on the globe: each scaled object grows along its curve over the spawn
// animation and shrinks back along it over the despawn one, in game time.
class KaliStormView final : public Engine::Component, public Quor::QuorTime::Update::IUpdateable {
public:
    struct ScalingInfo {
        Engine::GameObject* Object = nullptr;
        Engine::AnimationCurve Curve;
    };

    explicit KaliStormView(std::vector<ScalingInfo> scaled) : scaled_(std::move(scaled)) {}
    ~KaliStormView() override;
    void Init(std::shared_ptr<Quor::QuorTime::Update::ILoopManager> gameTime) { loop_ = std::move(gameTime); }
    void Awake() override;

    // Stands the dome at `center`, its up axis away from the globe's centre, sized `size` across
    // its rest scale.
    void Place(const glm::vec3& center, float size);
    void PlaySpawnAnimation(float time) { PlayScaleAnimation(time, false); }
    void PlayDespawnAnimation(float time) { PlayScaleAnimation(time, true); }
    // Grows (shrinks when inversed) over `time` seconds; a running one is replaced.
    void PlayScaleAnimation(float time, bool isInversed);
    // Every scaled object at its curve's value at `t` times its rest scale.
    void ScaleObjects(float t);
    bool IsAnimating() const { return animating_; }
    void OnUpdate(float deltaTime) override;

private:
    std::vector<ScalingInfo> scaled_;
    std::vector<float> rest_;
    std::shared_ptr<Quor::QuorTime::Update::ILoopManager> loop_;
    bool animating_ = false;
    bool inversed_ = false;
    float totalTimeInv_ = 0.0f;
    float t_ = 0.0f;
};

}  // namespace Quorvel::Rockets::View
