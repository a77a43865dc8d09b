/*
 * Runs the start-up sequence over scripted steps and late initializers that write their names into
 * one shared trail, so the order of the whole sequence can be compared as a list. The steps
 * succeed, fail, throw or stay pending as each test asks, and a capturing log shows which of these
 * outcomes were reported. The trail is held by reference and must outlive the steps.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "Application/BootstrapAsyncInitializer.h"
#include "CapturingLog.h"
#include "logging/LogSeverity.h"
#include "reactive/ReactiveProperty.h"

namespace Quorvel::StartupTesting {

using AsyncLoading::AsyncOperation;
using AsyncLoading::AsyncOperationSource;
using AsyncLoading::Result;
using AsyncLoading::Status;

// A step whose outcome the test chooses; it records when it runs.
class ScriptedStep final : public AsyncLoading::IAsyncInitializable {
public:
    // Error delivers a failed result, Throws leaves InitializeAsync without returning an
    // operation, and Later stays pending until the test completes `later`.
    enum class Outcome { Ok, Error, NotFound, Throws, Later };
    ScriptedStep(std::vector<std::string>& trail, std::string name, Outcome outcome)
        : trail_(trail), name_(std::move(name)), outcome_(outcome) {}

    Quor::Reactive::IObservable<float>& Progress() override { return progress_; }
    AsyncOperation<Result> InitializeAsync() override {
        // Recorded before the outcome is applied, so a step that throws still appears in the
        // trail.
        trail_.push_back(name_);
        switch (outcome_) {
            case Outcome::Ok:
                return AsyncOperation<Result>::FromResult(Result::CreateOk());
            case Outcome::NotFound:
                return AsyncOperation<Result>::FromResult(Result(Status::NotFound));
            case Outcome::Error:
                // The exception travels inside the result and is not thrown here, which makes this
                // a different path from Throws.
                return AsyncOperation<Result>::FromResult(
                    Result(std::make_exception_ptr(std::runtime_error("the disk is gone"))));
            case Outcome::Throws:
                throw std::logic_error("step blew up");
            case Outcome::Later:
                return later.Operation();
        }
        return AsyncOperation<Result>::FromResult(Result::CreateOk());
    }
    // Public so that a test can finish the step after the sequence has already started.
    AsyncOperationSource<Result> later;

private:
    std::vector<std::string>& trail_;
    std::string name_;
    Outcome outcome_;
    Quor::Reactive::ReactiveProperty<float> progress_{1.0f};
};

class RecordingLate final : public AsyncLoading::ILateInitializable {
public:
    RecordingLate(std::vector<std::string>& trail, std::string name, bool throws = false)
        : trail_(trail), name_(std::move(name)), throws_(throws) {}
    void Initialize() override {
        // The name goes in before the throw, so a failing initializer is still seen to have run.
        trail_.push_back(name_);
        if (throws_) {
            throw std::runtime_error("late failure");
        }
    }

private:
    std::vector<std::string>& trail_;
    std::string name_;
    bool throws_;
};

using Outcome = ScriptedStep::Outcome;
using ::testing::ElementsAre;
using ::testing::HasSubstr;

TEST(StartupSequence, AFailedOrThrowingStepIsLoggedAndStartUpStillReachesTheLateInitializers) {
    // A failed result and an escaping exception must end alike: the same trail, and one error
    // naming the step followed by one with the exception's text.
    for (auto outcome : {Outcome::Error, Outcome::Throws}) {
        std::vector<std::string> trail;
        Testing::CapturingLog log;
        Application::BootstrapAsyncInitializer sequence(
            std::make_shared<ScriptedStep>(trail, "migration", outcome),
            std::make_shared<ScriptedStep>(trail, "load", Outcome::Ok),
            {std::make_shared<RecordingLate>(trail, "controller"),
             std::make_shared<RecordingLate>(trail, "achievements")});
        sequence.Initialize();

        EXPECT_THAT(trail, ElementsAre("migration", "load", "controller", "achievements"));
        EXPECT_TRUE(sequence.IsComplete());
        auto errors = log.Messages(Utilities::Logging::LogSeverity::Error);
        // Stops the test on a wrong count, because the next lines index into the list.
        ASSERT_EQ(errors.size(), 2u);
        // The log names the step by its C++ type, not by the name given to it here.
        EXPECT_EQ(errors[0], "Failed to initialize Quorvel::StartupTesting::ScriptedStep");
        EXPECT_THAT(errors[1], HasSubstr(outcome == Outcome::Error ? "the disk is gone" : "step blew up"));
    }
}

TEST(StartupSequence, NotFoundPassesSilentlyAndALateStepWaitsForItsResult) {
    std::vector<std::string> trail;
    Testing::CapturingLog log;
    auto load = std::make_shared<ScriptedStep>(trail, "load", Outcome::Later);
    Application::BootstrapAsyncInitializer sequence(
        std::make_shared<ScriptedStep>(trail, "migration", Outcome::NotFound), load,
        {std::make_shared<RecordingLate>(trail, "controller")});
    sequence.Initialize();
    // The load operation is still pending, so the controller must not have run yet.
    EXPECT_THAT(trail, ElementsAre("migration", "load"));
    // Completing the operation resumes the sequence inside this call; the controller is in the
    // trail without any frame being stepped.
    load->later.SetResult(Result::CreateOk());
    EXPECT_THAT(trail, ElementsAre("migration", "load", "controller"));
    EXPECT_TRUE(log.Messages().empty());
}

TEST(StartupSequence, AThrowingLateInitializerDoesNotStopTheOthers) {
    std::vector<std::string> trail;
    Testing::CapturingLog log;
    Application::BootstrapAsyncInitializer sequence(
        std::make_shared<ScriptedStep>(trail, "migration", Outcome::Ok),
        std::make_shared<ScriptedStep>(trail, "load", Outcome::Ok),
        {std::make_shared<RecordingLate>(trail, "controller", true),
         std::make_shared<RecordingLate>(trail, "achievements")});
    sequence.Initialize();
    // The controller throws first in the list, and achievements must still follow it.
    EXPECT_THAT(trail, ElementsAre("migration", "load", "controller", "achievements"));
    EXPECT_TRUE(log.Contains("Failed to initialize Quorvel::StartupTesting::RecordingLate"));
}

}  // namespace Quorvel::StartupTesting
