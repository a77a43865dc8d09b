/*
 * Declares the controller that carries the music from menu to match to ending. It is made through
 * `Create`, which also registers it for scene events, and it should be disposed to end those
 * subscriptions. In between, scene loads and direct calls drive the same mixer, so the latest
 * transition requested decides where it is heading.
 */
#pragma once

#include <memory>
#include <string>

#include "Audio/IMainMenuMusicController.h"
#include "Audio/IMenuMusicFader.h"
#include "Audio/Music/MusicPlayer.h"
#include "Audio/Music/MusicRepository.h"
#include "Audio/SFX/ISFXFactory.h"
#include "SceneSystem/ISceneLoadingFacade.h"
#include "engine/Audio/AudioMixer.h"
#include "reactive/IDisposable.h"

namespace Quorvel::Audio {

// The application's music across scenes: the mixer's "MainMenu", "Gameplay", "Ending" and
// "Silence" snapshots, the menu and ending tracks, and the static looped after an ending.
class MainMenuMusicController final : public IMainMenuMusicController,
                                      public IMenuMusicFader,
                                      public SceneSystem::ISceneEventsReceiver,
                                      public Quor::Reactive::IDisposable,
                                      public std::enable_shared_from_this<MainMenuMusicController> {
public:
    // `Mixer` is borrowed and must outlive the controller. The pointers may be null, and the part
    // that depends on a null one is skipped.
    struct Services {
        Engine::Audio::AudioMixer* Mixer = nullptr;
        std::shared_ptr<SceneSystem::ISceneLoadingFacade> Scenes;
        MainMenuAudioSettings Settings;
        std::shared_ptr<MainMenuMusicPlayer> Player;
        MusicRepository::MainMenu Repository;
        std::shared_ptr<ISFXFactory> Sfx;
    };

    // Subscribes to the menu's and the match's scene events.
    static std::shared_ptr<MainMenuMusicController> Create(Services services);

    void OnSceneLoaded(const std::string& name) override;
    void OnSceneUnloaded(const std::string& name) override;
    void OnGameplayFinished() override;
    void FadeOutMenuMusic(float time) override;
    void Dispose() override;

    // Tells that a handle is held, from a match's end to the next menu load, not that the sound is
    // audible.
    bool HasStatic() const { return staticSfx_ != nullptr; }

private:
    explicit MainMenuMusicController(Services services);
    void TransitionTo(const Engine::Audio::AudioMixerSnapshot* snapshot, float time);

    // Must stay declared before the snapshots, whose initialisers read the mixer from it.
    Services services_;
    // The four snapshots are null when the mixer lacks them, which `TransitionTo` accepts.
    const Engine::Audio::AudioMixerSnapshot* mainMenu_ = nullptr;
    const Engine::Audio::AudioMixerSnapshot* gameplay_ = nullptr;
    const Engine::Audio::AudioMixerSnapshot* ending_ = nullptr;
    const Engine::Audio::AudioMixerSnapshot* silence_ = nullptr;
    std::shared_ptr<ISFX> staticSfx_;
    bool disposed_ = false;
};

}  // namespace Quorvel::Audio
