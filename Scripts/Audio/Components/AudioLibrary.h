#pragma once

#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <string>

#include <nlohmann/json_fwd.hpp>

#include "engine/Audio/AudioSystem.h"

namespace Quorvel::Audio {

// The game's clips (Assets/Audio/Clips/<name>.ogg, loaded on first use) and its mixers
// (Assets/Audio/Mixer.json). A clip that cannot be read is logged once and stays silent.
class AudioLibrary {
public:
    static constexpr const char* APPLICATION_MIXER = "Application";
    static constexpr const char* MATCH_MIXER = "Match";

    AudioLibrary(std::shared_ptr<Engine::Audio::AudioSystem> audio, std::filesystem::path folder);

    // Null for a clip that cannot be read.
    std::shared_ptr<Engine::Audio::AudioClip> Clip(const std::string& name);
    Engine::Audio::AudioSystem& System() const { return *audio_; }
    const std::shared_ptr<Engine::Audio::AudioSystem>& SystemPtr() const { return audio_; }
    const std::filesystem::path& Folder() const { return folder_; }

    // Builds the mixers a document describes into the system: each with its groups (a parent
    // "Mixer/Group" may be in a mixer built before), exposed parameters, snapshots and the
    // snapshot it starts in. What cannot be read is logged and left out.
    static void BuildMixers(Engine::Audio::AudioSystem& audio, const nlohmann::json& document);
    // A group by "Mixer/Group"; null (logged) when there is none.
    static Engine::Audio::AudioMixerGroup* FindGroup(const Engine::Audio::AudioSystem& audio,
                                                     const std::string& path);
    // What makes sources named `name` playing into the group at "Mixer/Group" (looked up once),
    // for a pool of sound units; and one such source.
    static std::function<std::shared_ptr<Engine::Audio::AudioSource>()> SourceMaker(
        std::shared_ptr<Engine::Audio::AudioSystem> audio, std::string name, const std::string& group);
    static std::shared_ptr<Engine::Audio::AudioSource> MakeSource(Engine::Audio::AudioSystem& audio,
                                                                  const std::string& name,
                                                                  const std::string& group);

private:
    std::shared_ptr<Engine::Audio::AudioSystem> audio_;
    std::filesystem::path folder_;
    std::map<std::string, std::shared_ptr<Engine::Audio::AudioClip>> clips_;
};

}  // namespace Quorvel::Audio
