#pragma once

#include <memory>

#include <glm/vec3.hpp>

#include "Audio/SFX/ISFX.h"
#include "engine/Audio/AudioClip.h"

namespace Quorvel::Engine {
class GameObject;
}

namespace Quorvel::Audio {

using AudioClip = Engine::Audio::AudioClip;

// Hands out pooled sound units, returned stopped: the caller plays them in the same frame.
// The controller takes a unit back once it no longer plays.
class ISFXFactory {
public:
    virtual ~ISFXFactory() = default;
    // Heard the same from everywhere.
    virtual std::shared_ptr<ISFX> GetSFX(std::shared_ptr<AudioClip> clip, bool loop) = 0;
    // Heard from a place in the world.
    virtual std::shared_ptr<ISFX> GetSFX(std::shared_ptr<AudioClip> clip, const glm::vec3& position,
                                         bool loop) = 0;
    // Heard from an object, following it while it plays.
    virtual std::shared_ptr<ISFX> GetSFX(std::shared_ptr<AudioClip> clip,
                                         const std::shared_ptr<Engine::GameObject>& followTarget,
                                         bool loop) = 0;
};

}  // namespace Quorvel::Audio
