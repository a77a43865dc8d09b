/*
 * Computes how loud each mixer group plays. A group's own level is its faded snapshot level plus
 * the exposed parameters bound to it, and its gain adds the levels of its ancestors. TransitionTo
 * sets the start and goal of a fade, Update moves every group along it, and gains are summed on
 * request, so a parameter change counts at the next query.
 */
#include "engine/Audio/AudioMixer.h"

#include <algorithm>
#include <cmath>

namespace Quorvel::Engine::Audio {

float AudioMixerGroup::GainDecibels() const {
    float decibels = 0.0f;
    // Decibels add where linear gains multiply: a group at -6 under a parent at -4 ends at -10.
    for (const AudioMixerGroup* group = this; group; group = group->Parent()) {
        decibels += group->Mixer().OwnDecibels(*group);
    }
    return decibels;
}

float AudioMixerGroup::LinearGain() const {
    const float decibels = GainDecibels();
    // -20 dB gives 0.1; a sum above 0 dB is capped at 1, so groups can only attenuate.
    return decibels <= AudioMixer::SILENT_DECIBELS ? 0.0f : std::min(1.0f, std::pow(10.0f, decibels / 20.0f));
}

AudioMixerGroup& AudioMixer::AddGroup(const std::string& name, AudioMixerGroup* parent) {
    // A known name returns the existing group and ignores the parent passed in.
    if (auto* existing = FindGroup(name)) {
        return *existing;
    }
    // Each group is allocated separately, so the addresses that key levels_ and sit in parameters
    // stay valid as groups_ grows.
    groups_.push_back(std::make_unique<AudioMixerGroup>(name, *this, parent));
    levels_[groups_.back().get()] = Level{};
    return *groups_.back();
}

AudioMixerGroup* AudioMixer::FindGroup(const std::string& name) const {
    for (const auto& group : groups_) {
        if (group->Name() == name) {
            return group.get();
        }
    }
    return nullptr;
}

void AudioMixer::ExposeParameter(const std::string& name, AudioMixerGroup& group, float decibels) {
    // Exposing a name again rebinds it to the new group and overwrites its value.
    parameters_[name] = Parameter{&group, decibels};
}

bool AudioMixer::SetFloat(const std::string& name, float decibels) {
    const auto found = parameters_.find(name);
    // A stored NaN would spread into the sum of the group and everything below it.
    if (found == parameters_.end() || std::isnan(decibels)) {
        return false;
    }
    found->second.Decibels = decibels;
    return true;
}

bool AudioMixer::GetFloat(const std::string& name, float& decibels) const {
    const auto found = parameters_.find(name);
    if (found == parameters_.end()) {
        return false;
    }
    decibels = found->second.Decibels;
    return true;
}

AudioMixerSnapshot& AudioMixer::AddSnapshot(AudioMixerSnapshot snapshot) {
    for (auto& existing : snapshots_) {
        if (existing.Name == snapshot.Name) {
            existing = std::move(snapshot);
            return existing;
        }
    }
    snapshots_.push_back(std::move(snapshot));
    return snapshots_.back();
}

const AudioMixerSnapshot* AudioMixer::FindSnapshot(const std::string& name) const {
    for (const auto& snapshot : snapshots_) {
        if (snapshot.Name == name) {
            return &snapshot;
        }
    }
    return nullptr;
}

void AudioMixer::TransitionTo(const AudioMixerSnapshot& snapshot, float seconds) {
    target_ = snapshot.Name;
    for (auto& [group, level] : levels_) {
        const auto named = snapshot.Levels.find(group->Name());
        // Starts from the current level, so interrupting a fade causes no jump. A group the
        // snapshot does not name heads for 0 dB.
        level.From = level.Now;
        level.To = named == snapshot.Levels.end() ? 0.0f : named->second;
    }
    transitionTime_ = std::isfinite(seconds) ? std::max(0.0f, seconds) : 0.0f;
    transitionElapsed_ = 0.0f;
    // Applies a zero-length transition at once instead of at the next frame.
    Update(0.0f);
}

void AudioMixer::Update(float deltaTime) {
    transitionElapsed_ += std::max(0.0f, deltaTime);
    // A zero duration counts as finished, which also avoids dividing by zero. Fading from -20 to 0
    // over 2 seconds, 0.5 seconds in gives t = 0.25 and a level of -15.
    const float t = transitionTime_ <= 0.0f ? 1.0f : std::min(1.0f, transitionElapsed_ / transitionTime_);
    for (auto& [group, level] : levels_) {
        level.Now = level.From + (level.To - level.From) * t;
    }
}

float AudioMixer::OwnDecibels(const AudioMixerGroup& group) const {
    const auto level = levels_.find(&group);
    float decibels = level == levels_.end() ? 0.0f : level->second.Now;
    // Several parameters may drive one group; their values add up.
    for (const auto& [name, parameter] : parameters_) {
        if (parameter.Group == &group) {
            decibels += parameter.Decibels;
        }
    }
    return decibels;
}

}  // namespace Quorvel::Engine::Audio
