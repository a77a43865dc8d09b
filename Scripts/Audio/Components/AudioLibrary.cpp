/*
 * Loads sound clips by name, makes sources that play into a mixer group, and builds the mixers
 * from an authored document. Groups are addressed by "mixer/group" paths, which FindGroup looks up
 * in the audio system at the moment of the call, so BuildMixers has to run before sources are made
 * for its groups. Unusable entries are passed over and the rest is still built.
 */
#include "Audio/Components/AudioLibrary.h"

#include <nlohmann/json.hpp>

#include "Audio/AudioFiles.h"
#include "logging/QuorLog.h"

namespace Quorvel::Audio {

using Utilities::Logging::QuorLog;

AudioLibrary::AudioLibrary(std::shared_ptr<Engine::Audio::AudioSystem> audio, std::filesystem::path folder)
    : audio_(std::move(audio)), folder_(std::move(folder)) {}

std::shared_ptr<Engine::Audio::AudioClip> AudioLibrary::Clip(const std::string& name) {
    const auto found = clips_.find(name);
    if (found != clips_.end()) {
        return found->second;
    }
    std::string error;
    auto clip = audio_->LoadClip(folder_ / "Clips" / (name + ".ogg"), error);
    if (!clip) {
        QuorLog::Error("The sound " + name + " cannot be played: " + error);
    }
    // A failed load is stored as null too, so a missing sound is logged once and later requests
    // return null without trying the file again.
    clips_.emplace(name, clip);
    return clip;
}

std::function<std::shared_ptr<Engine::Audio::AudioSource>()> AudioLibrary::SourceMaker(
    std::shared_ptr<Engine::Audio::AudioSystem> audio, std::string name, const std::string& group) {
    // Looked up once, before `audio` is moved into the lambda, and reused for each source made. A
    // missing group is therefore logged once, and the sources get a null output. The lambda shares
    // ownership of the audio system, which keeps the system alive as long as the maker.
    auto* output = FindGroup(*audio, group);
    return [audio = std::move(audio), name = std::move(name), output] {
        auto source = audio->CreateSource();
        source->SetName(name);
        source->SetOutput(output);
        return source;
    };
}

std::shared_ptr<Engine::Audio::AudioSource> AudioLibrary::MakeSource(Engine::Audio::AudioSystem& audio,
                                                                     const std::string& name,
                                                                     const std::string& group) {
    auto source = audio.CreateSource();
    source->SetName(name);
    source->SetOutput(FindGroup(audio, group));
    return source;
}

Engine::Audio::AudioMixerGroup* AudioLibrary::FindGroup(const Engine::Audio::AudioSystem& audio,
                                                        const std::string& path) {
    // Splits at the first slash: "Master/UI/Clicks" gives the mixer "Master" and the group
    // "UI/Clicks". A path without a slash finds no mixer, so it is logged and gives null.
    const auto slash = path.find('/');
    auto* mixer = slash == std::string::npos ? nullptr : audio.FindMixer(path.substr(0, slash));
    auto* group = mixer ? mixer->FindGroup(path.substr(slash + 1)) : nullptr;
    if (!group) {
        QuorLog::Error("The audio mixers have no group " + path);
    }
    return group;
}

void AudioLibrary::BuildMixers(Engine::Audio::AudioSystem& audio, const nlohmann::json& document) {
    if (const auto rolloff = document.find("rolloff"); rolloff != document.end() && rolloff->is_object()) {
        // Begins with the type's own distances as fallbacks, so a document that gives only
        // "maxDistance" keeps the default minimum.
        Engine::Audio::DistanceRolloff distances;
        distances.MinDistance = ReadSeconds(*rolloff, "minDistance", distances.MinDistance, 0.01f, 1000.0f);
        distances.MaxDistance = ReadSeconds(*rolloff, "maxDistance", distances.MaxDistance, 0.01f, 100000.0f);
        audio.SetRolloff(distances);
    }
    const auto mixers = document.find("mixers");
    // A rolloff set above stays in force even when the mixers are missing.
    if (mixers == document.end() || !mixers->is_array()) {
        QuorLog::Error("The audio mixers are not a list; the game plays without its mix");
        return;
    }
    for (const auto& entry : *mixers) {
        if (!entry.is_object() || !entry.contains("name") || !entry["name"].is_string()) {
            QuorLog::Error("An audio mixer without a name is left out");
            continue;
        }
        auto& mixer = audio.Mixer(entry["name"].get<std::string>());
        // Held here: items() of a temporary would not outlive the loop's first step.
        const auto groups = entry.value("groups", nlohmann::json::array());
        const auto parameters = entry.value("parameters", nlohmann::json::object());
        const auto snapshots = entry.value("snapshots", nlohmann::json::object());
        for (const auto& group : groups) {
            if (!group.is_object() || !group.contains("name") || !group["name"].is_string()) {
                QuorLog::Error("A group of the audio mixer " + mixer.Name() + " has no name; left out");
                continue;
            }
            Engine::Audio::AudioMixerGroup* parent = nullptr;
            if (group.contains("parent") && group["parent"].is_string()) {
                const auto name = group["parent"].get<std::string>();
                // A plain name such as "Music" is sought in this mixer, one with a slash such as
                // "Master/Music" through the mixer it names. Either way the parent must have been
                // added already, so the document lists parents before children. A parent that is
                // not found is null, and the group is added all the same.
                parent = name.find('/') == std::string::npos ? mixer.FindGroup(name) : FindGroup(audio, name);
            }
            mixer.AddGroup(group["name"].get<std::string>(), parent);
        }
        // Follows the groups because each parameter is tied to one by its plain name in this
        // mixer; a "mixer/group" path is not split here.
        for (const auto& [name, groupName] : parameters.items()) {
            auto* group = groupName.is_string() ? mixer.FindGroup(groupName.get<std::string>()) : nullptr;
            if (!group) {
                QuorLog::Error("The mixer parameter " + name + " names no group; left out");
                continue;
            }
            mixer.ExposeParameter(name, *group);
        }
        for (const auto& [name, levels] : snapshots.items()) {
            Engine::Audio::AudioMixerSnapshot snapshot{name, {}};
            // A snapshot whose levels are not an object is still added, with no levels, so its
            // name can be found. Single levels that are not numbers are dropped without a log
            // line.
            if (levels.is_object()) {
                for (const auto& [group, decibels] : levels.items()) {
                    if (decibels.is_number()) {
                        snapshot.Levels[group] = decibels.get<float>();
                    }
                }
            }
            mixer.AddSnapshot(std::move(snapshot));
        }
        // Comes last, since the starting snapshot is found among those just added. A name that
        // matches none is ignored and no transition is made.
        if (entry.contains("initial") && entry["initial"].is_string()) {
            if (const auto* initial = mixer.FindSnapshot(entry["initial"].get<std::string>())) {
                mixer.TransitionTo(*initial, 0.0f);
            }
        }
    }
}

}  // namespace Quorvel::Audio
