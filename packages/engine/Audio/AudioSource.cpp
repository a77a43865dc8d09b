/*
 * Keeps one voice's playback state as plain numbers, without touching a device. The setters force
 * values into range, the transport methods move between stopped, playing and paused, and Advance
 * carries the position forward once any delay is used up. Starts, resumes, seeks and the end of a
 * delay raise startCount_; stopping, pausing and looping leave it alone.
 */
#include "engine/Audio/AudioSource.h"

#include <algorithm>
#include <cmath>

namespace Quorvel::Engine::Audio {

namespace {

// std::clamp lets NaN through because its comparisons are all false, so callers replace it first.
float Finite(float value, float fallback) {
    return std::isfinite(value) ? value : fallback;
}

}  // namespace

void AudioSource::SetClip(std::shared_ptr<AudioClip> clip) {
    Stop();
    clip_ = std::move(clip);
}

void AudioSource::SetVolume(float volume) {
    volume_ = std::clamp(Finite(volume, 1.0f), 0.0f, 1.0f);
}

void AudioSource::SetPitch(float pitch) {
    pitch_ = std::clamp(Finite(pitch, 1.0f), 0.0f, 3.0f);
}

void AudioSource::SetSpatialBlend(float blend) {
    spatialBlend_ = std::clamp(Finite(blend, 0.0f), 0.0f, 1.0f);
}

void AudioSource::Play() {
    PlayDelayed(0.0f);
}

void AudioSource::PlayDelayed(float delay) {
    if (!clip_) {
        return;
    }
    // Only the position survives a pause here: the remaining delay is overwritten below, whereas
    // UnPause keeps it.
    if (state_ != State::Paused) {
        time_ = 0.0f;
    }
    state_ = State::Playing;
    delay_ = std::max(0.0f, Finite(delay, 0.0f));
    ++startCount_;
}

void AudioSource::Stop() {
    state_ = State::Stopped;
    time_ = 0.0f;
    delay_ = 0.0f;
}

void AudioSource::Pause() {
    if (state_ == State::Playing) {
        state_ = State::Paused;
    }
}

void AudioSource::UnPause() {
    if (state_ == State::Paused) {
        state_ = State::Playing;
        ++startCount_;
    }
}

void AudioSource::SetTime(float seconds) {
    const float length = clip_ ? clip_->Length() : 0.0f;
    time_ = std::clamp(Finite(seconds, 0.0f), 0.0f, length);
    ++startCount_;
}

void AudioSource::Advance(float deltaTime) {
    if (state_ != State::Playing || !clip_) {
        return;
    }
    float step = std::max(0.0f, Finite(deltaTime, 0.0f));
    // A frame longer than the wait spends the rest on playback: 0.05 s left in a 0.08 s frame
    // moves the position by 0.03 s times the pitch.
    if (delay_ > 0.0f) {
        const float waited = std::min(delay_, step);
        delay_ -= waited;
        step -= waited;
        if (delay_ > 0.0f) {
            return;
        }
        // The wait is over: the voice starts now.
        ++startCount_;
    }
    const float length = clip_->Length();
    time_ += step * pitch_;
    if (time_ < length) {
        return;
    }
    if (loop_ && length > 0.0f) {
        // Keeps the overshoot: 5.5 s in a 2 s clip lands on 1.5 s.
        time_ = std::fmod(time_, length);
    } else {
        Stop();
    }
}

}  // namespace Quorvel::Engine::Audio
