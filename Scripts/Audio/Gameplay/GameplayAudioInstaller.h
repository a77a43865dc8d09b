#pragma once

#include "di/IInstaller.h"

namespace Quorvel::Audio {

// The match's sound, in the game scene's scope: the world's sound units
// (`WorldSFXController`), the music player and its drama timing, the rockets' sounds, the
// contaminated countries' loop and the ticking clock under the windows that stop the match.
// Needs the application's `AudioLibrary`; without it (a run without sound set up) it binds
// nothing.
class GameplayAudioInstaller final : public Quor::DI::IInstaller {
public:
    void InstallBindings(Quor::DI::Container& container) override;
};

}  // namespace Quorvel::Audio
