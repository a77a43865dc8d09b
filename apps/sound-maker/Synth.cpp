/*
 * Synthesizes the game's sound effects and music as mono samples, with no recorded material. A
 * clip is built by adding voices, which are functions of time, into a Sound, then scaling the mix
 * to a chosen peak and, for most one-shot clips, fading the ends. Noise, filters and gliding
 * pitches keep state between samples, so they rely on Add calling a voice once per sample in
 * rising time. Noise seeds are fixed, so rendering a clip again repeats it. AllClips pairs each
 * name with the function that renders it.
 */
#include "sound-maker/Synth.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <numbers>
#include <utility>

namespace Quorvel::SoundMaker {

namespace {

// Glide and the filter calls below use this constant directly, so every Sound built here has to be
// created with it too; another rate would shift pitches and cutoffs.
constexpr int RATE = 22050;
constexpr float TWO_PI = 2.0f * std::numbers::pi_v<float>;

}  // namespace

// The length is rounded to whole samples: 0.06 s at 22050 Hz gives 1323.
Sound::Sound(float seconds, int rate, bool loop)
    : rate_(rate),
      loop_(loop),
      samples_(static_cast<std::size_t>(std::lround(seconds * static_cast<float>(rate)))) {}

// Mixes a voice on top of what is already there. The voice receives the time since its own start,
// not the sound's. Samples outside a one-shot sound are dropped without calling the voice; a
// looping sound wraps them round, so a tail past the end is heard at the beginning. A looping
// sound must hold at least one sample, as its size is the divisor.
void Sound::Add(float start, float length, const std::function<float(float)>& voice) {
    const auto first = static_cast<long>(std::lround(start * static_cast<float>(rate_)));
    const auto count = static_cast<long>(std::lround(length * static_cast<float>(rate_)));
    const auto size = static_cast<long>(samples_.size());
    for (long i = 0; i < count; ++i) {
        long at = first + i;
        if (loop_) {
            // The second modulo is for starts before zero, where % gives a negative result. With
            // 176400 samples, -1 becomes 176399 and 176500 becomes 100.
            at = ((at % size) + size) % size;
        } else if (at < 0 || at >= size) {
            continue;
        }
        samples_[static_cast<std::size_t>(at)] += voice(static_cast<float>(i) / static_cast<float>(rate_));
    }
}

void Sound::Normalize(float peak) {
    float loudest = 0.0f;
    for (float s : samples_) {
        loudest = std::max(loudest, std::abs(s));
    }
    if (loudest > 0.0f) {
        for (float& s : samples_) {
            s *= peak / loudest;
        }
    }
}

// Ramps both ends linearly to zero so that a clip does not start or stop with a click. The ramp is
// capped at half the sound so the two cannot overlap. Looping clips here skip it, since it would
// leave a dip at the seam.
void Sound::FadeEnds(float seconds) {
    const auto n =
        std::min(samples_.size() / 2, static_cast<std::size_t>(seconds * static_cast<float>(rate_)));
    for (std::size_t i = 0; i < n; ++i) {
        const float g = static_cast<float>(i) / static_cast<float>(n);
        samples_[i] *= g;
        samples_[samples_.size() - 1 - i] *= g;
    }
}

// A linear congruential generator that wraps at 32 bits. The low 8 bits, the least random ones,
// are dropped; the remaining 24 fit a float exactly and map to -1 up to just below 1. A state of
// 0x80000000 gives 0.
float Noise::Next() {
    state_ = state_ * 1664525u + 1013904223u;
    return static_cast<float>(state_ >> 8) / static_cast<float>(1u << 23) - 1.0f;
}

// One-pole filter that moves its state a fraction of the way to the input. The exponential keeps
// that fraction below 1 for any positive cutoff, so the output cannot overshoot; 500 Hz at 22050
// gives about 0.13. The cutoff may change on every call, which the sweeps below use.
float LowPass::Step(float input, float cutoff, int rate) {
    const float a = 1.0f - std::exp(-TWO_PI * cutoff / static_cast<float>(rate));
    state_ += a * (input - state_);
    return state_;
}

// What the low-pass removes is what remains here, so each instance needs its own filter state and
// one call per sample.
float HighPass::Step(float input, float cutoff, int rate) {
    return input - low_.Step(input, cutoff, rate);
}

// Rises linearly to 1 during the attack, then falls to about 0.37 after each further tau. With
// attack 0.004 and tau 0.22 it is 0.37 at 0.224 s. An attack of 0 starts at full level; tau must
// not be 0.
float Decay(float t, float attack, float tau) {
    if (t < attack) {
        return attack > 0.0f ? t / attack : 1.0f;
    }
    return std::exp(-(t - attack) / tau);
}

// A flat top with linear edges. For length 0.3 and fade 0.02 it gives 0.5 at 0.01 s and again at
// 0.29 s. The fade must be above zero, and one longer than half the length keeps the top below 1.
float Window(float t, float length, float fade) {
    if (t < 0.0f || t > length) {
        return 0.0f;
    }
    return std::min({1.0f, t / fade, (length - t) / fade});
}

// Equal temperament around note 69 at 440 Hz, where 12 steps double the pitch: 57 gives 220 Hz and
// 33 gives 55 Hz.
float Note(float midi) {
    return 440.0f * std::pow(2.0f, (midi - 69.0f) / 12.0f);
}

// Phase is counted in cycles, not radians, here and in the two shapes below, so hertz * t can be
// passed directly.
float Sine(float phase) {
    return std::sin(TWO_PI * phase);
}

// Starts at its peak, unlike Sine: phase 0 gives 1, 0.25 gives 0 and 0.5 gives -1. Voices using it
// need an attack to hide that jump.
float Triangle(float phase) {
    const float f = phase - std::floor(phase);
    return 4.0f * std::abs(f - 0.5f) - 1.0f;
}

float Saw(float phase) {
    const float f = phase - std::floor(phase);
    return 2.0f * f - 1.0f;
}

namespace {

// A voice whose pitch glides: the phase is integrated sample by sample.
struct Glide {
    // Counted in cycles and not wrapped. Multiplying a changing pitch by t instead would glide too
    // far: a linear sweep from 500 to 760 Hz over one second would end at 1020 Hz.
    float Phase = 0.0f;
    float Step(float hertz) {
        Phase += hertz / static_cast<float>(RATE);
        return Phase;
    }
};

Sound Explosion(float seconds, float low, std::uint32_t seed) {
    Sound sound(seconds, RATE);
    // Generators are held by shared_ptr because the lambda's captures are const and std::function
    // may copy it; all copies then advance the same state.
    auto noise = std::make_shared<Noise>(seed);
    auto filter = std::make_shared<LowPass>();
    auto crack = std::make_shared<HighPass>();
    auto boom = std::make_shared<Glide>();
    sound.Add(0.0f, seconds, [=](float t) {
        const float n = noise->Next();
        // The rumble darkens as it fades: the cutoff starts at 1550 Hz, is about 665 Hz after 0.25
        // s and settles towards 150 Hz.
        const float cutoff = 150.0f + 1400.0f * std::exp(-t / 0.25f);
        const float rumble = filter->Step(n, cutoff, RATE) * Decay(t, 0.004f, 0.55f) * 2.2f;
        const float snap = crack->Step(n, 2500.0f, RATE) * Decay(t, 0.0005f, 0.02f) * 0.6f;
        // The pitch drops from low + 60 Hz towards low, so a low of 35 starts at 95 Hz.
        const float body = Sine(boom->Step(low + 60.0f * std::exp(-t / 0.15f))) * Decay(t, 0.003f, 0.4f);
        return rumble + snap + body;
    });
    sound.Normalize(0.9f);
    sound.FadeEnds(0.005f);
    return sound;
}

Sound Launch(float seconds, float rumbleHz, float whineFrom, float whineTo, float brightness,
             std::uint32_t seed) {
    Sound sound(seconds, RATE);
    auto noise = std::make_shared<Noise>(seed);
    auto filter = std::make_shared<LowPass>();
    auto whine = std::make_shared<Glide>();
    auto rumble = std::make_shared<Glide>();
    sound.Add(0.0f, seconds, [=](float t) {
        const float x = t / seconds;
        // Full level after 0.12 s, held until 55% of the length, then an exponential fall to about
        // 4% at the end. The fall follows the fraction x, so it scales with the clip's length.
        const float envelope = std::min(1.0f, t / 0.12f) * (x < 0.55f ? 1.0f : std::exp(-(x - 0.55f) * 7.0f));
        const float roar = filter->Step(noise->Next(), 300.0f + brightness * x, RATE) * 2.0f;
        const float tone = Saw(whine->Step(whineFrom + (whineTo - whineFrom) * x)) * 0.12f;
        // A slow vibrato: the pitch sways by 3% seven times a second, so 70 Hz moves between about
        // 68 and 72 Hz.
        const float low = Sine(rumble->Step(rumbleHz * (1.0f + 0.03f * Sine(t * 7.0f)))) * 0.5f;
        return (roar + tone + low) * envelope;
    });
    sound.Normalize(0.8f);
    sound.FadeEnds(0.005f);
    return sound;
}

Sound Interception() {
    Sound sound(0.8f, RATE);
    auto noise = std::make_shared<Noise>(77);
    auto filter = std::make_shared<LowPass>();
    auto crack = std::make_shared<HighPass>();
    auto tone = std::make_shared<Glide>();
    // Three layers with different decay times: a snap of about 15 ms, a burst whose cutoff falls
    // from 2400 towards 200 Hz, and a tone dropping from 350 towards 90 Hz.
    sound.Add(0.0f, 0.8f, [=](float t) {
        const float n = noise->Next();
        return crack->Step(n, 3000.0f, RATE) * Decay(t, 0.0005f, 0.015f) +
               filter->Step(n, 2200.0f * std::exp(-t / 0.2f) + 200.0f, RATE) * Decay(t, 0.002f, 0.16f) *
                   2.0f +
               Sine(tone->Step(90.0f + 260.0f * std::exp(-t / 0.05f))) * Decay(t, 0.002f, 0.12f) * 0.7f;
    });
    sound.Normalize(0.85f);
    sound.FadeEnds(0.004f);
    return sound;
}

Sound Click(float seconds, float hertz, float tau, std::uint32_t seed) {
    Sound sound(seconds, RATE);
    auto noise = std::make_shared<Noise>(seed);
    auto edge = std::make_shared<HighPass>();
    sound.Add(0.0f, seconds, [=](float t) {
        return Sine(hertz * t) * Decay(t, 0.0005f, tau) +
               edge->Step(noise->Next(), 4000.0f, RATE) * Decay(t, 0.0f, 0.002f) * 0.5f;
    });
    sound.Normalize(0.7f);
    sound.FadeEnds(0.002f);
    return sound;
}

Sound Typing(float seconds, std::uint32_t seed) {
    Sound sound(seconds, RATE);
    Noise draw(seed);
    float at = 0.01f;
    // Stops 0.03 s before the end so that the last tap, which lasts that long, fits whole.
    while (at < seconds - 0.03f) {
        // draw.Next() * 0.5 + 0.5 maps noise to 0..1, giving 2200 to 3100 Hz here. Pitch, gain and
        // gap take their draws in this order, so moving or adding one changes every later tap.
        const float hertz = 2200.0f + 900.0f * (draw.Next() * 0.5f + 0.5f);
        const float gain = 0.55f + 0.45f * (draw.Next() * 0.5f + 0.5f);
        // Each tap seeds its noise from its position, so the taps do not share one identical
        // click.
        auto noise = std::make_shared<Noise>(static_cast<std::uint32_t>(at * 10000.0f) + seed);
        auto edge = std::make_shared<HighPass>();
        sound.Add(at, 0.03f, [=](float t) {
            return gain * (Sine(hertz * t) * Decay(t, 0.0003f, 0.004f) +
                           edge->Step(noise->Next(), 3000.0f, RATE) * Decay(t, 0.0f, 0.003f));
        });
        // The next tap follows after 0.055 to 0.085 s.
        at += 0.055f + 0.03f * (draw.Next() * 0.5f + 0.5f);
    }
    sound.Normalize(0.6f);
    sound.FadeEnds(0.003f);
    return sound;
}

Sound Beep(float seconds, std::vector<float> hertz, float tau) {
    Sound sound(seconds, RATE);
    sound.Add(0.0f, seconds, [=](float t) {
        float sum = 0.0f;
        for (float h : hertz) {
            // Each tone carries its octave at a quarter of the strength. The sum grows with the
            // number of tones, and Normalize evens that out.
            sum += Sine(h * t) + 0.25f * Sine(2.0f * h * t);
        }
        return sum * Decay(t, 0.003f, tau);
    });
    sound.Normalize(0.7f);
    sound.FadeEnds(0.003f);
    return sound;
}

// The announcement banners' chime: two soft bell notes, the second a fifth above.
Sound Chime() {
    Sound sound(0.9f, RATE);
    for (const auto& [at, hertz] : {std::pair{0.0f, 784.0f}, std::pair{0.16f, 1175.0f}}) {
        // Each note rings to the end of the sound, 0.9 s and 0.74 s, so the two overlap.
        sound.Add(at, 0.9f - at, [hertz = hertz](float t) {
            return (Sine(hertz * t) + 0.3f * Sine(2.0f * hertz * t)) * Decay(t, 0.004f, 0.22f);
        });
    }
    sound.Normalize(0.5f);
    sound.FadeEnds(0.003f);
    return sound;
}

Sound Alarm() {
    Sound sound(1.2f, RATE);
    sound.Add(0.0f, 1.2f, [](float t) {
        const bool high = static_cast<int>(t / 0.3f) % 2 == 0;
        const float h = high ? 880.0f : 660.0f;
        // Each 0.3 s tone fades in and out over 0.02 s, so the switches between 880 and 660 Hz
        // fall into silence. The outer edges are silent for the same reason, and no FadeEnds is
        // needed.
        return (Triangle(h * t) * 0.7f + Sine(2.0f * h * t) * 0.2f) * Window(std::fmod(t, 0.3f), 0.3f, 0.02f);
    });
    sound.Normalize(0.6f);
    return sound;
}

// Band-limited hiss, looping.
Sound Static() {
    Sound sound(2.0f, RATE, true);
    auto noise = std::make_shared<Noise>(5);
    auto low = std::make_shared<LowPass>();
    auto high = std::make_shared<HighPass>();
    auto crackle = std::make_shared<Noise>(6);
    sound.Add(0.0f, 2.0f, [=](float t) {
        const float hiss = high->Step(low->Step(noise->Next(), 5000.0f, RATE), 400.0f, RATE);
        // About one sample in 400 passes this threshold, roughly 55 pops a second.
        const float pop = crackle->Next() > 0.995f ? 0.8f : 0.0f;
        // The swell completes exactly three cycles in 2 s and so meets itself at the seam. The
        // noise does not, so a 2 ms window closes it there.
        return (hiss * (0.8f + 0.2f * Sine(t * 1.5f)) + pop) * Window(t, 2.0f, 0.002f);
    });
    sound.Normalize(0.3f);
    return sound;
}

Sound Contamination() {
    Sound sound(2.0f, RATE, true);
    Noise draw(11);
    for (float at = 0.0f; at < 2.0f;) {
        // Each click is a short positive spike followed by a weaker negative swing. Clicks come
        // 0.02 to 0.2 s apart, and one that crosses the end wraps into the start.
        sound.Add(at, 0.004f, [](float t) { return Decay(t, 0.0f, 0.0008f) * (t < 0.0002f ? 1.0f : -0.6f); });
        at += 0.02f + 0.18f * (draw.Next() * 0.5f + 0.5f);
    }
    // The hum runs through 120 and 240 whole cycles in 2 s, so it loops without a step.
    sound.Add(0.0f, 2.0f, [](float t) { return 0.04f * Sine(60.0f * t) + 0.02f * Sine(120.0f * t); });
    sound.Normalize(0.5f);
    return sound;
}

Sound Clock() {
    Sound sound(1.0f, RATE, true);
    // Tick at 0 and a lower, quieter tock at 0.5 s keep an even beat when the second repeats.
    sound.Add(0.0f, 0.06f, [](float t) { return Sine(2100.0f * t) * Decay(t, 0.0005f, 0.008f); });
    sound.Add(0.5f, 0.06f, [](float t) { return Sine(1500.0f * t) * Decay(t, 0.0005f, 0.01f) * 0.8f; });
    sound.Normalize(0.5f);
    return sound;
}

// A chord held for a bar with a soft attack and release.
void Pad(Sound& sound, float start, float length, std::vector<float> notes, float gain) {
    // The extra 0.6 s holds the release, which is down to about 5% by then. It overlaps the next
    // bar's attack, and in a looping piece the last bar's release lands on the first.
    sound.Add(start, length + 0.6f, [=](float t) {
        float sum = 0.0f;
        for (float n : notes) {
            const float h = Note(n);
            // The sine is tuned 0.2% sharp, so it beats slowly against the triangle.
            sum += Triangle(h * t) * 0.6f + Sine(h * 1.002f * t) * 0.4f;
        }
        const float envelope =
            std::min(1.0f, t / 0.35f) * (t < length ? 1.0f : std::exp(-(t - length) / 0.2f));
        // Dividing by the number of notes keeps chords of different sizes at one level; the list
        // must not be empty.
        return sum * envelope * gain / static_cast<float>(notes.size());
    });
}

void Pluck(Sound& sound, float start, float midi, float gain, float tau) {
    const float h = Note(midi);
    // Six time constants leave about 0.25% of the level, so cutting the voice there is not heard.
    sound.Add(start, tau * 6.0f, [=](float t) {
        return (Sine(h * t) + 0.3f * Sine(2.0f * h * t) + 0.1f * Sine(3.0f * h * t)) * Decay(t, 0.004f, tau) *
               gain;
    });
}

void Kick(Sound& sound, float start, float gain) {
    auto glide = std::make_shared<Glide>();
    sound.Add(start, 0.35f, [=](float t) {
        // The pitch falls from 155 towards 45 Hz within a few hundredths of a second, which makes
        // the thump.
        return Sine(glide->Step(45.0f + 110.0f * std::exp(-t / 0.03f))) * Decay(t, 0.002f, 0.12f) * gain;
    });
}

void Hit(Sound& sound, float start, float gain, float tau, float cutoff, std::uint32_t seed) {
    auto noise = std::make_shared<Noise>(seed);
    auto filter = std::make_shared<HighPass>();
    sound.Add(start, tau * 6.0f, [=](float t) {
        return filter->Step(noise->Next(), cutoff, RATE) * Decay(t, 0.001f, tau) * gain;
    });
}

void Bass(Sound& sound, float start, float length, float midi, float gain) {
    const float h = Note(midi);
    auto filter = std::make_shared<LowPass>();
    sound.Add(start, length, [=](float t) {
        // The low-pass takes the edge off the sawtooth, and the 10 ms window keeps repeated notes
        // from clicking.
        return filter->Step(Saw(h * t), 500.0f, RATE) * Window(t, length, 0.01f) * gain;
    });
}

// Am, F, C, G: calm and wide.
Sound MenuMusic() {
    Sound sound(8.0f, RATE, true);
    const std::vector<std::vector<float>> chords{{57, 60, 64}, {53, 57, 60}, {48, 55, 64}, {55, 59, 62}};
    for (int bar = 0; bar < 4; ++bar) {
        const float at = 2.0f * static_cast<float>(bar);
        Pad(sound, at, 2.0f, chords[static_cast<std::size_t>(bar)], 0.5f);
        for (int step = 0; step < 8; ++step) {
            const auto& chord = chords[static_cast<std::size_t>(bar)];
            // Walks the chord an octave up and lifts the last two steps by another: the first bar
            // plays 69, 72, 76, 69, 72, 76, 81, 84.
            const float note = chord[static_cast<std::size_t>(step % 3)] + 12.0f + (step >= 6 ? 12.0f : 0.0f);
            Pluck(sound, at + 0.25f * static_cast<float>(step), note, 0.18f, 0.18f);
        }
    }
    sound.Normalize(0.7f);
    return sound;
}

// Dm, Bb, Gm, A: slow and low, after a match.
Sound EndingMusic() {
    Sound sound(8.0f, RATE, true);
    const std::vector<std::vector<float>> chords{{50, 53, 57}, {46, 50, 53}, {43, 46, 50}, {45, 49, 52}};
    for (int bar = 0; bar < 4; ++bar) {
        const float at = 2.0f * static_cast<float>(bar);
        Pad(sound, at, 2.0f, chords[static_cast<std::size_t>(bar)], 0.55f);
        // The chord's top note, then its middle one a second later, both two octaves up: 81 and 77
        // in the first bar.
        Pluck(sound, at, chords[static_cast<std::size_t>(bar)][2] + 24.0f, 0.15f, 0.6f);
        Pluck(sound, at + 1.0f, chords[static_cast<std::size_t>(bar)][1] + 24.0f, 0.1f, 0.6f);
    }
    sound.Normalize(0.65f);
    return sound;
}

// A pulse on A under an uneasy pad: the match going on.
Sound NormalMusic() {
    Sound sound(8.0f, RATE, true);
    const std::vector<std::vector<float>> chords{{57, 60, 64}, {57, 60, 65}, {55, 58, 62}, {56, 59, 64}};
    const std::vector<float> roots{33, 33, 31, 32};
    for (int bar = 0; bar < 4; ++bar) {
        const float at = 2.0f * static_cast<float>(bar);
        Pad(sound, at, 2.0f, chords[static_cast<std::size_t>(bar)], 0.35f);
        for (int eighth = 0; eighth < 8; ++eighth) {
            // Notes last 0.2 s of each 0.25 s step, leaving a gap that makes the pulse. Even steps
            // are louder, and the odd ones get a short hiss instead.
            Bass(sound, at + 0.25f * static_cast<float>(eighth), 0.2f,
                 roots[static_cast<std::size_t>(bar)] + 12.0f, eighth % 2 == 0 ? 0.35f : 0.2f);
            if (eighth % 2 == 1) {
                Hit(sound, at + 0.25f * static_cast<float>(eighth), 0.12f, 0.015f, 6000.0f,
                    static_cast<std::uint32_t>(bar * 8 + eighth));
            }
        }
    }
    sound.Normalize(0.7f);
    return sound;
}

// Drums and a running bass: many rockets in the air.
Sound DramaMusic() {
    Sound sound(8.0f, RATE, true);
    const std::vector<float> roots{33, 34, 31, 32};
    for (int bar = 0; bar < 4; ++bar) {
        const float at = 2.0f * static_cast<float>(bar);
        // Notes 24, 27 and 30 above the root stack two minor thirds, a diminished chord.
        Pad(sound, at, 2.0f,
            {roots[static_cast<std::size_t>(bar)] + 24.0f, roots[static_cast<std::size_t>(bar)] + 27.0f,
             roots[static_cast<std::size_t>(bar)] + 30.0f},
            0.3f);
        for (int sixteenth = 0; sixteenth < 16; ++sixteenth) {
            const float when = at + 0.125f * static_cast<float>(sixteenth);
            // Every fourth sixteenth jumps up a fifth; steps 6 and 14 jump an octave; the rest
            // stay on the root. In the first bar these are notes 52, 57 and 45.
            const float offset = (sixteenth % 4 == 3) ? 7.0f : (sixteenth % 8 == 6 ? 12.0f : 0.0f);
            Bass(sound, when, 0.11f, roots[static_cast<std::size_t>(bar)] + 12.0f + offset, 0.3f);
            Hit(sound, when, sixteenth % 2 == 0 ? 0.1f : 0.06f, 0.01f, 7000.0f,
                static_cast<std::uint32_t>(100 + bar * 16 + sixteenth));
        }
        for (int beat = 0; beat < 4; ++beat) {
            Kick(sound, at + 0.5f * static_cast<float>(beat), 0.8f);
            if (beat % 2 == 1) {
                Hit(sound, at + 0.5f * static_cast<float>(beat), 0.45f, 0.06f, 1200.0f,
                    static_cast<std::uint32_t>(300 + bar * 4 + beat));
            }
        }
    }
    sound.Normalize(0.8f);
    return sound;
}

Sound DramaBridge() {
    Sound sound(2.0f, RATE);
    auto noise = std::make_shared<Noise>(21);
    auto filter = std::make_shared<LowPass>();
    auto tone = std::make_shared<Glide>();
    sound.Add(0.0f, 2.0f, [=](float t) {
        const float x = t / 2.0f;
        // Everything rises with x: the cutoff from 200 to 5200 Hz, fastest near the end, the tone
        // from 110 to 440 Hz, and the level from nothing.
        return filter->Step(noise->Next(), 200.0f + 5000.0f * x * x, RATE) * x * 1.5f +
               Saw(tone->Step(110.0f + 330.0f * x)) * 0.15f * x;
    });
    // The closing hit runs past the 2 s end; the rest is dropped, and FadeEnds smooths the cut.
    Kick(sound, 1.75f, 1.0f);
    Hit(sound, 1.75f, 0.6f, 0.08f, 1000.0f, 22);
    sound.Normalize(0.8f);
    sound.FadeEnds(0.005f);
    return sound;
}

Sound NormalBridge() {
    Sound sound(3.0f, RATE);
    auto tone = std::make_shared<Glide>();
    sound.Add(0.0f, 3.0f, [=](float t) {
        const float x = t / 3.0f;
        // The tone sinks an octave, from 440 to 220 Hz, and fades to nothing while the pad beneath
        // releases by 2.8 s.
        return Triangle(tone->Step(440.0f - 220.0f * x)) * 0.3f * (1.0f - x);
    });
    Pad(sound, 0.0f, 2.2f, {57, 60, 64}, 0.5f);
    sound.Normalize(0.6f);
    sound.FadeEnds(0.01f);
    return sound;
}

Sound CityDestroyed() {
    Sound sound = Explosion(2.5f, 30.0f, 91);
    Noise draw(92);
    for (float at = 0.3f; at < 2.2f; at += 0.08f + 0.1f * (draw.Next() * 0.5f + 0.5f)) {
        // The debris thins out: the gain falls from 0.42 at 0.3 s to about 0.04 near 2.2 s, and
        // the loop's limit keeps it above zero.
        Hit(sound, at, 0.2f * (2.4f - at), 0.03f, 800.0f, static_cast<std::uint32_t>(at * 1000.0f));
    }
    // The explosion was already scaled to this peak, but the added hits can exceed it, so the mix
    // is scaled again.
    sound.Normalize(0.9f);
    sound.FadeEnds(0.005f);
    return sound;
}

}  // namespace

// Nothing is rendered here; a clip is computed only when its function is called, and its
// generators start afresh each time.
std::vector<Clip> AllClips() {
    return {
        {"LaunchCruise", [] { return Launch(1.0f, 70.0f, 500.0f, 760.0f, 2600.0f, 1); }},
        {"LaunchIRBM", [] { return Launch(1.4f, 55.0f, 300.0f, 520.0f, 2000.0f, 2); }},
        {"LaunchICBM", [] { return Launch(1.8f, 42.0f, 200.0f, 380.0f, 1600.0f, 3); }},
        {"LaunchInterceptor", [] { return Launch(0.7f, 90.0f, 900.0f, 1500.0f, 4200.0f, 4); }},
        {"Interception", [] { return Interception(); }},
        {"Explosion", [] { return Explosion(2.2f, 35.0f, 9); }},
        {"CityDestroyed", [] { return CityDestroyed(); }},
        {"UiClick", [] { return Click(0.06f, 1800.0f, 0.006f, 31); }},
        {"TypingLong", [] { return Typing(1.6f, 41); }},
        {"TypingShort", [] { return Typing(0.35f, 42); }},
        {"CountdownTick", [] { return Beep(0.2f, {880.0f}, 0.06f); }},
        {"CountdownFinish",
         [] {
             return Beep(0.9f, {880.0f, 1320.0f, 1760.0f}, 0.3f);
         }},
        {"Alarm", [] { return Alarm(); }},
        {"Announcement", [] { return Chime(); }},
        {"Static", [] { return Static(); }},
        {"Contamination", [] { return Contamination(); }},
        {"Clock", [] { return Clock(); }},
        {"MenuMusic", [] { return MenuMusic(); }},
        {"EndingMusic", [] { return EndingMusic(); }},
        {"NormalMusic", [] { return NormalMusic(); }},
        {"DramaMusic", [] { return DramaMusic(); }},
        {"DramaBridge", [] { return DramaBridge(); }},
        {"NormalBridge", [] { return NormalBridge(); }},
    };
}

}  // namespace Quorvel::SoundMaker
