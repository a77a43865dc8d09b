/*
 * Covers the platform helpers: components that act depending on build flags and platform, capped
 * achievement progress, the lookup of platform achievement ids and the desktop check. The decision
 * rule is tested first through a probe that merely counts, then through a component that removes
 * its object while a scene loads. Platform names are passed in as text, so other platforms can be
 * tried on whichever machine runs the tests.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "CapturingLog.h"
#include "ConsoleCapture.h"
#include "PlatformUtils/AchievementProgress.h"
#include "PlatformUtils/DesktopPlatforms.h"
#include "PlatformUtils/DestroyPlatformDependent.h"
#include "PlatformUtils/PlatformAchievementsMapping.h"
#include "PlatformUtils/Preprocessor.h"
#include "engine/Frame/FrameLoop.h"
#include "engine/Scene/GameObject.h"
#include "engine/Scene/SceneManager.h"
#include "engine/Scene/SceneRegistry.h"
#include "logging/Platform/EngineConsole.h"

namespace {

using namespace Quorvel::PlatformUtils;
using Quorvel::Utilities::Logging::Platform::EngineConsole;
using S = PreprocessorSymbols;

// Records whether its test passed instead of acting.
class Probe final : public PlatformDependent {
public:
    using PlatformDependent::PlatformDependent;
    // A count rather than a flag, so acting twice in one Apply would also be noticed.
    int overrides = 0;

protected:
    void Override() override { ++overrides; }
};

// One row of the decision table: mode, symbols and listedPlatform configure the component, flags
// describes the build, and overrides is the expected result.
struct Case {
    Validate mode;
    S symbols;
    bool listedPlatform;
    S flags;
    bool overrides;
};

TEST(PlatformDependent, DecidesFromTheVariantFlagsAndThePlatform) {
    // Any acts when the platform is listed or the symbols fit the flags; Free|Premium fits Premium
    // through one shared flag, and None fits as well. None as a mode acts only if neither matches.
    // All needs a listed platform and every symbol present, so Premium|Dev fails against Premium
    // alone even when the platform is listed.
    const std::vector<Case> cases{
        {Validate::Any, S::Free, false, S::Premium, false},
        {Validate::Any, S::None, false, S::Premium, true},
        {Validate::Any, S::Free | S::Premium, false, S::Premium, true},
        {Validate::Any, S::Free, true, S::Premium, true},
        {Validate::None, S::Dev, false, S::Premium, true},
        {Validate::None, S::Dev, false, S::Dev, false},
        {Validate::None, S::Dev, true, S::Premium, false},
        {Validate::All, S::Premium, false, S::Premium, false},
        {Validate::All, S::Premium, true, S::Premium, true},
        {Validate::All, S::None, true, S::Premium, true},
        {Validate::All, S::Premium | S::Dev, true, S::Premium, false},
    };
    for (const auto& c : cases) {
        // The running platform is always LinuxPlayer; listedPlatform only decides whether the
        // second entry names it.
        Probe probe(c.mode, c.symbols, {"Android", c.listedPlatform ? "LinuxPlayer" : "IPhonePlayer"},
                    "LinuxPlayer");
        probe.Apply(c.flags);
        EXPECT_EQ(probe.overrides, c.overrides ? 1 : 0)
            << "mode " << static_cast<int>(c.mode) << " symbols " << static_cast<int>(c.symbols) << " flags "
            << static_cast<int>(c.flags) << " listed " << c.listedPlatform;
    }
}

TEST(PlatformDependent, AnUnknownModeIsLoggedAndDoesNothing) {
    Quorvel::Testing::CapturingLog log;
    // The value 7 matches none of the modes, and the component must then leave its object alone.
    Probe probe(static_cast<Validate>(7), S::None, {}, "LinuxPlayer");
    probe.Apply(S::Premium);
    EXPECT_EQ(probe.overrides, 0);
    EXPECT_TRUE(log.Contains("Unknown validation mode: 7!"));
}

TEST(PlatformDependent, ThisBuildIsThePremiumVariant) {
    // Depends on how the tests are built: compiled with other variant symbols, this expectation
    // fails.
    EXPECT_EQ(Preprocessor::CurrentFlags(), S::Premium);
}

TEST(PlatformDependent, ADestroyingComponentRemovesItsObjectWhenTheSceneLoads) {
    Quorvel::Testing::ConsoleCapture console;
    auto frames = std::make_shared<Quorvel::Engine::FrameLoop>();
    auto registry = std::make_shared<Quorvel::Engine::SceneRegistry>();
    registry->Register("Menu", [](Quorvel::Engine::Scene& scene, const nlohmann::json&) {
        // Any with Free does not match a Premium build, so this object stays. The second one asks
        // for Premium, matches and is destroyed.
        scene.CreateObject("premium only")
            ->AddComponent<DestroyPlatformDependent>(Validate::Any, S::Free, std::vector<std::string>{},
                                                     "LinuxPlayer");
        scene.CreateObject("not for premium")
            ->AddComponent<DestroyPlatformDependent>(Validate::Any, S::Premium, std::vector<std::string>{},
                                                     "LinuxPlayer");
    });
    {
        // The inner scope destroys the scene and its manager while the console capture is still in
        // place.
        Quorvel::Engine::SceneManager scenes(frames, registry);
        auto scene = scenes.LoadFirstScene("Menu");
        std::vector<std::string> names;
        for (const auto& root : scene->RootObjects()) {
            names.push_back(root->Name());
        }
        EXPECT_THAT(names, ::testing::ElementsAre("premium only"));
    }
}

TEST(AchievementProgress, NeverExceedsWhatIsRequired) {
    // Progress of 7 out of 5 is cut to 5. With nothing required, 2 is cut to 0 and the progress no
    // longer counts as applicable.
    Quorvel::Achievements::Platform::AchievementProgress over(7, 5);
    EXPECT_EQ(over.CurrentProgress, 5);
    EXPECT_EQ(over.RequiredProgress, 5);
    EXPECT_TRUE(over.IsApplicable());
    Quorvel::Achievements::Platform::AchievementProgress none(2, 0);
    EXPECT_EQ(none.CurrentProgress, 0);
    EXPECT_FALSE(none.IsApplicable());
    EXPECT_FALSE(Quorvel::Achievements::Platform::AchievementProgress::NonApplicable().IsApplicable());
}

TEST(PlatformAchievementsMapping, TheFirstEntryWinsAndAnUnknownIdIsReportedEachCall) {
    // Two entries share the id WIN_USA, and the lookup must return the earlier one, ach_1.
    Quorvel::QuorGame::Scripts::Achievements::Platform::PlatformAchievementsMapping mapping(
        "StoreMapping", {{"WIN_USA", "ach_1"}, {"WIN_USA", "ach_2"}, {"win_usa", "ach_3"}});
    std::vector<std::string> errors;
    auto id = EngineConsole::AddLogCallback(
        [&](const std::string& text, const std::string&, auto) { errors.push_back(text); });
    Quorvel::Testing::ConsoleCapture console;
    EXPECT_EQ(mapping.GetPlatformId("WIN_USA"), "ach_1");
    EXPECT_EQ(mapping.GetPlatformId("WIN_CHINA"), "");
    // The repeated lookup must log again, which is why the same message is expected twice.
    EXPECT_EQ(mapping.GetPlatformId("WIN_CHINA"), "");
    // The callback refers to the local errors vector, so it has to be removed before the test
    // returns.
    EngineConsole::RemoveLogCallback(id);
    EXPECT_THAT(errors,
                ::testing::ElementsAre("Platform achievement for id WIN_CHINA wasn't found in StoreMapping",
                                       "Platform achievement for id WIN_CHINA wasn't found in StoreMapping"));
}

}  // namespace

namespace {

TEST(DesktopPlatforms, EveryDesktopGetsTheDesktopSetAndOnlyPhonesAndTabletsTheMobileOne) {
    // Editors count as desktops just like the players do; the two phone and tablet names do not.
    const std::vector<std::pair<std::string, bool>> cases{
        {"LinuxPlayer", true},   {"WindowsPlayer", true}, {"OSXPlayer", true},     {"LinuxEditor", true},
        {"WindowsEditor", true}, {"Android", false},      {"IPhonePlayer", false},
    };
    for (const auto& [platform, desktop] : cases) {
        EXPECT_EQ(Quorvel::PlatformUtils::IsDesktopPlatform(platform), desktop) << platform;
    }
}

}  // namespace
