#include "Rockets/View/Weapons/GlobeStandViews.h"

#include <glm/geometric.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/Scene/GameObject.h"

namespace Quorvel::Rockets::View {

void StandUp(Engine::Transform& transform, const glm::vec3& up) {
    const float length = glm::length(up);
    if (length <= 1e-5f) {
        return;
    }
    // The shortest turn of +Y onto `up` (half a turn about X when they are opposite).
    const glm::vec3 to = up / length;
    const float cosine = to.y;
    if (cosine < -0.99999f) {
        transform.SetRotation(glm::angleAxis(3.1415927f, glm::vec3(1.0f, 0.0f, 0.0f)));
        return;
    }
    const glm::vec3 axis = glm::cross(glm::vec3(0.0f, 1.0f, 0.0f), to);
    transform.SetRotation(glm::normalize(glm::quat(1.0f + cosine, axis.x, axis.y, axis.z)));
}

void PodView::Place(const glm::vec3& position, const glm::vec3& up) {
    auto& transform = GetGameObject().GetTransform();
    transform.SetPosition(position);
    StandUp(transform, up);
}

FireView::~FireView() {
    if (loop_) {
        loop_->Detach(*this);
    }
}

void FireView::Setup(const glm::vec3& position, const glm::vec3& outward) {
    auto& transform = GetGameObject().GetTransform();
    transform.SetPosition(position);
    StandUp(transform, outward);
    done_ = nullptr;
    if (loop_) {
        loop_->Unsubscribe(*this);
    }
    burning_ = true;
    for (auto* system : a_.Burning) {
        system->Play();
    }
}

void FireView::Burst(const glm::vec3& spawnPoint) {
    if (a_.Spawner) {
        a_.Spawner->GetTransform().SetPosition(spawnPoint);
    }
    for (auto* system : a_.Blast) {
        system->Stop();
        system->Play();
    }
}

void FireView::Extinguish(std::function<void()> done) {
    burning_ = false;
    done_ = std::move(done);
    for (auto* system : a_.Burning) {
        system->Stop();
    }
    for (auto* system : a_.Blast) {
        system->Stop();
    }
    if (loop_) {
        loop_->Subscribe(*this);
    } else {
        OnUpdate(0.0f);
    }
}

void FireView::OnUpdate(float) {
    for (auto* list : {&a_.Burning, &a_.Blast}) {
        for (auto* system : *list) {
            if (system->IsAlive() && system->GetGameObject().ActiveInHierarchy()) {
                return;
            }
        }
    }
    if (loop_) {
        loop_->Unsubscribe(*this);
    }
    if (auto done = std::exchange(done_, nullptr)) {
        done();
    }
}

}  // namespace Quorvel::Rockets::View
