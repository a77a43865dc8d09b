/*
 * Runs the camera shakes from the game loop. The first Shake subscribes to updates and later ones
 * join the same list; OnUpdate ages them, blends their strengths and moves the shake transform.
 * When the last one expires, Stop unsubscribes and recentres the transform, but the noise time is
 * kept for the next shake.
 */
#include "Screenshakes/ScreenshakeCamera.h"

#include <algorithm>
#include <cmath>

#include <glm/geometric.hpp>

#include "engine/Math/Noise.h"

namespace Quorvel::Screenshakes {

// Both curves get a ratio: with a time of 0.8 and a MaxDistance of 90, a timer of 0.4 and an angle
// of 45 degrees are each looked up at 0.5.
float ScreenshakeInstance::CalculateIntensity(const glm::vec3& cameraPosition) const {
    const float lengths = glm::length(cameraPosition) * glm::length(Position);
    float angle = 0.0f;
    // A vector of almost no length has no direction, so the angle stays 0; the clamp keeps
    // rounding errors outside acos's range from giving NaN.
    if (!(lengths < 1e-15f)) {
        angle =
            glm::degrees(std::acos(std::clamp(glm::dot(cameraPosition, Position) / lengths, -1.0f, 1.0f)));
    }
    return Preset->Intensity() * Preset->ShakeCurve().Evaluate(Timer / Preset->Time()) *
           Preset->DistanceCurve().Evaluate(angle / Preset->MaxDistance());
}

ScreenshakeCamera::ScreenshakeCamera(std::shared_ptr<QuorCamera::CameraData> cameraData,
                                     std::shared_ptr<Quor::QuorTime::Update::ILoopManager> updateManager,
                                     Settings settings, float noiseStart)
    : cameraData_(std::move(cameraData)),
      updateManager_(std::move(updateManager)),
      settings_(settings),
      internalTimer_(noiseStart) {
    screenshakes_.reserve(16);
}

ScreenshakeCamera::~ScreenshakeCamera() {
    updateManager_->Detach(*this);
}

void ScreenshakeCamera::Shake(std::shared_ptr<const ScreenshakePreset> preset, const glm::vec3& position) {
    screenshakes_.push_back(ScreenshakeInstance{std::move(preset), position, 0.0f});
    if (screenshakes_.size() == 1) {
        updateManager_->SubscribeTimeDependant(*this);
    }
}

void ScreenshakeCamera::Stop() {
    screenshakes_.clear();
    updateManager_->UnsubscribeTimeDependant(*this);
    cameraData_->CameraShake().SetLocalPosition(glm::vec3(0.0f));
}

void ScreenshakeCamera::OnUpdate(float deltaTime) {
    float total = 0.0f;
    float weighted = 0.0f;
    const glm::vec3 cameraPosition = cameraData_->CameraTransform().Position();
    // Runs backwards so that erasing an entry shifts only those already handled.
    for (std::size_t i = screenshakes_.size(); i-- > 0;) {
        ScreenshakeInstance& shake = screenshakes_[i];
        shake.Timer += deltaTime;
        if (shake.Timer > shake.Preset->Time()) {
            screenshakes_.erase(screenshakes_.begin() + static_cast<std::ptrdiff_t>(i));
            if (screenshakes_.empty()) {
                Stop();
                return;
            }
            continue;
        }
        const float s = shake.CalculateIntensity(cameraPosition);
        total += s;
        weighted += s * shake.Preset->Roughness();
    }
    const float intensity = std::clamp(total, 0.0f, settings_.MaxIntensity);
    // Strengths 0.3 and 0.1 with roughness 10 and 2 give 3.2 / 0.4 = 8. A total of zero skips the
    // division and halts the noise time.
    const float roughness = total > 0.0f ? std::clamp(weighted / total, 0.0f, settings_.MaxRoughness) : 0.0f;
    // Adding up steps keeps the noise continuous when the roughness changes between frames.
    internalTimer_ += roughness * deltaTime;
    const float t = internalTimer_;
    const glm::vec3& m = settings_.PositionMultiplier;
    // Noise of 0.5 means no offset. With intensity 0.4, multiplier 0.1 and noise 0.75, x becomes
    // 0.4 * 0.1 * 0.5 = 0.02. Each axis samples a different path through the noise.
    cameraData_->CameraShake().SetLocalPosition(intensity *
                                                glm::vec3(m.x * (2.0f * Engine::PerlinNoise(t, 0.0f) - 1.0f),
                                                          m.y * (2.0f * Engine::PerlinNoise(0.0f, t) - 1.0f),
                                                          m.z * (2.0f * Engine::PerlinNoise(t, t) - 1.0f)));
}

}  // namespace Quorvel::Screenshakes
