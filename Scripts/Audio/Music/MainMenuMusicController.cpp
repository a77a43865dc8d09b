/*
 * Turns scene loads, the end of a match and fade requests into mixer snapshot transitions, and
 * starts the menu or ending track alongside them. The snapshots are looked up once at
 * construction, and one that is missing just makes its transitions do nothing. The looping static
 * begun at a match's end is held until the menu scene next loads.
 */
#include "Audio/Music/MainMenuMusicController.h"

#include "SceneSystem/Scenes.h"
#include "logging/QuorLog.h"

namespace Quorvel::Audio {

namespace {

// Returns null after logging an error. A null mixer takes the same path, so it gives one error for
// each of the four names.
const Engine::Audio::AudioMixerSnapshot* Find(const Engine::Audio::AudioMixer* mixer, const char* name) {
    const auto* snapshot = mixer ? mixer->FindSnapshot(name) : nullptr;
    if (!snapshot) {
        Utilities::Logging::QuorLog::Error(std::string("The audio mixer has no snapshot ") + name);
    }
    return snapshot;
}

}  // namespace

// Subscribing needs a shared pointer to the controller, which does not exist yet inside the
// constructor, hence the separate step here.
std::shared_ptr<MainMenuMusicController> MainMenuMusicController::Create(Services services) {
    auto controller =
        std::shared_ptr<MainMenuMusicController>(new MainMenuMusicController(std::move(services)));
    if (const auto& scenes = controller->services_.Scenes) {
        scenes->SubscribeToSceneEvents(std::string(SceneSystem::Scenes::MAIN_MENU), controller);
        scenes->SubscribeToSceneEvents(std::string(SceneSystem::Scenes::GAME), controller);
    }
    return controller;
}

MainMenuMusicController::MainMenuMusicController(Services services)
    : services_(std::move(services)),
      mainMenu_(Find(services_.Mixer, "MainMenu")),
      gameplay_(Find(services_.Mixer, "Gameplay")),
      ending_(Find(services_.Mixer, "Ending")),
      silence_(Find(services_.Mixer, "Silence")) {}

void MainMenuMusicController::TransitionTo(const Engine::Audio::AudioMixerSnapshot* snapshot, float time) {
    if (snapshot && services_.Mixer) {
        services_.Mixer->TransitionTo(*snapshot, time);
    }
}

void MainMenuMusicController::OnSceneLoaded(const std::string& name) {
    if (name == SceneSystem::Scenes::MAIN_MENU) {
        // One value serves both as the transition's length and as the track's delay: at 0.5 the
        // mixer takes half a second to reach the snapshot, and the track starts at that moment.
        const float delay = services_.Settings.mainTrackDelay;
        TransitionTo(mainMenu_, delay);
        if (services_.Player) {
            services_.Player->PlayMusic(services_.Repository.Main, delay);
        }
        if (staticSfx_) {
            // The handle does nothing if the unit went back to its pool meanwhile.
            staticSfx_->Dispose();
            staticSfx_.reset();
        }
    } else if (name == SceneSystem::Scenes::GAME) {
        TransitionTo(gameplay_, services_.Settings.gameplayTransitionTime);
    }
}

void MainMenuMusicController::OnSceneUnloaded(const std::string&) {}

void MainMenuMusicController::OnGameplayFinished() {
    const float delay = services_.Settings.endingTrackDelay;
    TransitionTo(ending_, delay);
    if (services_.Player) {
        services_.Player->PlayMusic(services_.Repository.Ending, delay);
    }
    if (services_.Sfx && services_.Repository.Static) {
        // The unit arrives stopped and must be played straight away, as units found idle at an
        // update are taken back. Looping keeps it going until the menu loads.
        staticSfx_ = services_.Sfx->GetSFX(services_.Repository.Static, true);
        staticSfx_->Play();
    }
}

void MainMenuMusicController::FadeOutMenuMusic(float time) {
    // Only the mixer moves; the track is not stopped, and the next transition makes the mixer
    // audible again.
    TransitionTo(silence_, time);
}

void MainMenuMusicController::Dispose() {
    if (disposed_) {
        return;
    }
    disposed_ = true;
    if (const auto& scenes = services_.Scenes) {
        // `shared_from_this` needs a living shared owner, so `Dispose` must not be called from a
        // destructor.
        auto self = shared_from_this();
        scenes->UnsubscribeFromSceneEvents(std::string(SceneSystem::Scenes::MAIN_MENU), self);
        scenes->UnsubscribeFromSceneEvents(std::string(SceneSystem::Scenes::GAME), self);
    }
}

}  // namespace Quorvel::Audio
