#pragma once

namespace Quorvel::UiImplementation::RadialUi {

enum class RadialUiSound { Open, Close };

// The ring's open and close sounds. A player stops the sound it played last before it plays
// the next, as one non-looping unit of the sound-effect factory each time.
class IRadialUiSounds {
public:
    virtual ~IRadialUiSounds() = default;
    virtual void Play(RadialUiSound sound) = 0;
};

// What the ring plays while the game has no sound: nothing.
class SilentRadialUiSounds final : public IRadialUiSounds {
public:
    void Play(RadialUiSound) override {}
};

}  // namespace Quorvel::UiImplementation::RadialUi
