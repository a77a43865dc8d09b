#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "CapturingLog.h"
#include "GlobeInput/AttackGlobeInput.h"
#include "GlobeInput/CancelInputCommand.h"
#include "GlobeInput/GlobeCameraInputs.h"
#include "GlobeInput/InputInstaller.h"
#include "GlobeInput/TapGlobeInput.h"
#include "TemporaryFolder.h"
#include "TestAssets.h"
#include "di/Container.h"
#include "time/TimeControl/TimeManager.h"
#include "time/Update/UpdateManager.h"

namespace {

using namespace Quorvel;
using namespace Quorvel::GlobeInput;
using namespace Quorvel::GlobeInput::Gestures;

const std::filesystem::path Assets = Testing::AssetsFolder();

TEST(InputInstaller, BindsTheInputsOverOneDispatcherWithTheGlobesRelations) {
    auto frames = std::make_shared<Engine::FrameLoop>();
    auto root = Quor::DI::Container::CreateRoot("Game");
    root->Bind<Engine::Input>().FromInstance(std::make_shared<Engine::Input>(*frames));
    root->Bind<Quor::QuorTime::Update::UpdateManager>().As<Quor::QuorTime::Update::ILoopManager>().AsSingle(
        [frames](Quor::DI::Container&) {
            return std::make_shared<Quor::QuorTime::Update::UpdateManager>(
                std::make_shared<Quor::QuorTime::TimeControl::TimeManager>(), frames);
        });
    root->Install(
        InputInstaller(InputInstaller::ReadSettings(Assets / "Input" / "ContextualInputSettings.json")));
    root->Start();

    auto tap = root->Resolve<TapGestureRecognizer>();
    auto attack = root->Resolve<AttackConfirmGestureRecognizer>();
    auto pan = root->Resolve<PanGestureRecognizer>();
    auto scale = root->Resolve<ScaleGestureRecognizer>();
    EXPECT_TRUE(tap->Requires(*pan));
    EXPECT_TRUE(attack->Requires(*pan));
    EXPECT_FALSE(tap->Requires(*attack));
    EXPECT_TRUE(tap->CanRunWith(*attack));
    EXPECT_TRUE(pan->CanRunWith(*scale));
    EXPECT_FALSE(attack->CanRunWith(*scale));
    EXPECT_FALSE(tap->CanRunWith(*scale));

    // Each input is one instance under its contracts; the zoom listens from the start, the
    // rotation once the camera resumes it.
    using TapInput = IInput<PositionConstraintData, InputSignal>;
    using HoldInput = IInput<AttackInputData, InputSignal>;
    EXPECT_EQ(root->Resolve<TapInput>().get(), static_cast<TapInput*>(root->Resolve<TapGlobeInput>().get()));
    EXPECT_EQ(root->Resolve<HoldInput>().get(),
              static_cast<HoldInput*>(root->Resolve<AttackGlobeInput>().get()));
    EXPECT_TRUE(root->Resolve<GestureRotationInput>()->IsSuspended());
    EXPECT_FALSE(root->Resolve<GestureZoomInput>()->IsSuspended());
    EXPECT_TRUE(root->Resolve<Engine::UI::EventSystem>()->CurrentInputModule());

    int failures = 0;
    root->Resolve<IInput<UIOptionConstraint, std::string>>()->ExpectInput(UIOptionConstraint::Anything, {},
                                                                          [&] { ++failures; });
    root->Resolve<CancelInputCommand>()->Execute();
    EXPECT_EQ(failures, 1);
}

TEST(InputInstaller, TheShippedSettingsCastCountriesAndTheOceanAndBadValuesFallBack) {
    const auto shipped = InputInstaller::ReadSettings(Assets / "Input" / "ContextualInputSettings.json");
    EXPECT_EQ(shipped->GetMaskForConstraint(ExpectedPositionConstraint::Country), 1 << 8);
    EXPECT_EQ(shipped->GetMaskForConstraint(ExpectedPositionConstraint::Globe), 1 << 9);
    EXPECT_EQ(shipped->GetMaskForConstraint(ExpectedPositionConstraint::AnyPhysicalObject),
              (1 << 8) | (1 << 9) | (1 << 10));
    EXPECT_GT(shipped->SphereCastRadius(), 0.0f);

    Testing::TemporaryFolder folder;
    const auto file = folder.Path() / "settings.json";
    std::ofstream(file) << R"({"sphereCastRadius": -1, "layers": {"country": 40, "globe": 3, "rocket": 10}})";
    Testing::CapturingLog log;
    const auto bad = InputInstaller::ReadSettings(file);
    EXPECT_FLOAT_EQ(bad->SphereCastRadius(), 0.1f);
    EXPECT_EQ(bad->GetMaskForConstraint(ExpectedPositionConstraint::Country), 1 << 8);
    EXPECT_EQ(bad->GetMaskForConstraint(ExpectedPositionConstraint::Globe), 1 << 3);
    EXPECT_EQ(log.Messages(Utilities::Logging::LogSeverity::Error).size(), 2u);
}

}  // namespace
