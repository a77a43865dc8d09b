/*
 * Plays sound effects, button clicks, volumes and letter sounds without a real scene running and
 * checks the voices and counters they leave behind. Time passes through `Step`, which is also when
 * the controller notices that a unit has stopped playing and returns it to the pool; disposing a
 * handle returns its unit at once. Many checks therefore depend on whether a `Step` lies between
 * two lines. `SfxWorld` records the voice of each pooled unit, and tests find a voice again by the
 * clip they gave it.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "Audio/Components/AudioUtilities.h"
#include "Audio/Components/ButtonPressSound.h"
#include "Audio/Components/LettersSFXPlayer.h"
#include "Audio/Components/VolumeController.h"
#include "Audio/SFX/SFXController.h"
#include "Audio/SFX/SpatializedSFXFactory.h"
#include "AudioFixtures.h"
#include "CapturingLog.h"
#include "engine/Scene/GameObject.h"
#include "engine/Scene/Scene.h"
#include "engine/Scene/SceneManager.h"
#include "engine/Scene/SceneRegistry.h"
#include "engine/UI/Button.h"

namespace {

using namespace Quorvel;
using Quorvel::Testing::AudioWorld;
using Quorvel::Testing::TestClip;

// A controller over a pool of three units whose voices the test can see.
struct SfxWorld : AudioWorld {
    // Must stay declared before `controller`: the pool's callback appends to this list and may run
    // as soon as the pool is built, when a later member would not exist yet. The callback also
    // captures `this`, so a world must not be copied or moved.
    std::vector<std::shared_ptr<Engine::Audio::AudioSource>> voices;
    std::shared_ptr<Audio::SFXController> controller =
        std::make_shared<Audio::WorldSFXController>(loop, std::make_unique<Audio::SFXUnitPool>(
                                                              [this] {
                                                                  // Runs once for each unit the pool makes, so the
                                                                  // size of `voices` tells how many units exist, free
                                                                  // or in use.
                                                                  voices.push_back(audio->CreateSource());
                                                                  return voices.back();
                                                              },
                                                              3));

    // Counts units lying in the pool. Units in use and free units together make up
    // `voices.size()`.
    std::size_t Free() const { return controller->Pool().FreeCount(); }
    // The voice a unit plays on: the one whose clip is `clip`.
    Engine::Audio::AudioSource* VoiceOf(const std::shared_ptr<Engine::Audio::AudioClip>& clip) {
        // Compares clip pointers, not contents, and returns the first match. A test that wants a
        // certain voice has to give it a clip of its own.
        for (const auto& voice : voices) {
            if (voice->Clip() == clip) {
                return voice.get();
            }
        }
        // Also the result once no voice holds the clip any more, so callers check for null where
        // the unit may have gone back.
        return nullptr;
    }
};

TEST(SFXControllerTest, UnitsGoBackOnceTheyNoLongerPlay) {
    SfxWorld world;
    // Taking a unit is enough to remove it from the pool, even if it is never played.
    auto unplayed = world.controller->GetSFX(TestClip(1.0f), false);
    auto pausedClip = TestClip(5.0f);
    auto paused = world.controller->GetSFX(pausedClip, false);
    paused->Play();
    auto endingClip = TestClip(0.5f);
    world.controller->GetSFX(endingClip, false)->Play();
    auto loopingClip = TestClip(0.5f);
    world.controller->GetSFX(loopingClip, true)->Play();
    // A fourth unit: the pool grew by one.
    EXPECT_EQ(world.voices.size(), 4u);
    // Three units were there and a fourth was made, and all four are out.
    EXPECT_EQ(world.Free(), 0u);

    world.VoiceOf(pausedClip)->Pause();
    // The pause alone returns nothing; the units go back when the controller is next updated.
    world.Step();
    // The unplayed and the paused one are back; the others still play.
    EXPECT_EQ(world.Free(), 2u);
    EXPECT_EQ(world.controller->RunningCount(), 2u);
    // Half a second is the full length of `endingClip`. The further step gives the controller an
    // update after the voice has ended.
    world.Step(0.5f);
    world.Step();
    // The unplayed, the paused and the ended unit make three. The looping clip is just as short
    // but starts over, so it keeps the fourth.
    EXPECT_EQ(world.Free(), 3u);
    EXPECT_TRUE(world.VoiceOf(loopingClip)->IsPlaying());
}

TEST(SFXControllerTest, AUnitItsCallerDisposedIsNotDisposedAgainWhenHandedOut) {
    SfxWorld world;
    auto first = world.controller->GetSFX(TestClip(5.0f, "first"), false);
    first->Play();
    first->Dispose();
    // No `Step` is needed: disposing returns the unit directly.
    EXPECT_EQ(world.Free(), 3u);
    // The pool gives the same unit to the next caller.
    auto secondClip = TestClip(5.0f, "second");
    auto second = world.controller->GetSFX(secondClip, false);
    second->Play();
    EXPECT_EQ(world.voices.size(), 3u);
    // The update in which a leftover entry for the first handle would do harm: it would dispose
    // the unit now playing for the second caller.
    world.Step();
    EXPECT_TRUE(world.VoiceOf(secondClip)->IsPlaying());
    EXPECT_EQ(world.controller->RunningCount(), 1u);
    EXPECT_EQ(world.Free(), 2u);
    // The first handle is of an older generation: it touches nothing.
    first->Stop();
    // Disposing an old handle must not return the unit either, or the pool would count it as free
    // while the second sound still plays; the count of 2 below checks that.
    first->Dispose();
    first->SetPitch(2.0f);
    EXPECT_TRUE(world.VoiceOf(secondClip)->IsPlaying());
    EXPECT_FLOAT_EQ(world.VoiceOf(secondClip)->Pitch(), 1.0f);
    EXPECT_EQ(world.Free(), 2u);
    // Disposing the controller returns what runs, once.
    world.controller->Dispose();
    EXPECT_EQ(world.Free(), 3u);
    // The null check comes first because a returned unit may have dropped its clip, and `VoiceOf`
    // then finds nothing.
    EXPECT_FALSE(world.VoiceOf(secondClip) && world.VoiceOf(secondClip)->IsPlaying());
}

TEST(SFXControllerTest, ReturnedUnitsForgetSpatialBlendPitchAndLoop) {
    SfxWorld world;
    world.audio->SetListener({glm::vec3(0.0f), glm::vec3(1.0f, 0.0f, 0.0f)});
    // Only one unit in use, so the next caller gets it back.
    for (int i = 0; i < 3; ++i) {
        // None of the three is played, so the following step puts them all back.
        world.controller->GetSFX(TestClip(0.1f), false);
    }
    world.Step();
    auto placedClip = TestClip(1.0f);
    auto placed = world.controller->GetSFX(placedClip, glm::vec3(10.0f, 0.0f, 0.0f), true);
    placed->SetPitch(1.5f);
    placed->Play();
    // A plain pointer is enough here, since `voices` keeps the source alive even while its unit
    // lies in the pool.
    auto* voice = world.VoiceOf(placedClip);
    ASSERT_NE(voice, nullptr);
    EXPECT_FLOAT_EQ(voice->SpatialBlend(), 1.0f);
    EXPECT_GT(world.audio->MixOf(*voice).Pan, 0.9f);
    // The sound loops and would never end by itself, so it has to be stopped before the step can
    // return its unit.
    placed->Stop();
    world.Step();

    auto plainClip = TestClip(1.0f);
    world.controller->GetSFX(plainClip, false)->Play();
    // Without this the checks below could pass on another unit that was never changed, and prove
    // nothing about resetting.
    ASSERT_EQ(world.VoiceOf(plainClip), voice);
    EXPECT_FLOAT_EQ(voice->SpatialBlend(), 0.0f);
    EXPECT_FLOAT_EQ(voice->Pitch(), 1.0f);
    EXPECT_FALSE(voice->Loop());
    EXPECT_FLOAT_EQ(world.audio->MixOf(*voice).Pan, 0.0f);
}

TEST(SFXControllerTest, FollowersMoveAndUnitsComeBackOnlyInGameTime) {
    // The scene gets a loop of its own, apart from `world.loop`, so pausing the latter stops the
    // sound controller's updates and not the scene's.
    auto frames = std::make_shared<Engine::FrameLoop>();
    auto registry = std::make_shared<Engine::SceneRegistry>();
    std::shared_ptr<Engine::GameObject> target;
    // The builder runs inside `LoadFirstScene`; `target` is null until then.
    registry->Register(
        "Test", [&](Engine::Scene& scene, const nlohmann::json&) { target = scene.CreateObject("rocket"); });
    Engine::SceneManager scenes(frames, registry);
    scenes.LoadFirstScene("Test");
    SfxWorld world;
    auto followingClip = TestClip(10.0f);
    world.controller->GetSFX(followingClip, target, false)->Play();
    auto shortClip = TestClip(0.1f);
    world.controller->GetSFX(shortClip, false)->Play();
    // Moved after the sound has started, so the voice still stands at the origin and has to catch
    // up in an update.
    target->GetTransform().SetPosition({1.0f, 2.0f, 3.0f});
    world.loop->SetIsPaused(true);
    // 0.2 s outlasts the 0.1 s clip, so its unit would have gone back if the loop were not paused.
    world.Step(0.2f);
    // Paused: the finished unit waits and the follower stays behind.
    EXPECT_EQ(world.controller->RunningCount(), 2u);
    EXPECT_EQ(world.VoiceOf(followingClip)->Position(), glm::vec3(0.0f));
    world.loop->SetIsPaused(false);
    world.Step();
    EXPECT_EQ(world.controller->RunningCount(), 1u);
    EXPECT_EQ(world.VoiceOf(followingClip)->Position(), glm::vec3(1.0f, 2.0f, 3.0f));
    // A target that is gone leaves the sound where it was.
    target->Destroy();
    // `target` still owns the destroyed object, so the controller cannot tell that it is gone from
    // an expired pointer.
    world.Step();
    EXPECT_EQ(world.VoiceOf(followingClip)->Position(), glm::vec3(1.0f, 2.0f, 3.0f));
}

TEST(SpatializedSFXFactoryTest, CreatePlaysAtThePlaceAndDisposingStopsIt) {
    SfxWorld world;
    auto clip = TestClip(1.0f);
    Audio::SpatializedSFXFactory factory(world.controller, clip, true);
    auto handle = factory.Create({0.0f, 5.0f, 0.0f});
    auto* voice = world.VoiceOf(clip);
    ASSERT_NE(voice, nullptr);
    EXPECT_TRUE(voice->IsPlaying());
    EXPECT_TRUE(voice->Loop());
    EXPECT_EQ(voice->Position(), glm::vec3(0.0f, 5.0f, 0.0f));
    // The sound loops, so it is the handle that ends it. The unit is back without a `Step`.
    handle->Dispose();
    EXPECT_FALSE(voice->IsPlaying());
    EXPECT_EQ(world.Free(), 3u);
}

TEST(ButtonPressSoundTest, EveryButtonClickPlaysTheClickOnce) {
    auto frames = std::make_shared<Engine::FrameLoop>();
    auto registry = std::make_shared<Engine::SceneRegistry>();
    Engine::UI::Button* shown = nullptr;
    Engine::UI::Button* hidden = nullptr;
    std::shared_ptr<Engine::GameObject> root;
    // Keeps plain pointers to the buttons for the test to click. One of them sits in an inactive
    // window, to show that the search covers hidden objects as well.
    registry->Register("Test", [&](Engine::Scene& scene, const nlohmann::json&) {
        root = scene.CreateObject("UiRoot");
        shown = &root->CreateChild("start")->AddComponent<Engine::UI::Button>();
        auto window = root->CreateChild("window");
        hidden = &window->CreateChild("close")->AddComponent<Engine::UI::Button>();
        window->SetActive(false);
    });
    Engine::SceneManager scenes(frames, registry);
    scenes.LoadFirstScene("Test");
    SfxWorld world;
    auto click = TestClip(0.05f);
    // Returns how many buttons newly got the sound: both at first, then 0, as a second pass must
    // not make a click sound twice.
    EXPECT_EQ(Audio::ButtonPressSound::AttachToButtons(*root, click, world.controller), 2);
    EXPECT_EQ(Audio::ButtonPressSound::AttachToButtons(*root, click, world.controller), 0);
    shown->Click();
    EXPECT_EQ(world.controller->RunningCount(), 1u);
    EXPECT_TRUE(world.VoiceOf(click)->IsPlaying());
    // A button of a window opened later clicks too.
    hidden->GetGameObject().Parent()->SetActive(true);
    hidden->Click();
    // No step lies between the two clicks, so the first sound is still counted although its clip
    // is very short.
    EXPECT_EQ(world.controller->RunningCount(), 2u);
}

TEST(ButtonPressSoundTest, ButtonsMadeLaterUnderTheRootClickAndOthersDoNot) {
    auto frames = std::make_shared<Engine::FrameLoop>();
    auto registry = std::make_shared<Engine::SceneRegistry>();
    std::shared_ptr<Engine::GameObject> root;
    std::shared_ptr<Engine::GameObject> elsewhere;
    registry->Register("Test", [&](Engine::Scene& scene, const nlohmann::json&) {
        root = scene.CreateObject("UiRoot");
        root->CreateChild("list");
        elsewhere = scene.CreateObject("World");
    });
    Engine::SceneManager scenes(frames, registry);
    scenes.LoadFirstScene("Test");
    SfxWorld world;
    auto click = TestClip(0.05f);
    // Watches for buttons added below `root` from now on, and goes on until the returned object is
    // disposed.
    auto later = Audio::ButtonPressSound::AttachToLaterButtons(*root, click, world.controller);
    // A list row made once the screens are up, in an inactive pool as rows are, then shown.
    auto pool = root->FindChild("list")->CreateChild("pool");
    pool->SetActive(false);
    // The sound is attached when the button is added, not when it is shown, as the pool is still
    // inactive here.
    auto& row = pool->CreateChild("row")->AddComponent<Engine::UI::Button>();
    EXPECT_EQ(Audio::ButtonPressSound::AttachToButtons(*root, click, world.controller), 0)
        << "it has one already";
    pool->SetActive(true);
    row.Click();
    EXPECT_EQ(world.controller->RunningCount(), 1u);
    // "World" is not below `root`, so this button stays silent and the count remains at the row's
    // one sound.
    elsewhere->CreateChild("other")->AddComponent<Engine::UI::Button>().Click();
    EXPECT_EQ(world.controller->RunningCount(), 1u) << "not a button of the interface";
    later.Dispose();
    // Added below the same root after the watching ended. A click that still sounded would make
    // the count 2.
    auto& afterwards = root->CreateChild("afterwards")->AddComponent<Engine::UI::Button>();
    afterwards.Click();
    EXPECT_EQ(world.controller->RunningCount(), 1u) << "no longer followed";
}

TEST(VolumeControllerTest, PlayerVolumesAreDecibelsOnThePerceptualScale) {
    Engine::Audio::AudioMixer mixer("Application");
    auto& master = mixer.AddGroup("Master");
    mixer.ExposeParameter("MasterVolume", master);
    mixer.ExposeParameter("MusicVolume", mixer.AddGroup("Music", &master));
    Audio::VolumeController volume(mixer);
    // Volumes are clamped to 0 to 1 and then turned into 20 * log10(volume) decibels, with -80 as
    // the floor. So 0.5 gives -6.0206 and reads back as 0.5, 1.7 counts as 1 and gives 0, and
    // zero, negative and NaN input end at -80.
    struct Case {
        float set;
        float decibels;
        float readBack;
    } cases[] = {{1.7f, 0.0f, 1.0f}, {-0.2f, -80.0f, 0.0f}, {0.5f, -6.0206f, 0.5f},
                 {1.0f, 0.0f, 1.0f}, {0.0f, -80.0f, 0.0f},  {std::nanf(""), -80.0f, 0.0f}};
    for (const auto& c : cases) {
        volume.SetMasterVolume(c.set);
        volume.SetMusicVolume(c.set);
        // Starts at a value no case expects, so a `GetFloat` that wrote nothing could not pass by
        // chance.
        float decibels = 1.0f;
        ASSERT_TRUE(mixer.GetFloat("MasterVolume", decibels));
        EXPECT_NEAR(decibels, c.decibels, 1e-3f) << c.set;
        ASSERT_TRUE(mixer.GetFloat("MusicVolume", decibels));
        EXPECT_NEAR(decibels, c.decibels, 1e-3f) << c.set;
        EXPECT_NEAR(volume.MasterVolume(), c.readBack, 1e-4f) << c.set;
        EXPECT_NEAR(volume.MusicVolume(), c.readBack, 1e-4f) << c.set;
    }
    // The inverse is not clamped: a mixer set elsewhere to +6 dB reads above 1.
    mixer.SetFloat("MasterVolume", 6.0f);
    // 10^(6 / 20) is 1.9953.
    EXPECT_NEAR(volume.MasterVolume(), 1.9953f, 1e-3f);
}

TEST(VolumeControllerTest, AParameterTheMixerLacksIsWarnedAboutAndChangesNothing) {
    Engine::Audio::AudioMixer mixer("Application");
    // Exposes one parameter at -3 dB, a value the controller does not set here, so any unwanted
    // write to it would show at the end.
    mixer.ExposeParameter("MasterVolume", mixer.AddGroup("Master"), -3.0f);
    Audio::VolumeController volume(mixer);
    Testing::CapturingLog log;
    // The failed read gives 0 and logs one warning; the write below logs the second, with the same
    // text.
    EXPECT_EQ(volume.MusicVolume(), 0.0f);
    volume.SetMusicVolume(1.0f);
    EXPECT_EQ(log.Messages(Utilities::Logging::LogSeverity::Warning),
              (std::vector<std::string>{"Invalid mixer parameter MusicVolume",
                                        "Invalid mixer parameter MusicVolume"}));
    float decibels = 0.0f;
    // Setting the volume must not have created the missing parameter.
    EXPECT_FALSE(mixer.GetFloat("MusicVolume", decibels));
    ASSERT_TRUE(mixer.GetFloat("MasterVolume", decibels));
    EXPECT_FLOAT_EQ(decibels, -3.0f);
}

TEST(LettersSFXPlayerTest, TheShortClipWaitsForSilenceAndTheLongOneRestarts) {
    AudioWorld world;
    Audio::LettersSFXPlayer::Settings settings{world.audio->CreateSource(), TestClip(2.0f, "long"),
                                               TestClip(0.3f, "short")};
    // Shares the source given to the player, so the test can read the clip and time that the
    // player sets.
    auto source = settings.AudioSource;
    Audio::LettersSFXPlayer letters(settings);
    letters.PlayLongClip(0.0f);
    world.Step(0.5f);
    EXPECT_TRUE(letters.IsPlayingLongClip());
    // Asked for while the long clip plays, so it is dropped: the clip stays and its time still
    // reads 0.5, neither restarted nor moved.
    letters.PlayShortClip(0.0f);
    EXPECT_EQ(source->Clip(), settings.LongClip);
    EXPECT_FLOAT_EQ(source->Time(), 0.5f);
    letters.PlayLongClip(0.25f);
    // The long clip interrupts itself and begins again from 0. The 0.25 passed in is therefore not
    // a starting position.
    EXPECT_FLOAT_EQ(source->Time(), 0.0f);
    EXPECT_TRUE(letters.IsPlayingLongClip());
    // Long enough for the 2 s clip to run out, which gives the silence that the short clip needs.
    world.Step(3.0f);
    EXPECT_FALSE(letters.IsPlayingLongClip());
    letters.PlayShortClip(0.0f);
    EXPECT_EQ(source->Clip(), settings.ShortClip);
    EXPECT_TRUE(source->IsPlaying());
    // The source is playing at this point, so the answer must also depend on which clip it holds.
    EXPECT_FALSE(letters.IsPlayingLongClip());
}

}  // namespace
