/*
 * Binds the sound objects of a match as single instances built on the library's audio system and
 * clips. World sounds share one pool behind WorldSFXController, used by both the rocket sounds and
 * the contamination factory. The music player owns three sources, and the clock controller drives
 * its ticking. Factories fetch what they need from the container given to them, so the order of
 * the bindings here is not the order of creation.
 */
#include "Audio/Gameplay/GameplayAudioInstaller.h"

#include "Audio/Components/AudioLibrary.h"
#include "Audio/Gameplay/ClockSoundController.h"
#include "Audio/Gameplay/GameplayMusicController.h"
#include "Audio/Gameplay/GameplayMusicPlayer.h"
#include "Audio/Gameplay/RocketSounds.h"
#include "Audio/SFX/SFXController.h"
#include "Audio/SFX/SpatializedSFXFactory.h"
#include "UiSystem/Framework/UiManager.h"
#include "di/Container.h"
#include "engine/Frame/FrameLoop.h"
#include "time/Update/ILoopManager.h"

namespace Quorvel::Audio {

using Quor::DI::Container;

namespace {

// Units the world sound pool is asked to start with.
constexpr int INITIAL_POOL_SIZE = 3;

}  // namespace

void GameplayAudioInstaller::InstallBindings(Container& container) {
    auto library = container.TryResolve<AudioLibrary>();
    if (!library) {
        return;
    }
    // The factories below capture this shared pointer or the library, which keeps the audio system
    // alive while they may still run.
    auto audio = library->SystemPtr();
    auto* mixer = &audio->Mixer(AudioLibrary::MATCH_MIXER);
    // The mixer belongs to the audio system, not to the match, so a "Pause" snapshot applied
    // earlier could still be in force. A transition time of 0 puts "Normal" back at once; a mixer
    // without that snapshot is left as it is.
    if (const auto* normal = mixer->FindSnapshot("Normal")) {
        mixer->TransitionTo(*normal, 0.0f);
    }

    container.Bind<WorldSFXController>().As<Quor::Reactive::IDisposable>().AsSingle([audio](Container& c) {
        auto pool = std::make_unique<SFXUnitPool>(
            AudioLibrary::SourceMaker(audio, "world sound", "Match/World"), INITIAL_POOL_SIZE);
        return std::make_shared<WorldSFXController>(c.Resolve<Quor::QuorTime::Update::ILoopManager>(),
                                                    std::move(pool));
    });

    // Bound under its own type as well as the interfaces, because the clock controller below needs
    // StartTicking and StopTicking, which IGameplayMusicPlayer is not relied on for here.
    container.Bind<GameplayMusicPlayer>()
        .As<IGameplayMusicPlayer>()
        .As<Quor::Reactive::IDisposable>()
        .AsSingle([audio, mixer, library](Container& c) {
            GameplayMusicPlayer::Services s;
            s.MusicSource = AudioLibrary::MakeSource(*audio, "match music", "Match/Music");
            s.MusicSource->SetLoop(true);
            s.BridgeSource = AudioLibrary::MakeSource(*audio, "match bridges", "Match/Bridge");
            s.PauseSource = AudioLibrary::MakeSource(*audio, "ticking clock", "Match/Clock");
            // The clip may be null when its file cannot be read. StartTicking checks for that and
            // then only changes the mixer snapshot.
            s.PauseSource->SetClip(library->Clip("Clock"));
            s.PauseSource->SetLoop(true);
            s.Repository.Normal = library->Clip("NormalMusic");
            s.Repository.Drama = library->Clip("DramaMusic");
            s.Repository.DramaBridge = library->Clip("DramaBridge");
            s.Repository.NormalBridge = library->Clip("NormalBridge");
            s.Repository.Countdown = library->Clip("CountdownTick");
            s.Repository.CountdownFinish = library->Clip("CountdownFinish");
            // Settings are optional: without a binding the defaults of GameplayAudioSettings stay
            // in place. The music controller below falls back the same way, so both work from the
            // same values.
            if (auto settings = c.TryResolve<GameplayAudioSettings>()) {
                s.Settings = *settings;
            }
            s.Routines = c.Resolve<Quor::QuorTime::Coroutines::ICoroutineDispatcher>();
            s.Frames = c.Resolve<Engine::FrameLoop>();
            s.Mixer = mixer;
            return std::make_shared<GameplayMusicPlayer>(std::move(s));
        });

    // NonLazy because it works through subscriptions made in its constructor and nothing here
    // resolves it; left lazy, it could miss the strikes that start the drama.
    container.Bind<GameplayMusicController>()
        .As<Quor::Reactive::IDisposable>()
        .AsSingle([](Container& c) {
            auto settings = c.TryResolve<GameplayAudioSettings>();
            return std::make_shared<GameplayMusicController>(
                c.Resolve<Quor::QuorTime::Update::ILoopManager>(),
                settings ? *settings : GameplayAudioSettings{},
                c.Resolve<GameplayMusicController::StateOfWarStorage>(),
                c.Resolve<GameplayMusicController::OffenderStorage>(),
                c.Resolve<Rockets::Offenders::IDravelNotifier>());
        })
        .NonLazy();

    // The loop of a contaminated country, for whoever shows contamination.
    container.Bind<SpatializedSFXFactory>().AsSingle([library](Container& c) {
        return std::make_shared<SpatializedSFXFactory>(c.Resolve<WorldSFXController>(),
                                                       library->Clip("Contamination"), true);
    });

    // NonLazy for the same reason: launches and impacts are heard only once the constructor has
    // subscribed to the storages.
    container.Bind<RocketSounds>()
        .As<Quor::Reactive::IDisposable>()
        .AsSingle([library](Container& c) {
            RocketClips clips;
            clips.LaunchCruise = library->Clip("LaunchCruise");
            clips.LaunchIRBM = library->Clip("LaunchIRBM");
            clips.LaunchICBM = library->Clip("LaunchICBM");
            clips.LaunchInterceptor = library->Clip("LaunchInterceptor");
            clips.Interception = library->Clip("Interception");
            clips.Explosion = library->Clip("Explosion");
            clips.CityDestroyed = library->Clip("CityDestroyed");
            // The storages and the city data are optional. RocketSounds leaves out the sounds of a
            // missing storage, and city sounds need both the city storage and the data.
            return std::make_shared<RocketSounds>(
                c.Resolve<WorldSFXController>(), std::move(clips),
                c.TryResolve<RocketSounds::OffenderStorage>(), c.TryResolve<RocketSounds::DefenderStorage>(),
                c.TryResolve<RocketSounds::CityStorage>(), c.TryResolve<Cities::CitiesData>());
        })
        .NonLazy();

    container.Bind<ClockSoundController>()
        .As<Quor::Reactive::IDisposable>()
        .AsSingle([](Container& c) {
            std::vector<std::shared_ptr<UiSystem::IUiController>> windows;
            if (auto ui = c.TryResolve<UiSystem::UiManager>()) {
                // A window the manager does not have is left out, and without a manager the list
                // stays empty, so the clock then never ticks.
                for (const char* id : {"Pause", "Research", "Diplomacy", "Options"}) {
                    if (auto window = ui->GetWindow(id)) {
                        windows.push_back(window);
                    }
                }
            }
            // Resolving here also creates the music player if nobody has asked for it yet.
            auto player = c.Resolve<GameplayMusicPlayer>();
            // The callbacks hold the player weakly, so the clock controller does not prolong its
            // life; a window notification after the player is gone does nothing.
            std::weak_ptr<GameplayMusicPlayer> weak = player;
            return std::make_shared<ClockSoundController>(
                [weak] {
                    if (auto p = weak.lock()) {
                        p->StartTicking();
                    }
                },
                [weak] {
                    if (auto p = weak.lock()) {
                        p->StopTicking();
                    }
                },
                windows);
        })
        .NonLazy();
}

}  // namespace Quorvel::Audio
