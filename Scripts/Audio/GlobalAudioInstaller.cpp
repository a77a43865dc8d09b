/*
 * Binds the application's sound services into a container. The mixers are built straight away,
 * because later bindings keep a pointer to the application mixer; the services themselves are made
 * by factories that take what they need from the container. Clips come from the one AudioLibrary,
 * and button clicks and menu music share the one UiSFXController. Button sounds wait for late
 * initialization, when the interface's objects can be found.
 */
#include "Audio/GlobalAudioInstaller.h"

#include "Audio/AudioFiles.h"
#include "Audio/Components/AudioLibrary.h"
#include "Audio/Components/ButtonPressSound.h"
#include "Audio/Components/LettersSFXPlayer.h"
#include "Audio/Components/VolumeController.h"
#include "Audio/Music/MainMenuMusicController.h"
#include "Audio/SFX/SFXController.h"
#include "async-loading/ILateInitializable.h"
#include "di/Container.h"
#include "engine/Scene/GameObject.h"
#include "engine/Scene/Scene.h"
#include "engine/Storage/IPreferencesStore.h"
#include "time/Update/ILoopManager.h"

namespace Quorvel::Audio {

using Quor::DI::Container;

namespace {

constexpr int INITIAL_POOL_SIZE = 3;

// Puts the click sound on the interface's buttons once the screens are built.
class ButtonSounds final : public AsyncLoading::ILateInitializable {
public:
    ButtonSounds(Engine::Scene* scene, std::shared_ptr<AudioClip> clip, std::shared_ptr<ISFXFactory> sfx)
        : scene_(scene), clip_(std::move(clip)), sfx_(std::move(sfx)) {}
    void Initialize() override {
        // Without a scene or a "UiRoot" object in it, no button gets a sound and `later_` stays
        // empty.
        if (auto* root = scene_ ? scene_->Find("UiRoot") : nullptr) {
            ButtonPressSound::AttachToButtons(*root, clip_, sfx_);
            // Follows the pass over existing buttons, which raise no further event. The
            // subscription is kept in a member because later buttons are covered only while it
            // runs.
            later_ = ButtonPressSound::AttachToLaterButtons(*root, clip_, sfx_);
        }
    }

private:
    Quor::Reactive::Subscription later_;
    // Not owned: the scene must still exist when Initialize runs.
    Engine::Scene* scene_;
    std::shared_ptr<AudioClip> clip_;
    std::shared_ptr<ISFXFactory> sfx_;
};

}  // namespace

// Sound files are read from the "Audio" folder inside the assets folder: "Data" gives
// "Data/Audio/Mixer.json".
GlobalAudioInstaller::GlobalAudioInstaller(std::shared_ptr<Engine::Audio::AudioSystem> audio,
                                           std::filesystem::path assetsFolder, Engine::Scene* scene)
    : audio_(std::move(audio)), folder_(std::move(assetsFolder) / "Audio"), scene_(scene) {}

void GlobalAudioInstaller::InstallBindings(Container& container) {
    // Without an audio system none of the bindings below are made, the volume controller and the
    // sound factory included.
    if (!audio_) {
        return;
    }
    // The factories capture copies of this pointer and of the folder instead of `this`, so they
    // don't depend on the installer still being there when they run.
    auto audio = audio_;
    AudioLibrary::BuildMixers(*audio, ReadAudioDocument(folder_ / "Mixer.json"));
    // Must come after BuildMixers, which sets up the mixers from the document. The factories below
    // hold this bare pointer, so the mixer has to stay in place as long as they and their services
    // use it.
    auto* mixer = &audio->Mixer(AudioLibrary::APPLICATION_MIXER);
    container.Bind<Engine::Audio::AudioSystem>().FromInstance(audio);
    container.Bind<AudioLibrary>().AsSingle(
        [audio, folder = folder_](Container&) { return std::make_shared<AudioLibrary>(audio, folder); });

    // 1-3: the interface's units and their controller, the factory of the interface.
    container.Bind<UiSFXController>().As<ISFXFactory>().As<Quor::Reactive::IDisposable>().AsSingle(
        [audio](Container& c) {
            auto pool = std::make_unique<SFXUnitPool>(
                AudioLibrary::SourceMaker(audio, "interface sound", "Application/UiEffects"),
                INITIAL_POOL_SIZE);
            return std::make_shared<UiSFXController>(c.Resolve<Quor::QuorTime::Update::ILoopManager>(),
                                                     std::move(pool));
        });

    // Made without waiting for a first request (NonLazy); otherwise the stored volumes would not
    // reach the mixer until something asked for the controller.
    container.Bind<VolumeController>()
        .As<IVolumeController>()
        .AsSingle([mixer](Container& c) {
            auto volume = std::make_shared<VolumeController>(*mixer);
            // The player's stored volumes hold from the start, before the options window is opened.
            auto preferences = c.TryResolve<Engine::IPreferencesStore>();
            // The store is optional. A stored 0.8 is applied as 0.8; with no store at all, both
            // volumes are set to DEFAULT_VOLUME, 0.5.
            volume->SetMasterVolume(preferences ? preferences->GetFloat("MASTER_VOLUME", DEFAULT_VOLUME)
                                                : DEFAULT_VOLUME);
            volume->SetMusicVolume(preferences ? preferences->GetFloat("MUSIC_VOLUME", DEFAULT_VOLUME)
                                               : DEFAULT_VOLUME);
            return volume;
        })
        .NonLazy();

    container.Bind<LettersSFXPlayer>().As<ILettersSFXPlayer>().AsSingle([audio](Container& c) {
        auto library = c.Resolve<AudioLibrary>();
        LettersSFXPlayer::Settings settings;
        // Typing has a source of its own rather than a pooled unit, but goes through the same
        // mixer group as the interface's sounds.
        settings.AudioSource = AudioLibrary::MakeSource(*audio, "typing sound", "Application/UiEffects");
        settings.LongClip = library->Clip("TypingLong");
        settings.ShortClip = library->Clip("TypingShort");
        return std::make_shared<LettersSFXPlayer>(std::move(settings));
    });

    container.Bind<MainMenuMusicController>()
        .As<IMainMenuMusicController>()
        .As<IMenuMusicFader>()
        .As<Quor::Reactive::IDisposable>()
        .AsSingle([audio, mixer, folder = folder_](Container& c) {
            auto library = c.Resolve<AudioLibrary>();
            const auto values = ReadAudioDocument(folder / "MainMenuAudioSettings.json");
            MainMenuMusicController::Services s;
            s.Mixer = mixer;
            // May be null, as the preferences store above may be, so the controller has to cope
            // without it.
            s.Scenes = c.TryResolve<SceneSystem::ISceneLoadingFacade>();
            s.Settings.mainTrackDelay = ReadSeconds(values, "mainTrackDelay", 0.5f);
            s.Settings.endingTrackDelay = ReadSeconds(values, "endingTrackDelay", 1.0f);
            s.Settings.gameplayTransitionTime = ReadSeconds(values, "gameplayTransitionTime", 1.0f);
            s.Player = std::make_shared<MainMenuMusicPlayer>(
                AudioLibrary::MakeSource(*audio, "menu music", "Application/MenuMusic"));
            s.Repository.Main = library->Clip("MenuMusic");
            s.Repository.Ending = library->Clip("EndingMusic");
            s.Repository.Static = library->Clip("Static");
            // Asked for by its concrete type, which gives the same single instance that
            // ISFXFactory is bound to here.
            s.Sfx = c.Resolve<UiSFXController>();
            return MainMenuMusicController::Create(std::move(s));
        })
        .NonLazy();

    container.Bind<ButtonSounds>().As<AsyncLoading::ILateInitializable>().AsSingle(
        [scene = scene_](Container& c) {
            return std::make_shared<ButtonSounds>(scene, c.Resolve<AudioLibrary>()->Clip("UiClick"),
                                                  c.Resolve<UiSFXController>());
        });
}

}  // namespace Quorvel::Audio
