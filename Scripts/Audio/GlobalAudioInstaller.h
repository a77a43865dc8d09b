#pragma once

#include <filesystem>
#include <memory>

#include "di/IInstaller.h"
#include "engine/Audio/AudioSystem.h"

namespace Quorvel::Engine {
class Scene;
class IPreferencesStore;
}  // namespace Quorvel::Engine

namespace Quorvel::Audio {

// The application's sound: the clips and mixers, the interface's sound units
// (`UiSFXController`, as `ISFXFactory`), the volumes, the typing sound, the menu music and
// its snapshots, and the click sound of every button of the interface.
class GlobalAudioInstaller final : public Quor::DI::IInstaller {
public:
    // `scene` holds the interface ("UiRoot"), whose buttons get their click sound.
    GlobalAudioInstaller(std::shared_ptr<Engine::Audio::AudioSystem> audio,
                         std::filesystem::path assetsFolder, Engine::Scene* scene);
    void InstallBindings(Quor::DI::Container& container) override;

    // The player's stored volumes ("MASTER_VOLUME", "MUSIC_VOLUME", 0.5 when unset).
    static constexpr float DEFAULT_VOLUME = 0.5f;

private:
    std::shared_ptr<Engine::Audio::AudioSystem> audio_;
    std::filesystem::path folder_;
    Engine::Scene* scene_;
};

}  // namespace Quorvel::Audio
