/*
 * Checks how tutorial pages are grouped into sequences, shown, recorded as passed and started by
 * game time. The controller tests run on the shipped data table with a window manager that notes
 * what it was asked to open, and read the outcome from the progress data they share with the
 * controller. The behaviour tests replace the controller with a recording trigger and drive frames
 * by hand, so the time that passes is exactly what each test steps.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "CapturingLog.h"
#include "Data/DataAssetsLoader.h"
#include "Data/DataRepositoryInstaller.h"
#include "PersistentData/TutorialProgressDataManager.h"
#include "ShippedDataSet.h"
#include "Tutorial/TutorialBehaviour.h"
#include "Tutorial/TutorialController.h"
#include "Tutorial/TutorialStepsRepository.h"
#include "Tutorial/TutorialWindowProperties.h"
#include "engine/Frame/FrameLoop.h"
#include "logging/Platform/EngineConsole.h"
#include "time/TimeControl/TimeManager.h"
#include "time/Update/UpdateManager.h"

namespace {

using namespace Quorvel::Tutorial;
using Quorvel::Game::PersistentData::TutorialProgressDataManager;
using ::testing::ElementsAre;

const TutorialSequenceRepository& ShippedSequences() {
    // Loaded on the first call and kept until the program ends, so the tests share one read of the
    // table. The controller fixture takes its own copy.
    static auto repository = [] {
        return TutorialSequenceRepository::FromDataTable(*Quorvel::Testing::ShippedDataSet());
    }();
    return repository;
}

struct RecordingWindows final : Quorvel::UiSystem::IWindowVisibilityManager {
    std::vector<std::pair<std::string, std::vector<TutorialStepId>>> opened;
    void OpenWindow(const std::string& id,
                    std::shared_ptr<const Quorvel::UiSystem::IWindowProperties> properties) override {
        // Properties of another type, or none, are recorded as an empty page list, so a wrong
        // argument shows up in the test's comparison instead of crashing it.
        auto* tutorial = dynamic_cast<const TutorialWindowProperties*>(properties.get());
        opened.emplace_back(id, tutorial ? tutorial->StepsSequence() : std::vector<TutorialStepId>{});
    }
    void CloseWindow(const std::string&) override {}
    void CloseAllWindows() override {}
};

// The controller is declared last because its initialiser uses the progress and windows above it.
// The tests hold those same objects, which is how they see what the controller did.
struct ControllerFixture : ::testing::Test {
    std::shared_ptr<TutorialProgressDataManager> progress = std::make_shared<TutorialProgressDataManager>();
    std::shared_ptr<RecordingWindows> windows = std::make_shared<RecordingWindows>();
    TutorialController controller{
        progress, std::make_shared<TutorialSequencer>(
                      std::make_shared<TutorialSequenceRepository>(ShippedSequences()), windows)};

    // Setting null data gives each test a progress with no passed steps, which the exact
    // comparisons of PassedSteps depend on.
    void SetUp() override { progress->SetData(nullptr); }
};

TEST(TutorialSequences, EverySequenceOfTheTableStartsAtAPageNoOtherPageLeadsTo) {
    std::vector<TutorialStepId> firsts;
    for (const auto& holder : ShippedSequences().Sequences()) {
        firsts.push_back(holder[0]);
    }
    // ElementsAre fixes the count and the order as well, so adding or moving a sequence in the
    // table means updating this list.
    EXPECT_THAT(firsts,
                ElementsAre(TutorialStepId::Welcome, TutorialStepId::Defend1, TutorialStepId::Expand1,
                            TutorialStepId::Research1, TutorialStepId::Debuild, TutorialStepId::Dravel1,
                            TutorialStepId::Alliances, TutorialStepId::Load, TutorialStepId::Unlockables));
    EXPECT_THAT(ShippedSequences().GetSequenceByFirstElement(TutorialStepId::Welcome),
                ElementsAre(TutorialStepId::Welcome, TutorialStepId::Controls1, TutorialStepId::Controls2,
                            TutorialStepId::Build, TutorialStepId::Attack1, TutorialStepId::Attack2,
                            TutorialStepId::Time));
    // Defend2 is the second page of the sequence that starts at Defend1. Looking it up gives an
    // empty list, not the rest of that sequence.
    EXPECT_TRUE(ShippedSequences().GetSequenceByFirstElement(TutorialStepId::Defend2).empty());
}

TEST_F(ControllerFixture, ASequenceIsShownOnceAndOnlyItsFirstPageIsRecorded) {
    controller.TriggerTutorialSequence(TutorialStepId::Defend1);
    controller.TriggerTutorialSequence(TutorialStepId::Defend1);

    ASSERT_EQ(windows->opened.size(), 1u);
    EXPECT_EQ(windows->opened[0].first, "Tutorial");
    EXPECT_THAT(windows->opened[0].second, ElementsAre(TutorialStepId::Defend1, TutorialStepId::Defend2));
    // Defend2 was handed to the window but isn't in the progress: the first page stands for the
    // whole sequence.
    EXPECT_THAT(progress->Read().PassedSteps, ElementsAre(TutorialStepId::Defend1));
}

TEST_F(ControllerFixture, APageThatStartsNoSequenceIsLoggedAndStillCountsAsPassed) {
    Quorvel::Testing::CapturingLog log;
    // Attack2 is a real page, the sixth of the Welcome sequence, but it starts none.
    controller.TriggerTutorialSequence(TutorialStepId::Attack2);
    EXPECT_TRUE(windows->opened.empty());
    EXPECT_TRUE(log.Contains("Sequence with first element:Attack2 not found!"));
    EXPECT_THAT(progress->Read().PassedSteps, ElementsAre(TutorialStepId::Attack2));
}

TEST(TutorialSteps, AnIdOutsideTheAuthoredPagesGivesNoPageAndAConsoleError) {
    TutorialStepsRepository steps(
        {{TutorialStepId::Welcome, "t", "d", "s"}, {TutorialStepId::Controls1, "t", "d", "s"}});
    std::vector<std::string> console;
    // The callback holds a reference to the local list, so it has to be removed before the test
    // returns; otherwise later console output would write to a dead object.
    auto id = Quorvel::Utilities::Logging::Platform::EngineConsole::AddLogCallback(
        [&](const std::string& text, const std::string&, auto) { console.push_back(text); });
    EXPECT_EQ(steps.GetStep(TutorialStepId::Controls1)->ID, TutorialStepId::Controls1);
    EXPECT_EQ(steps.GetStep(TutorialStepId::Build), nullptr);
    EXPECT_EQ(steps.GetStep(static_cast<TutorialStepId>(77)), nullptr);
    Quorvel::Utilities::Logging::Platform::EngineConsole::RemoveLogCallback(id);
    // Exactly two entries, so the successful lookup of Controls1 logged nothing. Build is a known
    // id and is printed by name, while 77 has none and is printed as a number.
    EXPECT_THAT(console, ElementsAre("passed tutorial step id is out of range: Build",
                                     "passed tutorial step id is out of range: 77"));
}

struct RecordingTrigger final : ITutorialTrigger {
    std::vector<TutorialStepId> triggered;
    void TriggerTutorialSequence(TutorialStepId first) override { triggered.push_back(first); }
};

// Stepping the frames drives the update loop, which scales the step by the time manager and
// updates the behaviour. Each member is built from those above it, so the declaration order
// matters.
struct BehaviourFixture : ::testing::Test {
    std::shared_ptr<Quorvel::Engine::FrameLoop> frames = std::make_shared<Quorvel::Engine::FrameLoop>();
    std::shared_ptr<Quor::QuorTime::TimeControl::TimeManager> time =
        std::make_shared<Quor::QuorTime::TimeControl::TimeManager>();
    std::shared_ptr<Quor::QuorTime::Update::UpdateManager> loop =
        std::make_shared<Quor::QuorTime::Update::UpdateManager>(time, frames);
    std::shared_ptr<RecordingTrigger> trigger = std::make_shared<RecordingTrigger>();
    TutorialBehaviour behaviour{loop, trigger};
};

TEST_F(BehaviourFixture, TheTimedSequencesFollowGameTimeOnly) {
    behaviour.Init();
    time->SetTimeScale(0.0f);
    // Ten seconds of frames at scale 0 add 0 seconds of game time.
    frames->StepFrames(10, 1.0f);
    EXPECT_TRUE(trigger->triggered.empty()) << "a paused match counts no time";

    time->SetTimeScale(1.0f);
    // Brings the count to exactly 1 second, which isn't enough as the limit must be passed; the
    // 0.01 that follows does it.
    frames->Step(1.0f);
    EXPECT_TRUE(trigger->triggered.empty()) << "more than one second is needed";
    frames->Step(0.01f);
    EXPECT_THAT(trigger->triggered, ElementsAre(TutorialStepId::Welcome));

    // Each one-second frame now counts as 300 seconds of game time. The second frame also shows
    // that neither sequence is triggered again.
    time->SetTimeScale(300.0f);
    frames->Step(1.0f);
    frames->Step(1.0f);
    EXPECT_THAT(trigger->triggered, ElementsAre(TutorialStepId::Welcome, TutorialStepId::Alliances));
}

TEST_F(BehaviourFixture, OneLongFrameTriggersWelcomeBeforeAlliances) {
    behaviour.Init();
    time->SetTimeScale(1000.0f);
    // 0.3 seconds at scale 1000 is 300 seconds of game time in a single update. Both limits are
    // passed at once, so the order comes from the behaviour and not from the frames.
    frames->Step(0.3f);
    EXPECT_THAT(trigger->triggered, ElementsAre(TutorialStepId::Welcome, TutorialStepId::Alliances));
    behaviour.Dispose();
    // After Dispose another 300 seconds of game time must leave the list as it was.
    frames->Step(0.3f);
    EXPECT_EQ(trigger->triggered.size(), 2u);
}

}  // namespace
