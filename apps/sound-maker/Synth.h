#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace Quorvel::SoundMaker {

// A mono sound being made: samples in -1..1 at a rate. A looping one wraps what is added past
// its end to its start, so a note's tail carries over the seam.
class Sound {
public:
    Sound(float seconds, int rate, bool loop = false);

    int Rate() const { return rate_; }
    std::size_t Size() const { return samples_.size(); }
    float Seconds() const { return static_cast<float>(samples_.size()) / static_cast<float>(rate_); }
    const std::vector<float>& Samples() const { return samples_; }

    // Adds `voice(t)` (t in seconds from `start`) for `length` seconds.
    void Add(float start, float length, const std::function<float(float t)>& voice);
    // Scales so the loudest sample is at `peak`.
    void Normalize(float peak);
    // Short fades at both ends of a one-shot, against clicks.
    void FadeEnds(float seconds);

private:
    int rate_;
    bool loop_;
    std::vector<float> samples_;
};

// Deterministic white noise (the same every run).
class Noise {
public:
    explicit Noise(std::uint32_t seed) : state_(seed) {}
    float Next();

private:
    std::uint32_t state_;
};

// One-pole filters, stepped once per sample.
class LowPass {
public:
    float Step(float input, float cutoff, int rate);

private:
    float state_ = 0.0f;
};

class HighPass {
public:
    float Step(float input, float cutoff, int rate);

private:
    LowPass low_;
};

// An exponential decay with time constant `tau` after a linear attack.
float Decay(float t, float attack, float tau);
// 1 inside [0, length] with linear fades of `fade` at both ends.
float Window(float t, float length, float fade);
// Equal temperament: MIDI note to hertz.
float Note(float midi);

float Sine(float phase);
float Triangle(float phase);
float Saw(float phase);

// Every clip of the game by file name (without ".ogg").
struct Clip {
    std::string Name;
    std::function<Sound()> Make;
};
std::vector<Clip> AllClips();

}  // namespace Quorvel::SoundMaker
