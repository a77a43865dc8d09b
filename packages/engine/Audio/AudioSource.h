#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include <glm/vec3.hpp>

#include "engine/Audio/AudioClip.h"
#include "engine/Audio/AudioMixer.h"

namespace Quorvel::Engine::Audio {

// One voice: a clip played at a volume and pitch, once or looping, into a mixer group; with a
// spatial blend above 0 it is heard from its position relative to the listener. The audio
// system advances its playback position every frame, with or without a device, so rules
// that read positions and times work the same in a silent run. Main thread only.
class AudioSource {
public:
    AudioSource() : id_(NextId()) {}

    // Unique in the run; backends key their voices on it.
    std::uint64_t Id() const { return id_; }
    // For messages ("the menu music source").
    const std::string& Name() const { return name_; }
    void SetName(std::string name) { name_ = std::move(name); }
    const std::shared_ptr<AudioClip>& Clip() const { return clip_; }
    // A new clip stops what plays.
    void SetClip(std::shared_ptr<AudioClip> clip);
    AudioMixerGroup* Output() const { return output_; }
    void SetOutput(AudioMixerGroup* group) { output_ = group; }

    float Volume() const { return volume_; }
    void SetVolume(float volume);
    float Pitch() const { return pitch_; }
    void SetPitch(float pitch);
    bool Loop() const { return loop_; }
    void SetLoop(bool loop) { loop_ = loop; }
    // 0 plays the same in both ears at full level; 1 places it at Position.
    float SpatialBlend() const { return spatialBlend_; }
    void SetSpatialBlend(float blend);
    const glm::vec3& Position() const { return position_; }
    void SetPosition(const glm::vec3& position) { position_ = position; }

    // From the start, or on from where a pause held it.
    void Play();
    // As Play, after `delay` seconds; IsPlaying while it waits.
    void PlayDelayed(float delay);
    void Stop();
    // Holds the position; IsPlaying turns false and Play or UnPause go on from there.
    void Pause();
    void UnPause();
    bool IsPlaying() const { return state_ == State::Playing; }
    bool IsPaused() const { return state_ == State::Paused; }
    // Playing and past its delay: what a device renders.
    bool IsAudible() const { return IsPlaying() && delay_ <= 0.0f; }

    // Seconds into the clip.
    float Time() const { return time_; }
    // Seeks, clamped to the clip.
    void SetTime(float seconds);

    // Rises whenever the rendered sound must start again from Time() (a play, a seek, the end
    // of a delay), so a backend knows to restart its voice.
    std::uint64_t StartCount() const { return startCount_; }

    // One frame of real time: the delay runs out, the position moves by pitch × time, a clip
    // that reaches its end stops (or wraps when looping).
    void Advance(float deltaTime);

private:
    enum class State { Stopped, Playing, Paused };

    static std::uint64_t NextId() {
        static std::uint64_t last = 0;
        return ++last;
    }

    std::uint64_t id_;
    std::string name_;

    std::shared_ptr<AudioClip> clip_;
    AudioMixerGroup* output_ = nullptr;
    float volume_ = 1.0f;
    float pitch_ = 1.0f;
    bool loop_ = false;
    float spatialBlend_ = 0.0f;
    glm::vec3 position_{0.0f};
    State state_ = State::Stopped;
    float delay_ = 0.0f;
    float time_ = 0.0f;
    std::uint64_t startCount_ = 0;
};

}  // namespace Quorvel::Engine::Audio
