/*
 * Steps a frame loop by hand and checks when the autosave service logs the game state.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "CapturingLog.h"
#include "Development/AutosaveService.h"
#include "engine/Frame/FrameLoop.h"
#include "time/TimeControl/TimeManager.h"
#include "time/Update/UpdateManager.h"

namespace {

TEST(AutosaveTests, MatchOf150SecondsDumpsAt60And120) {
    auto frames = std::make_shared<Quorvel::Engine::FrameLoop>();
    auto time = std::make_shared<Quor::QuorTime::TimeControl::TimeManager>();
    auto loop = std::make_shared<Quor::QuorTime::Update::UpdateManager>(time, frames);
    Quorvel::Testing::CapturingLog log;
    int dumps = 0;
    Quorvel::Development::AutosaveService autosave(loop,
                                                   [&dumps] { return "STATE" + std::to_string(++dumps); });
    // 600 steps of 0.25 s make 150 s, which passes 60 and 120 but stops short of a third save at
    // 180.
    for (int frame = 0; frame < 600; ++frame) {
        frames->Step(0.25f);
    }
    EXPECT_EQ(log.Messages(Quorvel::Utilities::Logging::LogSeverity::Debug),
              (std::vector<std::string>{"Game save at 60.00s into game:\nSTATE1",
                                        "Game save at 120.00s into game:\nSTATE2"}));
    autosave.Dispose();
    // 300 more steps reach 225 s, past 180, so an unchanged count shows that Dispose ended the
    // saves.
    frames->StepFrames(300, 0.25f);
    EXPECT_EQ(dumps, 2);
}

}  // namespace
