// A frame of the audio system with 32 looping voices placed on the globe around a moving
// listener (their positions, the listener, the mixer groups, the pan and level of each voice,
// handed to SDL_mixer), beside its floor: the same 32 chunks looping on SDL_mixer's channels,
// each frame given the same levels and pans with no game logic. SDL's dummy driver mixes them
// (set SDL_AUDIODRIVER=dummy where there is no device).
#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine-desktop/BareChannelMix.h"
#include "engine-desktop/SdlMixerBackend.h"
#include "engine/Audio/AudioSystem.h"
#include "engine/Frame/FrameLoop.h"

namespace {

using namespace Quorvel;

constexpr int VOICES = 32;
const std::filesystem::path Clip =
    std::filesystem::path(QUORVEL_SOURCE_DIR) / "Assets" / "Audio" / "Clips" / "Contamination.ogg";

std::unique_ptr<Engine::Desktop::SdlMixerBackend> OpenDevice(benchmark::State& state) {
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    std::string error;
    auto device = Engine::Desktop::SdlMixerBackend::Open(error);
    if (!device) {
        state.SkipWithError(("no audio device: " + error).c_str());
    }
    return device;
}

glm::vec3 OnTheGlobe(int i) {
    const float a = 0.7f * static_cast<float>(i);
    const float b = 0.3f * static_cast<float>(i);
    return {std::cos(a) * std::cos(b), std::sin(b), std::sin(a) * std::cos(b)};
}

void BM_AudioMix(benchmark::State& state) {
    Engine::FrameLoop frames;
    Engine::Audio::AudioSystem audio(frames);
    auto device = OpenDevice(state);
    if (!device) {
        return;
    }
    audio.SetBackend(std::move(device));
    std::string error;
    auto clip = audio.LoadClip(Clip, error);
    auto& mixer = audio.Mixer("Application");
    auto& master = mixer.AddGroup("Master");
    mixer.ExposeParameter("MasterVolume", master, -3.0f);
    auto& world = mixer.AddGroup("World", &mixer.AddGroup("Effects", &master));
    audio.SetRolloff({2.0f, 60.0f});
    std::vector<std::shared_ptr<Engine::Audio::AudioSource>> voices;
    for (int i = 0; i < VOICES; ++i) {
        auto voice = audio.CreateSource();
        voice->SetClip(clip);
        voice->SetOutput(&world);
        voice->SetLoop(true);
        voice->SetSpatialBlend(1.0f);
        voice->SetPosition(OnTheGlobe(i));
        voice->Play();
        voices.push_back(std::move(voice));
    }
    float angle = 0.0f;
    for (auto _ : state) {
        angle += 0.01f;
        audio.SetListener({{6.0f * std::cos(angle), 1.0f, 6.0f * std::sin(angle)},
                           {-std::sin(angle), 0.0f, std::cos(angle)}});
        audio.Update(1.0f / 60.0f);
    }
}
BENCHMARK(BM_AudioMix);

void BM_AudioMix_Floor(benchmark::State& state) {
    auto device = OpenDevice(state);
    if (!device) {
        return;
    }
    float length = 0.0f;
    std::string error;
    auto chunk = device->Decode(Clip, length, error);
    Engine::Desktop::BareChannelMix mix(chunk, VOICES);
    std::vector<float> gains(VOICES);
    std::vector<float> pans(VOICES);
    float angle = 0.0f;
    for (auto _ : state) {
        angle += 0.01f;
        for (int i = 0; i < VOICES; ++i) {
            const auto at = static_cast<std::size_t>(i);
            gains[at] = 0.3f + 0.2f * std::sin(angle + static_cast<float>(i));
            pans[at] = std::cos(angle * 2.0f + static_cast<float>(i));
        }
        mix.Level(gains, pans);
    }
}
BENCHMARK(BM_AudioMix_Floor);

}  // namespace
