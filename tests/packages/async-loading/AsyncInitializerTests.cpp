/*
 * Checks how initialization steps are run one after another or in parallel, how their progress is
 * combined, and how their results are turned into log lines. Steps are scripted: each either
 * finishes inside InitializeAsync or stays pending until the test completes its source, so no
 * threads or timers are needed. The steps and the late initializers write to a shared list of
 * strings, which shows the order of starts. Progress is driven separately through a public
 * property on each step, so a test can set values without running the step.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "CapturingLog.h"
#include "async-loading/AsyncInitializerBase.h"
#include "async-loading/ParallelAsyncInitializable.h"
#include "async-loading/ProgressReactiveProperty.h"
#include "async-loading/ResultExtensions.h"
#include "logging/LogSeverity.h"
#include "reactive/ReactiveProperty.h"

namespace Quorvel::Testing {

using namespace AsyncLoading;
using Utilities::Logging::LogSeverity;

// A step whose result is given by the test, at once or later.
class ScriptedStep : public IAsyncInitializable {
public:
    // Given a result, the step finishes as soon as it is started; given std::nullopt, it stays
    // unfinished until the test calls pending.SetResult. The default is an immediate Ok. The log
    // is only pointed to and must outlive the step.
    explicit ScriptedStep(std::vector<std::string>* log, std::optional<Result> immediate = Result::CreateOk())
        : log_(log), immediate_(std::move(immediate)) {}
    Quor::Reactive::IObservable<float>& Progress() override { return progress; }
    AsyncOperation<Result> InitializeAsync() override {
        log_->push_back("start");
        // An immediate step moves its progress to 1 before handing back its result, whatever that
        // result is; a pending step leaves progress to the test.
        if (immediate_) {
            progress.SetValue(1.0f);
            return AsyncOperation<Result>::FromResult(*immediate_);
        }
        return pending.Operation();
    }
    Quor::Reactive::ReactiveProperty<float> progress{0.0f};
    AsyncOperationSource<Result> pending;

private:
    std::vector<std::string>* log_;
    std::optional<Result> immediate_;
};
// Adds no behaviour. It is a separate type because the error line names the type of the failing
// step, and the test compares that name.
class FailingStep final : public ScriptedStep {
public:
    using ScriptedStep::ScriptedStep;
};
class MissingStep final : public ScriptedStep {
public:
    using ScriptedStep::ScriptedStep;
};

class Late final : public ILateInitializable {
public:
    explicit Late(std::vector<std::string>* log) : log_(log) {}
    void Initialize() override { log_->push_back("late"); }

private:
    std::vector<std::string>* log_;
};

// Returns the steps in the order they were given, which lets a test decide the sequence through
// the constructor. The late initializers go to the base class.
class Sequence final : public AsyncInitializerBase {
public:
    Sequence(std::vector<std::shared_ptr<IAsyncInitializable>> steps,
             std::vector<std::shared_ptr<ILateInitializable>> late)
        : AsyncInitializerBase(std::move(late)), steps_(std::move(steps)) {}

protected:
    std::vector<std::shared_ptr<IAsyncInitializable>> GetInitializationOrder() override { return steps_; }

private:
    std::vector<std::shared_ptr<IAsyncInitializable>> steps_;
};

// Wraps the exception without throwing it, so the result carries an error that nobody has caught.
Result Failure(const char* what) {
    return Result(std::make_exception_ptr(std::runtime_error(what)));
}

// A failing step does not stop the sequence: the second step still starts, both late initializers
// run, and the sequence counts as complete. The failure gives two error entries, first the step's
// type and then the exception's type and text.
TEST(AsyncInitializerBase, ErrorStepIsLoggedTwiceAndTheSequenceGoesOn) {
    CapturingLog capture;
    std::vector<std::string> log;
    auto failing = std::make_shared<FailingStep>(&log, Failure("disk gone"));
    auto second = std::make_shared<ScriptedStep>(&log);
    Sequence sequence({failing, second}, {std::make_shared<Late>(&log), std::make_shared<Late>(&log)});
    sequence.Initialize();
    EXPECT_EQ(log, (std::vector<std::string>{"start", "start", "late", "late"}));
    auto errors = capture.Messages(LogSeverity::Error);
    ASSERT_EQ(errors.size(), 2u);
    EXPECT_EQ(errors[0], "Failed to initialize Quorvel::Testing::FailingStep");
    EXPECT_EQ(errors[1], "std::runtime_error: disk gone") << "its stack is the entry's, for the log file";
    EXPECT_TRUE(sequence.IsComplete());
}

// NotFound is treated as an ordinary outcome here, unlike an error: nothing is logged at any
// severity and the sequence still completes.
TEST(AsyncInitializerBase, NotFoundStepIsSilent) {
    CapturingLog capture;
    std::vector<std::string> log;
    Sequence sequence({std::make_shared<MissingStep>(&log, Result(Status::NotFound))}, {});
    sequence.Initialize();
    EXPECT_TRUE(capture.Entries().empty());
    EXPECT_TRUE(sequence.IsComplete());
}

// There is no progress object before Initialize, so callers must expect null until then.
TEST(AsyncInitializerBase, WaitsForAPendingStepBeforeTheNextAndPublishesProgress) {
    std::vector<std::string> log;
    auto first = std::make_shared<ScriptedStep>(&log, std::nullopt);
    auto second = std::make_shared<ScriptedStep>(&log);
    Sequence sequence({first, second}, {std::make_shared<Late>(&log)});
    EXPECT_EQ(sequence.Progress(), nullptr);
    sequence.Initialize();
    std::vector<float> seen;
    auto sub = sequence.Progress()->Subscribe([&](const float& p) { seen.push_back(p); });
    // Only the first step has started, because its operation is still pending; neither the second
    // step nor the late initializer may run yet.
    EXPECT_EQ(log, (std::vector<std::string>{"start"}));
    first->progress.SetValue(1.0f);
    first->pending.SetResult(Result::CreateOk());
    EXPECT_EQ(log, (std::vector<std::string>{"start", "start", "late"}));
    // Subscribing delivers the current 0. The first of two steps reaching 1 gives (1 + 0) / 2 =
    // 0.5, and the second step, started by SetResult, sets its own progress to 1 and brings the
    // mean to 1.
    EXPECT_EQ(seen, (std::vector<float>{0.0f, 0.5f, 1.0f}));
}

TEST(ProgressReactiveProperty, SumsItemsOnceAllReportedAndCompletesOnlyAtOne) {
    std::vector<std::string> log;
    std::vector<std::shared_ptr<ScriptedStep>> steps;
    for (int i = 0; i < 4; ++i) {
        steps.push_back(std::make_shared<ScriptedStep>(&log));
    }
    steps[0]->progress.SetValue(1.0f);
    steps[1]->progress.SetValue(1.0f);
    steps[2]->progress.SetValue(0.5f);
    ProgressReactiveProperty progress({steps.begin(), steps.end()});
    // The value is the mean over all items: (1 + 1 + 0.5 + 0) / 4 = 0.625.
    EXPECT_FLOAT_EQ(progress.Value(), 0.625f);
    EXPECT_FALSE(progress.IsCompleted());
    steps[2]->progress.SetValue(1.0f);
    // The last item stops just short of 1, leaving a mean of about 0.99999997. That must still
    // count as complete, so float rounding in the items cannot keep the progress open for ever.
    steps[3]->progress.SetValue(0.9999999f);
    EXPECT_TRUE(progress.IsCompleted());
}

TEST(ProgressReactiveProperty, WaitsUntilEveryItemHasAValue) {
    // A Subject holds no current value, so an item built on it has reported nothing until OnNext
    // is called. A ReactiveProperty would report its starting value at once.
    Quor::Reactive::Subject<float> silent;
    struct Silent final : IAsyncInitializable {
        explicit Silent(Quor::Reactive::Subject<float>& s) : stream(s) {}
        Quor::Reactive::IObservable<float>& Progress() override { return stream; }
        AsyncOperation<Result> InitializeAsync() override {
            return AsyncOperation<Result>::FromResult(Result::CreateOk());
        }
        Quor::Reactive::Subject<float>& stream;
    };
    std::vector<std::string> log;
    auto reported = std::make_shared<ScriptedStep>(&log);
    reported->progress.SetValue(1.0f);
    ProgressReactiveProperty progress({reported, std::make_shared<Silent>(silent)});
    std::vector<float> seen;
    auto sub = progress.Subscribe([&](const float& p) { seen.push_back(p); });
    // This change is not published, since the silent item has no value to average with. Once it
    // reports 0.2, the mean is (0.8 + 0.2) / 2 = 0.5, which uses the latest 0.8 and not the
    // earlier 1.
    reported->progress.SetValue(0.8f);
    EXPECT_EQ(seen, (std::vector<float>{0.0f}));  // only the value it started with
    silent.OnNext(0.2f);
    EXPECT_EQ(seen, (std::vector<float>{0.0f, 0.5f}));
}

TEST(ProgressReactiveProperty, ReplaysItsValueAndCompletionSoANestedParallelStepReports) {
    std::vector<std::string> log;
    auto done = std::make_shared<ScriptedStep>(&log);
    done->progress.SetValue(1.0f);
    auto alsoDone = std::make_shared<ScriptedStep>(&log);
    alsoDone->progress.SetValue(1.0f);
    auto pending = std::make_shared<ScriptedStep>(&log, std::nullopt);
    auto half = std::make_shared<ScriptedStep>(&log);
    half->progress.SetValue(0.5f);

    ProgressReactiveProperty combined({done, half});
    std::vector<float> seen;
    bool completed = false;
    auto sub = combined.Subscribe([&](const float& p) { seen.push_back(p); }, [&] { completed = true; });
    // A subscriber gets the current mean straight away, (1 + 0.5) / 2 = 0.75, without waiting for
    // the next change.
    EXPECT_EQ(seen, (std::vector<float>{0.75f}));
    EXPECT_FALSE(completed);

    // A parallel step whose items finished before the sequence's progress follows it.
    auto nested = std::make_shared<ParallelAsyncInitializable>(
        std::vector<std::shared_ptr<IAsyncInitializable>>{done, alsoDone});
    // The nested step is already at 1 when the outer progress subscribes. Without a replay of that
    // value the outer one would wait for a report that never comes; with it, the mean is (1 + 0) /
    // 2 = 0.5.
    ProgressReactiveProperty outer({nested, pending});
    EXPECT_FLOAT_EQ(outer.Value(), 0.5f);
    pending->progress.SetValue(1.0f);
    EXPECT_TRUE(outer.IsCompleted());
    std::vector<float> late;
    bool lateCompleted = false;
    // Subscribing after completion still delivers the final value and the completion call, so a
    // late listener is not left waiting.
    auto lateSub = outer.Subscribe([&](const float& p) { late.push_back(p); }, [&] { lateCompleted = true; });
    EXPECT_EQ(late, (std::vector<float>{1.0f}));
    EXPECT_TRUE(lateCompleted);
}

// The failing step finishes before the missing one, yet the combined result is NotFound, because
// the choice follows the position in the list and not the time of finishing.
TEST(ParallelAsyncInitializable, ResultIsTheFirstNotOkInListOrderOnceAllAreDone) {
    std::vector<std::string> log;
    auto ok = std::make_shared<ScriptedStep>(&log);
    auto missing = std::make_shared<ScriptedStep>(&log, std::nullopt);
    auto failing = std::make_shared<ScriptedStep>(&log, Failure("x"));
    ParallelAsyncInitializable parallel({ok, missing, failing});
    auto operation = parallel.InitializeAsync();
    EXPECT_EQ(log.size(), 3u);  // all started at once
    // One pending item keeps the whole operation open, even though another has already failed.
    EXPECT_FALSE(operation.IsDone());
    missing->pending.SetResult(Result(Status::NotFound));
    ASSERT_TRUE(operation.IsDone());
    EXPECT_EQ(operation.Value().Status(), Status::NotFound);
}

TEST(ParallelAsyncInitializable, AllOkGivesOk) {
    std::vector<std::string> log;
    ParallelAsyncInitializable parallel(
        {std::make_shared<ScriptedStep>(&log), std::make_shared<ScriptedStep>(&log)});
    auto operation = parallel.InitializeAsync();
    ASSERT_TRUE(operation.IsDone());
    EXPECT_EQ(operation.Value().Status(), Status::Ok);
}

// The return value tells the caller whether there was an error; Ok and NotFound both give false
// and leave the log empty.
TEST(ResultExtensions, HandleErrorLogsOnlyErrors) {
    CapturingLog capture;
    EXPECT_FALSE(ResultExtensions::HandleError(Result::CreateOk(), "m"));
    EXPECT_FALSE(ResultExtensions::HandleError(Result(Status::NotFound), "m"));
    EXPECT_TRUE(capture.Entries().empty());
    EXPECT_TRUE(
        ResultExtensions::HandleError(ResultOf<int>(std::make_exception_ptr(std::logic_error("bad"))), "m"));
    // One line each; the stack where the result was made goes with the entry, to the log file.
    EXPECT_EQ(capture.Messages(), (std::vector<std::string>{"m", "std::logic_error: bad"}));
}

// An error result can still be asked for its value and then gives the default, 0 for an int, so
// callers must look at the status to tell it from a real 0.
TEST(Result, ValueResultKeepsItsValueAndErrorLeavesTheDefault) {
    auto ok = ResultOf<std::vector<int>>::CreateOk({1, 2});
    EXPECT_EQ(ok.Status(), Status::Ok);
    EXPECT_EQ(ok.Value(), (std::vector<int>{1, 2}));
    ResultOf<int> failed(std::make_exception_ptr(std::runtime_error("r")));
    EXPECT_EQ(failed.Status(), Status::Error);
    EXPECT_EQ(failed.Value(), 0);
    EXPECT_FALSE(ok.Exception());
}

}  // namespace Quorvel::Testing
