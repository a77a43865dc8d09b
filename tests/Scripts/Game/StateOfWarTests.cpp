/*
 * Covers the state of war from its model up to the music it cues. The countdown controller
 * advances the model's round-start countdown with match time, the model's setters keep the
 * ceasefire and other flags in step, and the presenter turns the changes into music calls. Because
 * the setters have side effects, the order of writes matters, both when a test prepares a model
 * and when a patch is loaded.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "Game/Countdown/CountdownController.h"
#include "Game/StateOfWar/StateOfWarKind.h"
#include "MatchWorld.h"

namespace Quorvel::Game::StateOfWar {
namespace {

namespace MS = Quor::MVRP::Serialization;

// The coupling works when a setter is called: a fresh model stands at -1 with the ceasefire still
// off, then 2 turns it on and 0 turns it off.
TEST(StateOfWarModel, CoupledSettersKeepTheSecondFlagInStep) {
    StateOfWarModel model(1);
    EXPECT_EQ(model.RoundStartCountdown(), -1);
    EXPECT_FALSE(model.IsCeasefire());
    model.SetRoundStartCountdown(2);
    EXPECT_TRUE(model.IsCeasefire());
    model.SetRoundStartCountdown(0);
    EXPECT_FALSE(model.IsCeasefire());

    // Starts with a positive time, so that 0 has a raised flag to clear; a negative time counts as
    // no drama too.
    for (const float dramaTime : {3.0f, 0.0f, -1.0f}) {
        model.SetDramaTime(dramaTime);
        EXPECT_EQ(model.IsDrama(), dramaTime > 0.0f) << dramaTime;
    }

    model.SetIsDemilitarization(true);
    model.SetIsPeacePossible(true);
    EXPECT_TRUE(model.IsDemilitarization());
    // Ruling out peace also cancels demilitarization, and allowing peace again does not bring it
    // back.
    model.SetIsPeacePossible(false);
    EXPECT_FALSE(model.IsDemilitarization());
    model.SetIsPeacePossible(true);
    EXPECT_FALSE(model.IsDemilitarization());
}

TEST(StateOfWarModel, SavesSixEntriesAndLoadsTheBareFlagsLast) {
    StateOfWarModel saved(1, 2);
    // Countdown 2 without a ceasefire is a pair the countdown's setter would not produce, so the
    // test can tell a stored flag from a derived one.
    saved.SetIsCeasefire(false);
    saved.SetDramaTime(1.5f);
    saved.SetIsDemilitarization(true);
    const MS::ByteBuffer bytes = saved.GetPatchByMask(MS::AllEntries, nullptr);
    MS::ByteBuffer expected;
    MS::Bytes::AppendInt(expected, 2);
    MS::Bytes::AppendBool(expected, false);
    MS::Bytes::AppendBool(expected, true);
    MS::Bytes::AppendFloat(expected, 1.5f);
    MS::Bytes::AppendBool(expected, true);
    MS::Bytes::AppendBool(expected, true);
    // Compared byte for byte, so adding, moving or resizing an entry changes the save format and
    // fails here.
    EXPECT_EQ(bytes, expected);

    // The countdown's setter would turn the ceasefire on; the saved flag read after it wins.
    StateOfWarModel loaded(2, 0);
    loaded.SetIsDrama(true);
    MS::ByteArrayConverter reader(bytes);
    loaded.ApplyPatch(MS::AllEntries, reader, nullptr);
    // The model started at 0, so the 2 can only come from the patch.
    EXPECT_EQ(loaded.RoundStartCountdown(), 2);
    EXPECT_FALSE(loaded.IsCeasefire());
    EXPECT_TRUE(loaded.IsDrama());
    EXPECT_FLOAT_EQ(loaded.DramaTime(), 1.5f);
    EXPECT_TRUE(loaded.IsPeacePossible());
    EXPECT_TRUE(loaded.IsDemilitarization());
}

// The times are absolute and must ascend, since the test runs the world by the difference from the
// previous entry. An entry at 0 reads the state right after Init.
struct CountdownCase {
    std::string name;
    int initial;                                  // the countdown the match starts or continues with
    std::vector<std::pair<float, int>> timeline;  // (seconds of match time, countdown then)
};

// With a delay of 2 s a new match shows 3 from second 2, then 2, 1 and 0 one second apart; the
// samples lie between those changes. A match saved at 2 continues without the delay, and one saved
// during the delay waits the full 2 s again.
TEST(CountdownController, RunsFromEachStartingPoint) {
    constexpr float delay = 2.0f;
    const std::vector<CountdownCase> cases{
        {"new match", -1, {{0.0f, -1}, {1.75f, -1}, {2.5f, 3}, {3.5f, 2}, {4.5f, 1}, {5.5f, 0}, {8.0f, 0}}},
        {"saved at 2", 2, {{0.0f, 2}, {0.75f, 2}, {1.25f, 1}, {2.25f, 0}, {4.0f, 0}}},
        {"saved after the countdown", 0, {{0.0f, 0}, {5.0f, 0}}},
        {"saved during the delay", -1, {{0.0f, -1}, {1.75f, -1}, {2.5f, 3}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Testing::MatchWorld world(Testing::OctantGlobe(), Testing::TestStaticData(), true,
                                  Testing::TestRockets(), 0, [&](Quor::DI::Container& scene) {
                                      scene.Bind<Audio::GameplayAudioSettings>().FromInstance(
                                          std::make_shared<Audio::GameplayAudioSettings>(
                                              Audio::GameplayAudioSettings{delay, 10.0f, 3}));
                                  });
        auto stateOfWar = world.StateOfWar();
        // The order matters: this setter adjusts the ceasefire itself, so the wrong flag has to be
        // written after it, and Init has to follow both to correct it.
        stateOfWar->SetRoundStartCountdown(c.initial);
        stateOfWar->SetIsCeasefire(c.initial == 0);  // a saved flag the countdown corrects
        auto countdown = world.scene->Resolve<Countdown::CountdownController>();
        countdown->Init();
        float now = 0.0f;
        for (const auto& [time, expected] : c.timeline) {
            world.Run(time - now);
            now = time;
            EXPECT_EQ(stateOfWar->RoundStartCountdown(), expected) << "at " << time;
            // The ceasefire covers the delay too: -1 counts as not yet over, and 0 alone ends it.
            EXPECT_EQ(stateOfWar->IsCeasefire(), expected != 0) << "at " << time;
        }
        // A finished countdown leaves nothing to update, while the case that stops at 3 must still
        // have its updateable.
        EXPECT_EQ(countdown->CurrentUpdateable() == nullptr, stateOfWar->RoundStartCountdown() == 0);
    }
}

TEST(CountdownController, NothingCountsWhileTheLoopIsPaused) {
    Testing::MatchWorld world(Testing::OctantGlobe(), Testing::TestStaticData());
    auto stateOfWar = world.StateOfWar();
    stateOfWar->SetRoundStartCountdown(3);
    world.scene->Resolve<Countdown::CountdownController>()->Init();
    world.loop->SetIsPaused(true);
    world.Run(5.0f);
    EXPECT_EQ(stateOfWar->RoundStartCountdown(), 3);
    world.loop->SetIsPaused(false);
    // At double speed one second of running is two seconds of match time, so the countdown drops
    // from 3 to 1. The 5 s run while paused must leave no remainder behind.
    world.time->SetTimeScale(2.0f);
    world.Run(1.0f);
    EXPECT_EQ(stateOfWar->RoundStartCountdown(), 1);
}

class RecordingMusic final : public Audio::IGameplayMusicPlayer {
public:
    void PlayCountdownTick() override { calls.push_back("tick"); }
    void FinishCountdown() override { calls.push_back("finish"); }
    void PlayNormalMusic() override { calls.push_back("normal"); }
    void PlayDramaMusic(float timestamp) override {
        // The timestamp is cut to whole seconds, so cases need whole values to be exact.
        calls.push_back("drama at " + std::to_string(int(timestamp)));
    }
    void TransitionToDrama() override { calls.push_back("to drama"); }
    void TransitionToNormal() override { calls.push_back("to normal"); }
    std::vector<std::string> calls;
};

// Binding must catch up with a match already under way. With 4 s of drama left out of 10, the
// music starts at second 6 (10 - 4).
TEST(StateOfWarReactivePresenter, CuesTheCountdownOrResumesTheSavedPhase) {
    struct Case {
        std::string name;
        int countdown;
        float dramaTime;
        std::vector<std::string> atBinding;
    };
    const std::vector<Case> cases{
        {"before the countdown", -1, 0.0f, {}},
        {"while counting", 2, 0.0f, {"tick"}},
        {"after it, in drama", 0, 4.0f, {"drama at 6"}},
        {"after it, normal", 0, 0.0f, {"normal"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto model = std::make_shared<StateOfWarModel>(1, c.countdown);
        model->SetDramaTime(c.dramaTime);
        auto music = std::make_shared<RecordingMusic>();
        StateOfWarReactivePresenter presenter(model, music, Audio::GameplayAudioSettings{2.0f, 10.0f, 3});
        presenter.BindDataSourceImpl(model);
        EXPECT_EQ(music->calls, c.atBinding);

        // Drops the calls made at binding, so that what follows is caused by changes alone.
        music->calls.clear();
        // Flips the flag and flips it back, which gives one transition each way; the starting
        // phase decides which comes first.
        model->SetIsDrama(!model->IsDrama());
        model->SetIsDrama(!model->IsDrama());
        if (c.countdown != 0) {
            // The values 3, 2 and 1 each tick and 0 finishes. Starting at 3 makes the first write
            // a change for both the -1 and the 2 case.
            for (int value = 3; value >= 0; --value) {
                model->SetRoundStartCountdown(value);
            }
        }
        std::vector<std::string> later = c.dramaTime > 0 ? std::vector<std::string>{"to normal", "to drama"}
                                                         : std::vector<std::string>{"to drama", "to normal"};
        if (c.countdown != 0) {
            later.insert(later.end(), {"tick", "tick", "tick", "finish"});
        }
        EXPECT_EQ(music->calls, later);
        presenter.Dispose();
    }
}

}  // namespace
}  // namespace Quorvel::Game::StateOfWar
