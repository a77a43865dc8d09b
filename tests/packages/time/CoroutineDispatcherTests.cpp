/*
 * Runs coroutine jobs on a frame loop stepped by hand and checks when each step runs, when the end
 * callback comes and what stopping and pausing do. Run takes a routine to its first unfinished
 * wait before it returns, and later frame steps resume it. The test routines write to one log, so
 * the expected lists show which part ran in which frame. Pausing goes through PauseManager, which
 * is given both the dispatcher and the update loop that game-time waits count on.
 */
#include <gtest/gtest.h>

#include <memory>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "ConsoleCapture.h"
#include "engine/Frame/FrameLoop.h"
#include "logging/Platform/EngineConsole.h"
#include "reactive/ReactiveProperty.h"
#include "time/Coroutines/CoroutineDispatcher.h"
#include "time/TimeControl/PauseManager.h"
#include "time/TimeControl/TimeManager.h"
#include "time/Update/UpdateManager.h"
#include "time/Utilities/WaitForNext.h"
#include "time/Utilities/WaitForSecondsTimeDependent.h"

namespace {

using Quor::QuorTime::Coroutines::CoroutineDispatcher;
using Quor::QuorTime::TimeControl::PauseManager;
using Quor::QuorTime::TimeControl::TimeManager;
using Quor::QuorTime::Update::ILoopManager;
using Quor::QuorTime::Update::UpdateManager;
using Quorvel::Engine::FrameLoop;
using Quorvel::Engine::Routine;
using Quorvel::Engine::RoutineHandle;
using Quorvel::Engine::WaitForSeconds;
using Quorvel::Utilities::WaitForNext;
using Quorvel::Utilities::WaitForSecondsTimeDependent;
using Quorvel::Utilities::Logging::Platform::EngineConsole;
using Log = std::vector<std::string>;

// Logs one entry per step and the "-end" entry in the resume after the last yield. With 2 frames,
// s0 is written inside Run, s1 in the first frame step and s-end in the second. The name is taken
// by value because the body goes on after the caller's argument is gone.
Routine Steps(Log* log, std::string name, int frames) {
    for (int i = 0; i < frames; ++i) {
        log->push_back(name + std::to_string(i));
        co_yield nullptr;
    }
    log->push_back(name + "-end");
}

Routine Immediate(Log* log) {
    log->push_back("ran");
    co_return;
}

// Yields once first, so the exception comes in a frame step and not inside the Run call.
Routine Failing(Log* log) {
    log->push_back("before");
    co_yield nullptr;
    throw std::runtime_error("routine failed");
}

Routine GameTimeWait(Log* log, std::shared_ptr<ILoopManager> loop, float seconds) {
    // A local of the coroutine, so it lives across the yield and is destroyed together with the
    // routine when the job is stopped.
    WaitForSecondsTimeDependent wait(seconds, std::move(loop));
    co_yield wait;
    log->push_back("waited");
}

Routine RealTimeWait(Log* log, float seconds) {
    co_yield WaitForSeconds{seconds};
    log->push_back("waited");
}

Routine WaitForOther(Log* log, RoutineHandle other) {
    co_yield other;
    log->push_back("after-other");
}

// Members are built in the order written, and later ones need earlier ones: the loop takes time
// and frames, the dispatcher takes frames, and pause takes the dispatcher and the loop.
struct Dispatch : ::testing::Test {
    std::shared_ptr<FrameLoop> frames = std::make_shared<FrameLoop>();
    std::shared_ptr<TimeManager> time = std::make_shared<TimeManager>();
    std::shared_ptr<UpdateManager> loop = std::make_shared<UpdateManager>(time, frames);
    std::shared_ptr<CoroutineDispatcher> dispatcher = std::make_shared<CoroutineDispatcher>(frames);
    PauseManager pause{{dispatcher, loop}};
    Log log;
};

TEST_F(Dispatch, IdsIncreaseByOne) {
    // Run and RunPausable draw from the same sequence of ids.
    auto first = dispatcher->Run(Steps(&log, "a", 1));
    auto second = dispatcher->RunPausable(Steps(&log, "b", 1));
    EXPECT_EQ(second, first + 1);
}

TEST_F(Dispatch, RoutineEndingInFirstStepCallsBackInsideRun) {
    std::int64_t reported = 0;
    bool doneInsideCallback = false;
    // The job ends before Run has returned, so id is not set yet when the callback runs. The
    // callback has to use the jobId it is given, and the job already counts as done by then.
    auto id = dispatcher->Run(Immediate(&log), [&](std::int64_t jobId) {
        reported = jobId;
        doneInsideCallback = dispatcher->IsDone(jobId);
        log.push_back("done");
    });
    EXPECT_EQ(log, (Log{"ran", "done"}));
    EXPECT_EQ(reported, id);
    EXPECT_TRUE(doneInsideCallback);
    EXPECT_TRUE(dispatcher->IsDone(id));
    EXPECT_FALSE(dispatcher->Stop(id));
}

TEST_F(Dispatch, RunsOneStepPerFrameThenCallsBack) {
    bool called = false;
    auto id = dispatcher->Run(Steps(&log, "s", 2), [&](std::int64_t) { called = true; });
    EXPECT_EQ(log, (Log{"s0"}));
    EXPECT_FALSE(dispatcher->IsDone(id));
    frames->Step(0.1f);
    EXPECT_EQ(log, (Log{"s0", "s1"}));
    frames->Step(0.1f);
    EXPECT_EQ(log, (Log{"s0", "s1", "s-end"}));
    EXPECT_TRUE(called);
    EXPECT_TRUE(dispatcher->IsDone(id));
}

TEST_F(Dispatch, StopEndsTheJobWithoutCallback) {
    bool called = false;
    auto id = dispatcher->Run(Steps(&log, "s", 3), [&](std::int64_t) { called = true; });
    EXPECT_TRUE(dispatcher->Stop(id));
    EXPECT_TRUE(dispatcher->IsDone(id));
    // Stop returns true only when it ends a job that is still recorded, so the second call finds
    // nothing.
    EXPECT_FALSE(dispatcher->Stop(id));
    frames->StepFrames(5, 0.1f);
    EXPECT_EQ(log, (Log{"s0"}));
    EXPECT_FALSE(called);
}

TEST_F(Dispatch, PausableJobStartedWhilePausedWaitsForTheEndOfThePause) {
    pause.Pause();
    // A pause holds back even the first step, which would otherwise run inside this call. The
    // plain job below is not affected and runs to its end.
    dispatcher->RunPausable(Steps(&log, "p", 1));
    dispatcher->Run(Steps(&log, "r", 1));
    EXPECT_EQ(log, (Log{"r0"}));
    frames->StepFrames(3, 0.1f);
    EXPECT_EQ(log, (Log{"r0", "r-end"}));
    pause.Unpause();
    frames->Step(0.1f);
    EXPECT_EQ(log, (Log{"r0", "r-end", "p0"}));
}

TEST_F(Dispatch, GameTimeWaitIsNotExtendedByAPause) {
    dispatcher->RunPausable(GameTimeWait(&log, loop, 3.0f));
    frames->StepFrames(2, 0.5f);  // 1 game second
    pause.Pause();
    // These 5 seconds of frame time add nothing to game time. The wait stands at 1 second before
    // and after them, and the 4 frames below bring it to 3.
    frames->StepFrames(10, 0.5f);
    pause.Unpause();
    frames->StepFrames(4, 0.5f);  // 3 game seconds in all
    frames->Step(0.5f);           // the frame after, at the latest
    EXPECT_EQ(log, (Log{"waited"}));
}

TEST_F(Dispatch, GameTimeWaitHoldsWhilePaused) {
    dispatcher->RunPausable(GameTimeWait(&log, loop, 1.0f));
    // Paused before any frame has run, so none of the 5 seconds that follow count towards the 1
    // second wanted.
    pause.Pause();
    frames->StepFrames(10, 0.5f);
    EXPECT_TRUE(log.empty());
}

TEST_F(Dispatch, StoppedRoutineReleasesItsWait) {
    auto id = dispatcher->Run(GameTimeWait(&log, loop, 5.0f));
    EXPECT_TRUE(dispatcher->Stop(id));
    frames->StepFrames(3, 1.0f);  // the destroyed wait must no longer be ticked
    EXPECT_TRUE(log.empty());
}

TEST_F(Dispatch, RealTimeSecondsAreCountedInFrameTime) {
    dispatcher->Run(RealTimeWait(&log, 1.0f));
    // Three frames make 0.9 seconds, just short of 1. The fourth brings 1.2 and the routine goes
    // on in that same frame.
    frames->StepFrames(3, 0.3f);
    EXPECT_TRUE(log.empty());
    frames->Step(0.3f);
    EXPECT_EQ(log, (Log{"waited"}));
}

TEST_F(Dispatch, FailingRoutineIsLoggedAndStaysRecordedUntilStopped) {
    // The capture has to be in place before the routine fails, as the error is reported while the
    // frame is stepped.
    Quorvel::Testing::ConsoleCapture console;
    bool called = false;
    auto id = dispatcher->Run(Failing(&log), [&](std::int64_t) { called = true; });
    frames->StepFrames(2, 0.1f);
    EXPECT_NE(console.Text().find("routine failed"), std::string::npos);
    EXPECT_FALSE(called);
    // A failed job gets no callback and does not count as done, so code that polls IsDone would go
    // on waiting until somebody calls Stop.
    EXPECT_FALSE(dispatcher->IsDone(id));
    EXPECT_TRUE(dispatcher->Stop(id));
    EXPECT_TRUE(dispatcher->IsDone(id));
}

TEST_F(Dispatch, RoutineCanWaitForAnotherRoutine) {
    // WaitFor starts the routine like Run does, but returns a handle that another routine can
    // yield. The end entry comes in the second frame, and the third leaves room for the waiting
    // routine to resume.
    auto other = dispatcher->WaitFor(Steps(&log, "o", 2));
    dispatcher->Run(WaitForOther(&log, other));
    frames->StepFrames(3, 0.1f);
    EXPECT_EQ(log, (Log{"o0", "o1", "o-end", "after-other"}));
}

TEST_F(Dispatch, StopAllForgetsEveryJobWithoutCallbacks) {
    int calls = 0;
    auto a = dispatcher->Run(Steps(&log, "a", 2), [&](std::int64_t) { ++calls; });
    auto b = dispatcher->RunPausable(Steps(&log, "b", 2), [&](std::int64_t) { ++calls; });
    dispatcher->StopAll();
    frames->StepFrames(3, 0.1f);
    EXPECT_TRUE(dispatcher->IsDone(a));
    EXPECT_TRUE(dispatcher->IsDone(b));
    EXPECT_EQ(calls, 0);
    EXPECT_EQ(log, (Log{"a0", "b0"}));
}

// The parameter is kept in the coroutine's own storage, so the pointer is held until the routine
// is destroyed, even though the body does not use it.
Routine HoldsUntilTheEnd([[maybe_unused]] std::shared_ptr<void> held) {
    for (;;) {
        co_yield nullptr;
    }
}

// A routine that never ends while holding what holds the dispatcher is a cycle; disposing the
// dispatcher (the scope's end) breaks it.
TEST_F(Dispatch, DisposingEndsEveryRoutineAndLetsGoOfWhatTheyHold) {
    struct HoldsDispatcher {
        std::shared_ptr<CoroutineDispatcher> dispatcher;
    };
    auto holder = std::make_shared<HoldsDispatcher>(HoldsDispatcher{dispatcher});
    std::weak_ptr<HoldsDispatcher> watch = holder;
    // The move leaves the routine as the only owner of holder, so watch expires exactly when the
    // routine is destroyed.
    auto id = dispatcher->Run(HoldsUntilTheEnd(std::move(holder)));
    frames->StepFrames(2, 0.1f);
    ASSERT_FALSE(watch.expired());
    dispatcher->Dispose();
    EXPECT_TRUE(watch.expired());
    EXPECT_TRUE(dispatcher->IsDone(id));
    dispatcher->Dispose();  // twice is harmless
}

// Takes the id by pointer because Run returns it only after the first step. The leading yield puts
// the Stop into a later frame, when the caller has stored it.
Routine StopSelf(Log* log, CoroutineDispatcher* dispatcher, const std::int64_t* id) {
    co_yield nullptr;
    dispatcher->Stop(*id);
    // Stopping from inside does not cut the running step short. The code goes on to the next yield
    // and is not resumed after it.
    log->push_back("still inside the step");
    co_yield nullptr;
    log->push_back("never");
}

TEST_F(Dispatch, RoutineMayStopItself) {
    std::int64_t id = 0;
    id = dispatcher->Run(StopSelf(&log, dispatcher.get(), &id));
    frames->StepFrames(3, 0.1f);
    EXPECT_EQ(log, (Log{"still inside the step"}));
    EXPECT_TRUE(dispatcher->IsDone(id));
}

Routine WaitNext(Log* log, Quor::Reactive::IObservable<int>* stream) {
    WaitForNext<int> wait(*stream);
    co_yield wait;
    log->push_back("next");
}

TEST_F(Dispatch, WaitForNextEndsAtOnceOnAStreamThatRepeatsItsLatestValue) {
    Quor::Reactive::ReactiveProperty<int> property(4);
    // The property gives its value as soon as the wait subscribes, so the routine ends inside Run
    // and no frame is needed.
    dispatcher->Run(WaitNext(&log, &property));
    EXPECT_EQ(log, (Log{"next"}));
}

TEST_F(Dispatch, WaitForNextHoldsUntilTheFirstValue) {
    Quor::Reactive::Subject<int> subject;
    dispatcher->Run(WaitNext(&log, &subject));
    frames->StepFrames(2, 0.1f);
    EXPECT_TRUE(log.empty());
    subject.OnNext(1);
    // The wait leaves the stream as soon as the value arrives, while the routine itself goes on
    // only in the next frame.
    EXPECT_FALSE(subject.HasObservers());
    frames->Step(0.1f);
    EXPECT_EQ(log, (Log{"next"}));
}

}  // namespace
