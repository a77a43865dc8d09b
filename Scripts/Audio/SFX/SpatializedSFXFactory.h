#pragma once

#include <memory>

#include "Audio/SFX/ISFXFactory.h"

namespace Quorvel::Audio {

// One sound, played at a place on request (a contaminated country's loop); disposing the
// handle stops it and returns it.
class SpatializedSFXFactory {
public:
    SpatializedSFXFactory(std::shared_ptr<ISFXFactory> factory, std::shared_ptr<AudioClip> clip, bool loop)
        : factory_(std::move(factory)), clip_(std::move(clip)), loop_(loop) {}

    std::shared_ptr<Quor::Reactive::IDisposable> Create(const glm::vec3& position) const {
        auto sfx = factory_->GetSFX(clip_, position, loop_);
        sfx->Play();
        return sfx;
    }

private:
    std::shared_ptr<ISFXFactory> factory_;
    std::shared_ptr<AudioClip> clip_;
    bool loop_;
};

}  // namespace Quorvel::Audio
