#pragma once

#include <functional>
#include <memory>
#include <vector>

#include <glm/vec3.hpp>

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

}  // namespace Quorvel::Rockets::View
