/*
 * Tests the music from the menu to the match: mixer snapshots chosen by scene, fades and bridges
 * between match tracks, the rocket count that starts and ends drama, and the clock heard over open
 * windows. Each world struct wires real controllers to the fixtures' frame loop and storages, and
 * the tests move time by stepping frames and then read clips, volumes and snapshots. The worlds
 * rely on member order, since later members are built from earlier ones.
 */
#include <gtest/gtest.h>

#include "Audio/Gameplay/ClockSoundController.h"
#include "Audio/Gameplay/GameplayMusicController.h"
#include "Audio/Gameplay/GameplayMusicPlayer.h"
#include "Audio/Music/MainMenuMusicController.h"
#include "Audio/SFX/SFXController.h"
#include "AudioFixtures.h"
#include "Game/StateOfWar/StateOfWarModel.h"
#include "Game/StateOfWar/StateOfWarReactivePresenter.h"
#include "time/Coroutines/CoroutineDispatcher.h"

namespace {

using namespace Quorvel;
using Quorvel::Testing::AudioWorld;
using Quorvel::Testing::FakeStorage;
using Quorvel::Testing::TestClip;

// The application mixer as authored: snapshots over the menu music and the match music.
Engine::Audio::AudioMixer& ApplicationMixer(Engine::Audio::AudioSystem& audio) {
    auto& mixer = audio.Mixer("Application");
    auto& master = mixer.AddGroup("Master");
    mixer.AddGroup("MenuMusic", &master);
    mixer.AddGroup("MatchMusic", &master);
    for (const char* name : {"MainMenu", "Gameplay", "Ending", "Silence"}) {
        // Silence takes the whole Master group down to -80 dB, while Gameplay mutes only the menu
        // music under it. MainMenu and Ending leave both at 0 dB.
        mixer.AddSnapshot({name,
                           {{"Master", std::string(name) == "Silence" ? -80.0f : 0.0f},
                            {"MenuMusic", std::string(name) == "Gameplay" ? -80.0f : 0.0f}}});
    }
    return mixer;
}

struct MenuMusicWorld : AudioWorld {
    // Declared ahead of sfx because the pool's factory appends each source it creates here. The
    // factory captures this, so the world has to stay where it was built.
    std::vector<std::shared_ptr<Engine::Audio::AudioSource>> voices;
    std::shared_ptr<Audio::UiSFXController> sfx =
        std::make_shared<Audio::UiSFXController>(loop, std::make_unique<Audio::SFXUnitPool>(
                                                           [this] {
                                                               voices.push_back(audio->CreateSource());
                                                               return voices.back();
                                                           },
                                                           1));
    // Only a reference: the audio system in the base struct owns the mixer, and the base is built
    // first.
    Engine::Audio::AudioMixer& mixer = ApplicationMixer(*audio);
    std::shared_ptr<Engine::Audio::AudioSource> menuSource = audio->CreateSource();
    Audio::MusicRepository::MainMenu clips{TestClip(8.0f, "menu"), TestClip(8.0f, "ending"),
                                           TestClip(2.0f, "static")};
    std::shared_ptr<Audio::MainMenuMusicController> music =
        Audio::MainMenuMusicController::Create({&mixer,
                                                nullptr,
                                                {1.0f, 2.0f, 0.5f},
                                                std::make_shared<Audio::MainMenuMusicPlayer>(menuSource),
                                                clips,
                                                sfx});
};

TEST(MainMenuMusicControllerTest, ScenesAndTheEndOfAMatchMoveTheMix) {
    MenuMusicWorld world;
    world.music->OnSceneLoaded("MainMenu");
    EXPECT_EQ(world.mixer.CurrentSnapshot(), "MainMenu");
    EXPECT_EQ(world.menuSource->Clip(), world.clips.Main);
    // The clip is set at once but is not heard yet; after a step of 1.1 seconds it is.
    EXPECT_FALSE(world.menuSource->IsAudible());
    world.Step(1.1f);
    EXPECT_TRUE(world.menuSource->IsAudible());

    world.music->FadeOutMenuMusic(0.2f);
    EXPECT_EQ(world.mixer.CurrentSnapshot(), "Silence");
    world.music->OnSceneLoaded("GameScene");
    EXPECT_EQ(world.mixer.CurrentSnapshot(), "Gameplay");
    world.music->OnGameplayFinished();
    // The end of a match switches the snapshot, the menu source's clip and the static all in one
    // call, with no frame in between.
    EXPECT_EQ(world.mixer.CurrentSnapshot(), "Ending");
    EXPECT_EQ(world.menuSource->Clip(), world.clips.Ending);
    // The static comes from the sound effect pool. That pool was made with one unit, so voices[0]
    // is the source it plays on.
    ASSERT_TRUE(world.music->HasStatic());
    EXPECT_TRUE(world.voices[0]->IsPlaying());
    EXPECT_TRUE(world.voices[0]->Loop());
    // Back in the menu the static is let go.
    world.music->OnSceneLoaded("MainMenu");
    EXPECT_FALSE(world.music->HasStatic());
    EXPECT_FALSE(world.voices[0]->IsPlaying());
}

TEST(MainMenuMusicControllerTest, TheStaticItRemembersIsNotStoppedOnceItsUnitServesAnotherSound) {
    MenuMusicWorld world;
    world.music->OnGameplayFinished();
    ASSERT_EQ(world.voices.size(), 1u);
    // Something stops the static; its unit goes back and the next sound gets it.
    world.voices[0]->Stop();
    // The controller collects stopped units during a frame, so without this step the only unit
    // would not be free for the click.
    world.Step();
    auto clickClip = TestClip(3.0f, "click");
    auto click = world.sfx->GetSFX(clickClip, false);
    click->Play();
    // Still one voice, which proves the click runs on the very source that played the static.
    ASSERT_EQ(world.voices.size(), 1u);
    ASSERT_EQ(world.voices[0]->Clip(), clickClip);

    // Going back to the menu lets go of the remembered static, whose unit now belongs to the
    // click. Stopping it here would cut off the wrong sound.
    world.music->OnSceneLoaded("MainMenu");
    EXPECT_TRUE(world.voices[0]->IsPlaying());
    world.Step();
    // One unit running and none free means the click's unit was neither stopped nor handed back to
    // the pool.
    EXPECT_EQ(world.sfx->RunningCount(), 1u);
    EXPECT_EQ(world.sfx->Pool().FreeCount(), 0u);
}

struct MatchMusicWorld : AudioWorld {
    std::shared_ptr<Quor::QuorTime::Coroutines::CoroutineDispatcher> routines =
        std::make_shared<Quor::QuorTime::Coroutines::CoroutineDispatcher>(frames);
    // The three sources, the clips and the settings must stay above player, whose initializer
    // copies them into its services.
    std::shared_ptr<Engine::Audio::AudioSource> music = audio->CreateSource();
    std::shared_ptr<Engine::Audio::AudioSource> bridge = audio->CreateSource();
    std::shared_ptr<Engine::Audio::AudioSource> pause = audio->CreateSource();
    Audio::MusicRepository::Gameplay clips{TestClip(60.0f, "normal"),  TestClip(60.0f, "drama"),
                                           TestClip(2.0f, "to drama"), TestClip(3.0f, "to normal"),
                                           TestClip(0.2f, "tick"),     TestClip(0.9f, "finish")};
    // The tests below show two of these at work: 60 is the length of a drama in seconds and 10 the
    // number of rockets that starts one.
    Audio::GameplayAudioSettings settings{3.0f, 60.0f, 10, 2.0f, 3.0f};
    std::shared_ptr<Audio::GameplayMusicPlayer> player =
        std::make_shared<Audio::GameplayMusicPlayer>(Audio::GameplayMusicPlayer::Services{
            music, bridge, pause, clips, settings, routines, frames, nullptr});
};

TEST(GameplayMusicPlayerTest, TheCountdownsFadeIntoTheNormalTrack) {
    MatchMusicWorld world;
    world.player->PlayCountdownTick();
    EXPECT_EQ(world.bridge->Clip(), world.clips.Countdown);
    world.player->FinishCountdown();
    EXPECT_EQ(world.bridge->Clip(), world.clips.CountdownFinish);
    world.Step(0.5f);
    // Half the volume is gone after half a second, so the fade-out runs linearly over one second.
    EXPECT_NEAR(world.music->Volume(), 0.5f, 1e-4f);
    // This brings the time since FinishCountdown to 1.5 seconds, past the end of the fade-out but
    // before the fade-in begins.
    world.Step(0.5f, 2);
    // Faded out: the normal track starts, then fades in after a second.
    EXPECT_EQ(world.music->Clip(), world.clips.Normal);
    EXPECT_FLOAT_EQ(world.music->Volume(), 0.0f);
    // Two more seconds cover both the rest of the wait and the fade-in, so the volume is full and
    // no fade is left running.
    world.Step(0.5f, 4);
    EXPECT_FLOAT_EQ(world.music->Volume(), 1.0f);
    EXPECT_FALSE(world.player->IsFading());
}

TEST(GameplayMusicPlayerTest, BackToNormalDuringTheCountdownFadeCancelsItAndStartsFromFullVolume) {
    MatchMusicWorld world;
    world.player->FinishCountdown();
    world.Step(0.5f);
    ASSERT_NEAR(world.music->Volume(), 0.5f, 1e-4f);
    // Called halfway through the countdown's fade, when the volume is 0.5.
    world.player->TransitionToNormal();
    EXPECT_FLOAT_EQ(world.music->Volume(), 1.0f);
    EXPECT_EQ(world.bridge->Clip(), world.clips.NormalBridge);
    world.Step(0.25f);
    // The new fade starts from 1, so a quarter second leaves 1 - 0.25 = 0.75. Had the old fade
    // gone on from 0.5, this would read 0.25.
    EXPECT_NEAR(world.music->Volume(), 0.75f, 1e-4f);
    // The countdown's fade-out callback never runs: the normal track is the calm one's, due
    // two seconds after the fade-out.
    world.Step(0.25f, 4);
    EXPECT_EQ(world.music->Clip(), world.clips.Normal);
    // 1.25 seconds have passed since the transition. The fade-out took one and the track is due
    // two later, at three seconds, so it is loaded but silent. The next step reaches 3.25.
    EXPECT_FALSE(world.music->IsAudible());
    world.Step(2.0f);
    EXPECT_TRUE(world.music->IsAudible());
}

TEST(GameplayMusicPlayerTest, DramaComesThroughItsBridgeAndAContinuedMatchSeeksIntoIt) {
    MatchMusicWorld world;
    world.player->TransitionToDrama();
    EXPECT_EQ(world.bridge->Clip(), world.clips.DramaBridge);
    EXPECT_EQ(world.music->Clip(), world.clips.Drama);
    // The drama track is set at once but held back. The steps end at 1.9 and 2.1 seconds, on
    // either side of a start at two seconds, the length of the clip that leads to drama.
    world.Step(1.9f);
    EXPECT_FALSE(world.music->IsAudible());
    world.Step(0.2f);
    EXPECT_TRUE(world.music->IsAudible());

    // Saved 10 s into a 60 s drama: the presenter resumes the track at 10 s.
    auto model = std::make_shared<Game::StateOfWar::StateOfWarModel>(1, 0);
    // This is the time left, not the time played: 50 of 60 seconds left gives 60 - 50 = 10 seconds
    // into the track.
    model->SetDramaTime(50.0f);
    Game::StateOfWar::StateOfWarReactivePresenter presenter(model, world.player, world.settings);
    // The drama time has to be set before this call, which puts the track at its saved position.
    presenter.BindDataSourceImpl(model);
    EXPECT_EQ(world.music->Clip(), world.clips.Drama);
    EXPECT_FLOAT_EQ(world.music->Time(), 10.0f);
    EXPECT_TRUE(world.music->IsAudible());
}

TEST(GameplayMusicPlayerTest, TheClockTicksOverThePauseMixAndResumesWhereItStopped) {
    MatchMusicWorld world;
    auto& mixer = world.audio->Mixer("Match");
    mixer.AddGroup("Music");
    mixer.AddSnapshot({"Normal", {}});
    mixer.AddSnapshot({"Pause", {{"Music", -14.0f}}});
    world.pause->SetClip(TestClip(1.0f, "clock"));
    world.pause->SetLoop(true);
    // A second player on the same sources, because the world's own player was built without a
    // mixer and this test needs the snapshots to change.
    Audio::GameplayMusicPlayer player({world.music, world.bridge, world.pause, world.clips, world.settings,
                                       world.routines, world.frames, &mixer});
    player.StartTicking();
    EXPECT_EQ(mixer.CurrentSnapshot(), "Pause");
    world.Step(0.3f);
    player.StopTicking();
    EXPECT_EQ(mixer.CurrentSnapshot(), "Normal");
    EXPECT_FALSE(world.pause->IsPlaying());
    player.StartTicking();
    // The clock goes on from 0.3 seconds, where it stopped, and does not start again from zero.
    EXPECT_NEAR(world.pause->Time(), 0.3f, 1e-4f);
}

struct DramaWorld : AudioWorld {
    using Offender = Rockets::Offenders::IOffender;
    struct Dravel final : Rockets::Offenders::IDravelNotifier {
        DravelEvent launched;
        DravelEvent& DravelLaunched() override { return launched; }
    };

    // The storages and the model are built with the world, but the controller only in Start, so a
    // test can first prepare a saved match with drama time and rockets.
    std::shared_ptr<FakeStorage<Game::StateOfWar::IStateOfWar>> states =
        std::make_shared<FakeStorage<Game::StateOfWar::IStateOfWar>>();
    std::shared_ptr<FakeStorage<Offender>> offenders = std::make_shared<FakeStorage<Offender>>();
    std::shared_ptr<Dravel> dravel = std::make_shared<Dravel>();
    std::shared_ptr<Game::StateOfWar::StateOfWarModel> stateOfWar =
        std::make_shared<Game::StateOfWar::StateOfWarModel>(1, 0);
    Audio::GameplayAudioSettings settings{3.0f, 60.0f, 10, 2.0f, 3.0f};
    std::shared_ptr<Audio::GameplayMusicController> controller;

    void Start() {
        controller =
            std::make_shared<Audio::GameplayMusicController>(loop, settings, states, offenders, dravel);
        // Added after the controller exists, so the storage announces the model to it. The pointer
        // is converted first because the storage's other Add overload keeps nothing.
        states->Add(std::shared_ptr<Game::StateOfWar::IStateOfWar>(stateOfWar));
    }
    // Rockets in flight: the controller only counts them.
    void Launch(int count, bool strike = true) {
        for (int i = 0; i < count; ++i) {
            // An empty pointer is enough to raise the storage's count by one.
            offenders->Add(std::shared_ptr<Offender>());
        }
        if (strike) {
            // Raised once for the whole batch and after all of it is stored, so the controller
            // sees the full count when it decides about drama.
            dravel->launched.Raise(nullptr);
        }
    }
};

TEST(GameplayMusicControllerTest, DramaNeedsTheCriticalNumberOfRocketsInFlight) {
    // One below the critical number, exactly at it, and one above: 9 rockets leave the drama time
    // at 0, while 10 and 11 set it to 60.
    for (const int rockets : {9, 10, 11}) {
        DramaWorld world;
        world.Start();
        world.Launch(rockets);
        EXPECT_EQ(world.stateOfWar->IsDrama(), rockets >= 10) << rockets;
        EXPECT_FLOAT_EQ(world.stateOfWar->DramaTime(), rockets >= 10 ? 60.0f : 0.0f) << rockets;
    }
}

TEST(GameplayMusicControllerTest, DramaEndsTheFrameAfterTheLastRocketAndIsNotExtended) {
    DramaWorld world;
    world.Start();
    world.Launch(10);
    world.Step(1.0f);
    // 60 seconds less the one just stepped.
    EXPECT_FLOAT_EQ(world.stateOfWar->DramaTime(), 59.0f);
    // Another strike while it runs changes nothing.
    world.Launch(10);
    // Twenty rockets are now in flight, yet the time stays at 59 and is not set back to 60.
    EXPECT_FLOAT_EQ(world.stateOfWar->DramaTime(), 59.0f);
    // Leaves a single rocket, which is far below the critical number but enough to keep a running
    // drama going.
    while (world.offenders->Entities().size() > 1) {
        world.offenders->RemoveLast();
    }
    world.Step();
    EXPECT_TRUE(world.stateOfWar->IsDrama());
    world.offenders->RemoveLast();
    // The controller looks at the empty storage in the next frame and drops the remaining time to
    // zero.
    world.Step();
    EXPECT_FALSE(world.stateOfWar->IsDrama());
    EXPECT_FLOAT_EQ(world.stateOfWar->DramaTime(), 0.0f);
    EXPECT_FALSE(world.controller->IsCounting());
}

TEST(GameplayMusicControllerTest, DramaTimeRunsOnWhilePausedAndRunsOut) {
    DramaWorld world;
    world.Start();
    world.Launch(12);
    world.loop->SetIsPaused(true);
    // Paused and with a time scale of zero, the countdown must still use real frame time: 60 - 30
    // = 30 after the first 30 steps.
    world.time->SetTimeScale(0.0f);
    world.Step(1.0f, 30);
    EXPECT_NEAR(world.stateOfWar->DramaTime(), 30.0f, 1e-3f);
    world.Step(1.0f, 30);
    // The twelve rockets are still in storage, so it is the time running out that ends the drama.
    EXPECT_FALSE(world.stateOfWar->IsDrama());
    EXPECT_FALSE(world.controller->IsCounting());
}

TEST(GameplayMusicControllerTest, AContinuedMatchInDramaCountsOnFromItsSavedTime) {
    DramaWorld world;
    world.stateOfWar->SetDramaTime(50.0f);
    // Three rockets and no strike event: too few to start a drama, but one that was saved is
    // carried on all the same.
    world.Launch(3, false);
    world.Start();
    world.Step(1.0f);
    EXPECT_NEAR(world.stateOfWar->DramaTime(), 49.0f, 1e-4f);
    EXPECT_TRUE(world.controller->IsCounting());
    world.controller->Dispose();
    // After Dispose a further second changes nothing, so the time stays at 49.
    world.Step(1.0f);
    EXPECT_NEAR(world.stateOfWar->DramaTime(), 49.0f, 1e-4f);
}

// A window that only tells when it has entered and left.
struct TickingWindow final : UiSystem::IUiController {
    std::string id = "window";
    Notification enter, exit, close, destroyed;
    const std::string& Id() const override { return id; }
    // Answers false even between Enter and Exit, so the events are the only sign that a window is
    // open.
    bool IsVisible() const override { return false; }
    Engine::GameObject* Object() const override { return nullptr; }
    Engine::UI::Canvas* Canvas() const override { return nullptr; }
    void Show(std::shared_ptr<const UiSystem::IUiProperties>) override {}
    void Show() override {}
    void Hide(bool) override {}
    UiSystem::UiTransitions GetDefaultTransitions() const override { return {}; }
    void SetDefaultTransitions(UiSystem::UiTransitions) override {}
    Notification& NotifyEnterTransitionFinished() override { return enter; }
    Notification& NotifyExitTransitionFinished() override { return exit; }
    Notification& NotifyClose() override { return close; }
    Notification& NotifyUiDestroyed() override { return destroyed; }
    void Enter() { enter.Raise(*this); }
    void Exit() { exit.Raise(*this); }
};

TEST(ClockSoundControllerTest, TheClockTicksWhileAnyOfItsWindowsIsOpen) {
    auto pause = std::make_shared<TickingWindow>();
    auto options = std::make_shared<TickingWindow>();
    std::vector<std::string> calls;
    // The callbacks hold `calls` by reference, so the vector is declared before the clock and
    // outlives it.
    Audio::ClockSoundController clock([&] { calls.push_back("start"); }, [&] { calls.push_back("stop"); },
                                      {pause, options});
    pause->Enter();
    options->Enter();
    // The options window closes over the pause window: the clock goes on.
    options->Exit();
    // Two windows opened and one closed: the second opening gave no second start, and with one
    // still open there is no stop.
    EXPECT_EQ(calls, (std::vector<std::string>{"start"}));
    EXPECT_EQ(clock.OpenWindows(), 1);
    pause->Exit();
    // A repeated exit counts once.
    pause->Exit();
    EXPECT_EQ(calls, (std::vector<std::string>{"start", "stop"}));
    clock.Dispose();
    // A disposed clock no longer reacts to its windows, so the two earlier calls stay the only
    // ones.
    pause->Enter();
    EXPECT_EQ(calls.size(), 2u);
}

}  // namespace
