/*
 * Turns mixers, voices and listener into one gain and pan per voice, once a frame. Update keeps a
 * fixed order: the listener follows the camera, the mixers step, then each living voice advances
 * and is mixed from those fresh values, and the backend, if there is one, gets the finished list.
 * Sources are held weakly, so a voice drops out after its last owner lets go.
 */
#include "engine/Audio/AudioSystem.h"

#include <algorithm>
#include <cmath>

#include <glm/geometric.hpp>

#include "engine/Frame/FrameLoop.h"
#include "engine/Render/Camera.h"
#include "engine/Scene/GameObject.h"

namespace Quorvel::Engine::Audio {

// frame_ is declared last, so the subscription is made after the other members and destroyed
// before them.
AudioSystem::AudioSystem(FrameLoop& frames)
    : frame_(frames.Add(FramePhase::LateUpdate, [this](float deltaTime) { Update(deltaTime); })) {}

AudioSystem::~AudioSystem() = default;

void AudioSystem::SetBackend(std::unique_ptr<IAudioBackend> backend) {
    backend_ = std::move(backend);
}

std::shared_ptr<AudioClip> AudioSystem::LoadClip(const std::filesystem::path& file, std::string& error) {
    float length = 0.0f;
    if (!OggVorbisInfo::ReadLength(file, length)) {
        error = "not a readable Ogg Vorbis file: " + file.string();
        return nullptr;
    }
    std::shared_ptr<void> payload;
    // A failed decode fails the whole load, even though the length was already read. Without a
    // backend the clip gets a null payload and keeps the length read from the file.
    if (backend_) {
        float decoded = 0.0f;
        payload = backend_->Decode(file, decoded, error);
        if (!payload) {
            return nullptr;
        }
        length = decoded > 0.0f ? decoded : length;
    }
    return std::make_shared<AudioClip>(file.stem().string(), length, std::move(payload));
}

AudioMixer& AudioSystem::Mixer(const std::string& name) {
    if (auto* found = FindMixer(name)) {
        return *found;
    }
    // Mixers are boxed so that references handed out earlier still hold when the vector grows.
    mixers_.push_back(std::make_unique<AudioMixer>(name));
    return *mixers_.back();
}

AudioMixer* AudioSystem::FindMixer(const std::string& name) const {
    for (const auto& mixer : mixers_) {
        if (mixer->Name() == name) {
            return mixer.get();
        }
    }
    return nullptr;
}

std::shared_ptr<AudioSource> AudioSystem::CreateSource() {
    auto source = std::make_shared<AudioSource>();
    sources_.push_back(source);
    return source;
}

void AudioSystem::SetListener(const AudioListener& listener) {
    listener_ = listener;
    followCamera_ = false;
}

void AudioSystem::FollowMainCamera() {
    followCamera_ = true;
}

void AudioSystem::FollowCamera() {
    const Camera* camera = Camera::Main();
    // With no main camera on an object, the listener stays where it last was.
    if (!camera || !camera->HasGameObject()) {
        return;
    }
    const auto& transform = camera->GetGameObject().GetTransform();
    listener_.Position = transform.Position();
    listener_.Right = transform.Right();
}

VoiceMix AudioSystem::MixOf(const AudioSource& source) const {
    VoiceMix mix;
    mix.Gain = source.Volume() * (source.Output() ? source.Output()->LinearGain() : 1.0f);
    const float blend = source.SpatialBlend();
    if (blend <= 0.0f) {
        return mix;
    }
    const glm::vec3 offset = source.Position() - listener_.Position;
    const float distance = glm::length(offset);
    float attenuation = 1.0f;
    if (distance > rolloff_.MaxDistance) {
        attenuation = 0.0f;
    } else if (distance > rolloff_.MinDistance) {
        attenuation = rolloff_.MinDistance / distance;
    }
    // A voice at the listener's own position has no direction, so it stays centred instead of
    // dividing by zero.
    const float side = distance > 1e-6f ? glm::dot(offset / distance, glm::normalize(listener_.Right)) : 0.0f;
    // The blend moves between full level and the distance level: at distance 4 with MinDistance 1
    // and blend 0.5 the factor is 1 + (0.25 - 1) * 0.5 = 0.625.
    mix.Gain *= 1.0f + (attenuation - 1.0f) * blend;
    mix.Pan = std::clamp(side * blend, -1.0f, 1.0f);
    return mix;
}

void AudioSystem::Update(float deltaTime) {
    if (followCamera_) {
        FollowCamera();
    }
    for (const auto& mixer : mixers_) {
        mixer->Update(deltaTime);
    }
    voices_.clear();
    std::erase_if(sources_, [](const std::weak_ptr<AudioSource>& weak) { return weak.expired(); });
    for (const auto& weak : sources_) {
        if (auto source = weak.lock()) {
            source->Advance(deltaTime);
            voices_.push_back({source.get(), MixOf(*source)});
        }
    }
    if (backend_) {
        backend_->Render(voices_);
    }
}

}  // namespace Quorvel::Engine::Audio
