#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace Quorvel::Engine::Audio {

class AudioMixer;

// A bus of a mixer: what plays into it is attenuated by its own level (the snapshot in force
// plus the exposed parameters placed on it) and then by its parent's. A mixer's top groups
// may have a parent in another mixer (the match's mixer plays into the application's).
class AudioMixerGroup {
public:
    AudioMixerGroup(std::string name, AudioMixer& mixer, AudioMixerGroup* parent)
        : name_(std::move(name)), mixer_(mixer), parent_(parent) {}

    const std::string& Name() const { return name_; }
    AudioMixer& Mixer() const { return mixer_; }
    AudioMixerGroup* Parent() const { return parent_; }
    // Decibels of this group and every parent, summed.
    float GainDecibels() const;
    // The same as a linear amplitude factor (0 at -80 dB or below).
    float LinearGain() const;

private:
    std::string name_;
    AudioMixer& mixer_;
    AudioMixerGroup* parent_;
};

// A named set of group levels in decibels; a group it does not name is at 0 dB.
struct AudioMixerSnapshot {
    std::string Name;
    std::map<std::string, float> Levels;
};

// Groups, exposed parameters in decibels and snapshots with timed transitions, stepped once a
// frame in real time by the audio system. Main thread only.
class AudioMixer {
public:
    static constexpr float SILENT_DECIBELS = -80.0f;

    explicit AudioMixer(std::string name) : name_(std::move(name)) {}
    AudioMixer(const AudioMixer&) = delete;
    AudioMixer& operator=(const AudioMixer&) = delete;

    const std::string& Name() const { return name_; }

    // A group under `parent` (a top group without one); a name already taken gives that group.
    AudioMixerGroup& AddGroup(const std::string& name, AudioMixerGroup* parent = nullptr);
    AudioMixerGroup* FindGroup(const std::string& name) const;
    // A parameter the game may set, adding its decibels to the group's level.
    void ExposeParameter(const std::string& name, AudioMixerGroup& group, float decibels = 0.0f);
    // False (and nothing changes) for a parameter the mixer does not expose.
    bool SetFloat(const std::string& name, float decibels);
    bool GetFloat(const std::string& name, float& decibels) const;

    AudioMixerSnapshot& AddSnapshot(AudioMixerSnapshot snapshot);
    const AudioMixerSnapshot* FindSnapshot(const std::string& name) const;
    // Moves every group's snapshot level from where it stands to the snapshot's over `seconds`
    // (at once for 0 or less). A transition under way is replaced from where it stands.
    void TransitionTo(const AudioMixerSnapshot& snapshot, float seconds);
    // The snapshot last transitioned to; none before the first.
    const std::string& CurrentSnapshot() const { return target_; }
    void Update(float deltaTime);

    // The group's own level: its snapshot level plus the parameters placed on it.
    float OwnDecibels(const AudioMixerGroup& group) const;

private:
    struct Parameter {
        AudioMixerGroup* Group;
        float Decibels;
    };
    struct Level {
        float From = 0.0f;
        float To = 0.0f;
        float Now = 0.0f;
    };

    std::string name_;
    std::vector<std::unique_ptr<AudioMixerGroup>> groups_;
    std::map<std::string, Parameter> parameters_;
    std::vector<AudioMixerSnapshot> snapshots_;
    std::map<const AudioMixerGroup*, Level> levels_;
    std::string target_;
    float transitionTime_ = 0.0f;
    float transitionElapsed_ = 0.0f;
};

}  // namespace Quorvel::Engine::Audio
