/*
 * Checks playback, mixing and clip loading by their numbers alone, without listening to any
 * output. Time moves only through explicit Advance, Update or frame steps, so positions and fades
 * do not depend on a clock. Sources keep their own position, mixer groups add up decibels through
 * their parents, and AudioSystem turns a source's volume and place into gain and pan and advances
 * the sources it created.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <fstream>

#include "TemporaryFolder.h"
#include "TestAssets.h"
#include "engine/Audio/AudioSystem.h"
#include "engine/Frame/FrameLoop.h"

namespace {

using namespace Quorvel::Engine;
using namespace Quorvel::Engine::Audio;

std::shared_ptr<AudioClip> Clip(float length) {
    return std::make_shared<AudioClip>("clip", length);
}

TEST(AudioSourceTest, PositionFollowsPitchAndEndsOrWraps) {
    AudioSource once;
    once.SetClip(Clip(1.0f));
    once.SetPitch(2.0f);
    once.Play();
    // Pitch scales the time: 0.25 s at pitch 2 moves 0.5 s through the clip.
    once.Advance(0.25f);
    EXPECT_FLOAT_EQ(once.Time(), 0.5f);
    // Another 0.6 s of clip reaches 1.1, past its 1 s length. Without looping the source stops and
    // goes back to 0.
    once.Advance(0.3f);
    EXPECT_FALSE(once.IsPlaying());
    EXPECT_FLOAT_EQ(once.Time(), 0.0f);

    AudioSource looping;
    looping.SetClip(Clip(1.0f));
    looping.SetLoop(true);
    looping.Play();
    // 1.25 s in a 1 s clip wraps to 0.25, keeping the remainder instead of restarting at 0.
    looping.Advance(1.25f);
    EXPECT_TRUE(looping.IsPlaying());
    EXPECT_NEAR(looping.Time(), 0.25f, 1e-5f);
}

TEST(AudioSourceTest, DelayedPlayWaitsThenStartsTheVoice) {
    AudioSource source;
    source.SetClip(Clip(2.0f));
    source.PlayDelayed(0.5f);
    // Taken after PlayDelayed, so the checks below show that the count rises when the wait ends.
    const auto started = source.StartCount();
    // A waiting source already counts as playing, but it is not audible yet.
    EXPECT_TRUE(source.IsPlaying());
    EXPECT_FALSE(source.IsAudible());
    source.Advance(0.4f);
    EXPECT_FLOAT_EQ(source.Time(), 0.0f);
    EXPECT_EQ(source.StartCount(), started);
    // The rest of the frame after the wait already plays.
    source.Advance(0.2f);
    // 0.4 + 0.2 is 0.1 s past the 0.5 s delay, and that 0.1 s becomes the position.
    EXPECT_TRUE(source.IsAudible());
    EXPECT_NEAR(source.Time(), 0.1f, 1e-5f);
    EXPECT_GT(source.StartCount(), started);
}

TEST(AudioSourceTest, PauseHoldsThePositionAndPlayGoesOn) {
    AudioSource source;
    source.SetClip(Clip(2.0f));
    source.Play();
    source.Advance(0.5f);
    source.Pause();
    EXPECT_FALSE(source.IsPlaying());
    // Time passing during a pause must not move the position, which is still 0.5 after Play.
    source.Advance(1.0f);
    source.Play();
    EXPECT_FLOAT_EQ(source.Time(), 0.5f);
    // A stopped source starts over; a seek is clamped to the clip.
    source.Stop();
    source.Play();
    EXPECT_FLOAT_EQ(source.Time(), 0.0f);
    source.SetTime(5.0f);
    EXPECT_FLOAT_EQ(source.Time(), 2.0f);
    // No clip: nothing plays.
    AudioSource empty;
    empty.Play();
    EXPECT_FALSE(empty.IsPlaying());
}

TEST(AudioMixerTest, ParametersAndSnapshotsAddUpAlongTheGroups) {
    AudioMixer app("Application");
    auto& master = app.AddGroup("Master");
    auto& music = app.AddGroup("Music", &master);
    app.ExposeParameter("MasterVolume", master);
    app.AddSnapshot({"Quiet", {{"Music", -20.0f}}});
    // This snapshot names no group, so moving to it brings Music back to 0 dB.
    app.AddSnapshot({"Loud", {}});
    AudioMixer match("Match");
    // The parent belongs to the other mixer, so this track also takes on the levels of Music and
    // Master in app. Declared later, match is destroyed before the group its track hangs from.
    auto& track = match.AddGroup("Track", &music);

    EXPECT_TRUE(app.SetFloat("MasterVolume", -6.0f));
    EXPECT_FALSE(app.SetFloat("Nothing", -6.0f));
    float decibels = 1.0f;
    // A failed read leaves the caller's value as it was.
    EXPECT_FALSE(app.GetFloat("Nothing", decibels));
    EXPECT_FLOAT_EQ(decibels, 1.0f);

    app.TransitionTo(*app.FindSnapshot("Quiet"), 2.0f);
    // Starting a transition changes nothing by itself; only Update moves it.
    EXPECT_FLOAT_EQ(track.GainDecibels(), -6.0f);
    app.Update(1.0f);
    // Halfway through 2 s, Music is at -10 dB, which adds to Master's -6.
    EXPECT_FLOAT_EQ(track.GainDecibels(), -16.0f);
    // A new transition starts from where the last one stands.
    app.TransitionTo(*app.FindSnapshot("Loud"), 1.0f);
    app.Update(0.5f);
    // Music goes from -10 towards 0 and is at -5 after half of the 1 s, so the sum is -11.
    EXPECT_FLOAT_EQ(track.GainDecibels(), -11.0f);
    // Far longer than what is left, so the fade must stop at its target and not overshoot.
    app.Update(5.0f);
    EXPECT_FLOAT_EQ(track.GainDecibels(), -6.0f);
    // Decibels become a factor by 10^(dB / 20), and 10^(-6 / 20) is about 0.501.
    EXPECT_NEAR(track.LinearGain(), 0.501f, 1e-3f);
    // -80 dB and below is silence.
    app.SetFloat("MasterVolume", -80.0f);
    // The formula alone would give 0.0001 here, so exact zero needs a cut-off.
    EXPECT_EQ(track.LinearGain(), 0.0f);
    EXPECT_EQ(app.CurrentSnapshot(), "Loud");
}

TEST(AudioSystemTest, SpatialVoicesArePannedAndFadeWithDistance) {
    FrameLoop frames;
    AudioSystem audio(frames);
    // The second vector is the listener's right, so a source along +x pans to 1 and one along -x
    // to -1.
    audio.SetListener({glm::vec3(0.0f), glm::vec3(1.0f, 0.0f, 0.0f)});
    // Full level up to 2 units and silence beyond 50. In between the level falls as 2 / distance:
    // volume 0.5 at distance 8 gives 0.5 * 2 / 8 = 0.125, and half blend gives (0.5 + 0.125) / 2 =
    // 0.3125.
    audio.SetRolloff({2.0f, 50.0f});
    AudioSource source;
    source.SetVolume(0.5f);
    source.SetPosition({8.0f, 0.0f, 0.0f});

    struct Case {
        float blend;
        glm::vec3 position;
        float gain;
        float pan;
    } cases[] = {
        {0.0f, {8.0f, 0.0f, 0.0f}, 0.5f, 0.0f},     // not spatial: where it is does not matter
        {1.0f, {8.0f, 0.0f, 0.0f}, 0.125f, 1.0f},   // right, 4 times the full-level distance
        {1.0f, {-1.0f, 0.0f, 0.0f}, 0.5f, -1.0f},   // left, within full level
        {1.0f, {0.0f, 0.0f, 100.0f}, 0.0f, 0.0f},   // beyond hearing, straight ahead
        {0.5f, {8.0f, 0.0f, 0.0f}, 0.3125f, 0.5f},  // half spatial: halfway in level and pan
    };
    for (const auto& c : cases) {
        source.SetSpatialBlend(c.blend);
        source.SetPosition(c.position);
        const auto mix = audio.MixOf(source);
        EXPECT_NEAR(mix.Gain, c.gain, 1e-5f) << c.blend << " " << c.position.x;
        EXPECT_NEAR(mix.Pan, c.pan, 1e-5f) << c.blend << " " << c.position.x;
    }
}

TEST(AudioSystemTest, FramesAdvanceTheVoicesItGaveOut) {
    FrameLoop frames;
    AudioSystem audio(frames);
    auto& mixer = audio.Mixer("Application");
    // Asking again for the same name gives the same mixer, not a new one.
    EXPECT_EQ(&audio.Mixer("Application"), &mixer);
    auto source = audio.CreateSource();
    source->SetClip(Clip(3.0f));
    source->Play();
    frames.StepFrames(3, 0.5f);
    EXPECT_FLOAT_EQ(source->Time(), 1.5f);
    // The system must not keep a source alive by itself: once this handle is gone, the count is
    // zero after the next frame.
    source.reset();
    frames.Step(0.5f);
    EXPECT_EQ(audio.SourceCount(), 0u);
}

TEST(OggVorbisInfoTest, ReadsTheLengthOfAClipAndRefusesOtherBytes) {
    float seconds = 0.0f;
    ASSERT_TRUE(OggVorbisInfo::ReadLength(
        Quorvel::Testing::AssetsFolder() / "Audio" / "Clips" / "MenuMusic.ogg", seconds));
    EXPECT_NEAR(seconds, 8.0f, 0.01f);

    Quorvel::Testing::TemporaryFolder folder;
    // Empty, cut off after the marker, no marker at all, and a marker followed by zero bytes. The
    // zeros are built by count because a literal would end at the first one.
    for (const std::string& bytes : {std::string(), std::string("OggS"), std::string(200, 'x'),
                                     std::string("OggS") + std::string(100, '\0')}) {
        // The temporary stream closes at the end of this statement, so the bytes are on file
        // before ReadLength opens it.
        std::ofstream(folder / "clip.ogg", std::ios::binary) << bytes;
        EXPECT_FALSE(OggVorbisInfo::ReadLength(folder / "clip.ogg", seconds)) << bytes.size();
    }
    EXPECT_FALSE(OggVorbisInfo::ReadLength(folder / "missing.ogg", seconds));
    FrameLoop frames;
    AudioSystem audio(frames);
    std::string error;
    // clip.ogg still holds the last refused bytes; loading it gives no clip and fills in the
    // error.
    EXPECT_EQ(audio.LoadClip(folder / "clip.ogg", error), nullptr);
    EXPECT_FALSE(error.empty());
}

}  // namespace
