#pragma once

#include <memory>
#include <vector>

#include <glm/vec3.hpp>

#include "QuorCamera/CameraData.h"
#include "Screenshakes/ScreenshakePreset.h"
#include "reactive/IDisposable.h"
#include "time/Update/ILoopManager.h"
#include "time/Update/IUpdateable.h"

namespace Quorvel::Screenshakes {

struct ScreenshakeInstance {
    std::shared_ptr<const ScreenshakePreset> Preset;
    glm::vec3 Position{0.0f};
    float Timer = 0.0f;

    // The strength as seen from a camera at this world position.
    float CalculateIntensity(const glm::vec3& cameraPosition) const;
};

class IScreenshakeCamera {
public:
    virtual ~IScreenshakeCamera() = default;
    virtual void Shake(std::shared_ptr<const ScreenshakePreset> preset, const glm::vec3& position) = 0;
    virtual void Stop() = 0;
};

// Sums the running shakes into one smooth noise offset of the camera's shake transform,
// in game time (a pause freezes it): the strength is clamped to MaxIntensity, the noise
// speed is the strength-weighted roughness clamped to MaxRoughness.
class ScreenshakeCamera final : public IScreenshakeCamera,
                                public Quor::QuorTime::Update::IUpdateable,
                                public Quor::Reactive::IDisposable {
public:
    static constexpr float RANDOM_TIMER_SEED = 1000.0f;

    struct Settings {
        float MaxIntensity = 1.0f;
        float MaxRoughness = 10.0f;
        glm::vec3 PositionMultiplier{0.1f, 0.1f, 0.0f};

        bool operator==(const Settings&) const = default;
    };

    // `noiseStart` is where the noise time starts, in [-RANDOM_TIMER_SEED, RANDOM_TIMER_SEED].
    ScreenshakeCamera(std::shared_ptr<QuorCamera::CameraData> cameraData,
                      std::shared_ptr<Quor::QuorTime::Update::ILoopManager> updateManager, Settings settings,
                      float noiseStart);
    ~ScreenshakeCamera() override;

    void Shake(std::shared_ptr<const ScreenshakePreset> preset, const glm::vec3& position) override;
    void Stop() override;
    void Dispose() override { Stop(); }
    void OnUpdate(float deltaTime) override;

    const std::vector<ScreenshakeInstance>& Running() const { return screenshakes_; }
    float NoiseTime() const { return internalTimer_; }

private:
    std::shared_ptr<QuorCamera::CameraData> cameraData_;
    std::shared_ptr<Quor::QuorTime::Update::ILoopManager> updateManager_;
    Settings settings_;
    std::vector<ScreenshakeInstance> screenshakes_;
    float internalTimer_;
};

}  // namespace Quorvel::Screenshakes
