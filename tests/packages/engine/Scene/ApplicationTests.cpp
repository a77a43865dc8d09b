/*
 * Checks that Application reports changes of focus, pause and quit to subscribers, and that it
 * passes its target frame rate on to the FrameLoop it was built with. Events are collected as
 * words in call order, so one comparison covers both their order and the absence of repeats.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/Application/Application.h"
#include "engine/Frame/FrameLoop.h"

namespace {

using Quorvel::Engine::Application;
using Quorvel::Engine::FrameLoop;

TEST(Application, FocusPauseAndQuitAreAnnouncedOnChangeOnly) {
    auto frames = std::make_shared<FrameLoop>();
    Application application(frames);
    std::vector<std::string> events;
    auto focus = application.FocusChanged.Subscribe([&](bool f) { events.push_back(f ? "focus" : "blur"); });
    auto pause =
        application.PauseChanged.Subscribe([&](bool p) { events.push_back(p ? "pause" : "resume"); });
    auto quit = application.Quitting.Subscribe([&] { events.push_back("quit"); });
    // The application starts out focused, so this call changes nothing and "blur" is the first
    // event.
    application.SetFocused(true);
    application.SetFocused(false);
    application.SetPaused(true);
    application.SetPaused(false);
    application.Quit();
    // A second quit is not announced again.
    application.Quit();
    EXPECT_EQ(events, (std::vector<std::string>{"blur", "pause", "resume", "quit"}));
    EXPECT_TRUE(application.IsQuitRequested());
}

TEST(Application, TargetFrameRateDrivesTheFrameLoop) {
    auto frames = std::make_shared<FrameLoop>();
    Application application(frames);
    // Reads as -1 until a rate is set.
    EXPECT_EQ(application.TargetFrameRate(), -1);
    application.SetTargetFrameRate(60);
    EXPECT_EQ(frames->TargetFrameRate(), 60);
    EXPECT_EQ(application.TargetFrameRate(), 60);
}

}  // namespace
