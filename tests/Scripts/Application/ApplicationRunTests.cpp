/*
 * Starts whole application runs over temporary data folders, steps them until the menu opens or
 * the run fails, and then checks the loaded scenes, the container, the files left behind and the
 * log. Runs use the shipped assets unless a test builds an asset folder of its own. Damaged or
 * leftover files are planted before the run is constructed, because start-up is what reads them.
 * Where a test needs the state after shutdown, an inner scope ends the run first. Two tests on log
 * file names work without a run, and a parameterised test at the end feeds damaged data files to
 * start-up.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <algorithm>
#include <chrono>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include <fmt/format.h>
#include <glm/geometric.hpp>

#include "Application/ApplicationController.h"
#include "Application/ApplicationRun.h"
#include "Application/BootstrapInstaller.h"
#include "Application/LogFiles.h"
#include "CapturingLog.h"
#include "ConsoleCapture.h"
#include "Game/Config/GameSessionConfigModel.h"
#include "PersistentData/PersistentDataSyncer.h"
#include "PersistentData/ProgressionDataManager.h"
#include "TemporaryFolder.h"
#include "TestAssets.h"
#include "UntilMenu.h"
#include "addressable-handles/IAssetHandle.h"
#include "async-loading/ILateInitializable.h"
#include "di/Container.h"
#include "engine/Scene/GameObject.h"
#include "engine/Scene/Scene.h"
#include "engine/Storage/PreferencesStore.h"
#include "logging/Platform/EngineConsole.h"
#include "persistent-data/IO/LocalFileIO.h"
#include "time/Coroutines/CoroutineDispatcher.h"
#include "time/TimeControl/IPausable.h"
#include "time/Update/LateUpdateManager.h"
#include "time/Update/UpdateManager.h"

namespace {

using namespace Quorvel;
using Application::ApplicationRun;
using ::testing::ElementsAre;

const std::filesystem::path Assets = Testing::AssetsFolder();

// Keeps the order of LoadedScenes. The callers compare with ElementsAre, so a scene loaded in a
// different order fails them just as a missing one does.
std::vector<std::string> LoadedSceneNames(ApplicationRun& run) {
    std::vector<std::string> names;
    for (const auto& scene : run.Scenes().LoadedScenes()) {
        names.push_back(scene->Name());
    }
    return names;
}

TEST(ApplicationRun, AFirstStartInAnEmptyFolderReachesTheMenuAndTheEndDisposesEverything) {
    Testing::TemporaryFolder folder;
    // Declared outside the inner scope so that the container can still be asked about its state
    // after the run has been destroyed.
    std::shared_ptr<Quor::DI::Container> root;
    {
        ApplicationRun run(folder.Path(), Assets, 1.0f / 60.0f);
        ASSERT_TRUE(Testing::StepUntilMenu(run)) << run.FailureMessage();
        run.Step();  // the splash scene leaves at the start of a later frame
        EXPECT_THAT(LoadedSceneNames(run), ElementsAre("Bootstrap", "MainMenu", "Environment"));
        EXPECT_EQ(run.GetApplication().TargetFrameRate(), 60);

        root = run.RootContainer();
        ASSERT_NE(root, nullptr);
        EXPECT_FLOAT_EQ(root->Resolve<Game::PersistentData::PersistentDataSyncer>()->ProgressValue(), 1.0f);
        // The folder started out empty, so the record is read with its starting value, not with
        // saved progress.
        EXPECT_EQ(root->Resolve<Game::PersistentData::ProgressionDataManager>()->Read().GamesPlayed, 0);
        EXPECT_TRUE(std::filesystem::exists(folder / "Progression.qv"));
        EXPECT_TRUE(std::filesystem::exists(folder / ".legacyMigrationLock"));

        // The pause switch reaches the routines, the update loop and the late loop, in that order.
        auto pausables = root->ResolveAll<Quor::QuorTime::TimeControl::IPausable>();
        ASSERT_EQ(pausables.size(), 3u);
        // Both sides are compared as IPausable pointers: with several base classes, the address of
        // the base part can differ from that of the whole object.
        EXPECT_EQ(pausables[0].get(),
                  static_cast<Quor::QuorTime::TimeControl::IPausable*>(
                      root->Resolve<Quor::QuorTime::Coroutines::CoroutineDispatcher>().get()));
        EXPECT_EQ(pausables[1].get(), static_cast<Quor::QuorTime::TimeControl::IPausable*>(
                                          root->Resolve<Quor::QuorTime::Update::UpdateManager>().get()));
        EXPECT_EQ(pausables[2].get(), static_cast<Quor::QuorTime::TimeControl::IPausable*>(
                                          root->Resolve<Quor::QuorTime::Update::LateUpdateManager>().get()));
        // The general loop interface must lead to the very same object as the update loop, not to
        // the late loop or to a second instance.
        EXPECT_EQ(root->Resolve<Quor::QuorTime::Update::ILoopManager>().get(),
                  static_cast<Quor::QuorTime::Update::ILoopManager*>(
                      root->Resolve<Quor::QuorTime::Update::UpdateManager>().get()));
        EXPECT_NE(root->Resolve<Quor::AddressableHandles::IAddressableStorage<Engine::GameObject>>(),
                  nullptr);
        auto late = root->ResolveAll<AsyncLoading::ILateInitializable>();
        ASSERT_FALSE(late.empty());
        // Only the first place is fixed here; other late initialisers may follow the controller.
        EXPECT_EQ(late[0].get(), static_cast<AsyncLoading::ILateInitializable*>(
                                     root->Resolve<Application::ApplicationController>().get()));
    }
    // The pointer held by the test keeps the container object alive, so this shows that the end of
    // the run disposes it explicitly and does not rely on the last reference going away.
    EXPECT_TRUE(root->IsDisposed());
    bool logWritten = false;
    // The log's name depends on the minute of the start, so it is looked for by its extension.
    for (const auto& entry : std::filesystem::directory_iterator(folder.Path())) {
        logWritten = logWritten || entry.path().extension() == ".html";
    }
    EXPECT_TRUE(logWritten);
}

TEST(ApplicationRun, TwoQuickMatchStartsLoadOneGameSceneAndKeepTheMenuSceneInactive) {
    Testing::TemporaryFolder folder;
    ApplicationRun run(folder.Path(), Assets, 1.0f / 60.0f);
    ASSERT_TRUE(Testing::StepUntilMenu(run)) << run.FailureMessage();
    auto root = run.RootContainer();
    auto controller = root->Resolve<Application::IApplicationController>();
    Testing::CapturingLog log;

    auto first = std::make_shared<Game::Config::GameSessionConfigModel>(
        0, 0, std::vector<Rockets::WeaponType>{}, std::vector<int>{},
        Game::Config::GameSessionConfigModel::Services{});
    first->SetSelectedSuperpower(1);
    auto second = std::make_shared<Game::Config::GameSessionConfigModel>(
        0, 0, std::vector<Rockets::WeaponType>{}, std::vector<int>{},
        Game::Config::GameSessionConfigModel::Services{});
    second->SetSelectedSuperpower(5);
    // No frame lies between the two calls, so the second start arrives while the first is still
    // waiting for its fade.
    controller->StartGame(first);
    controller->StartGame(second);
    // Sixty frames of 1/60 s make one second, well past the 0.2 s fade, which takes about twelve.
    for (int frame = 0; frame < 60; ++frame) {
        run.Step();
    }

    EXPECT_THAT(LoadedSceneNames(run), ElementsAre("Bootstrap", "MainMenu", "Environment", "GameScene"));
    // Both starts reach the scene switch; the second load is refused with this message, which is
    // why GameScene appears only once in the list above.
    EXPECT_TRUE(log.Contains("Scene GameScene is already loaded"));
    auto menu = run.Scenes().GetSceneByName("MainMenu");
    ASSERT_NE(menu, nullptr);
    // The menu scene stays loaded during the match, so its root objects have to be switched off
    // one by one.
    for (const auto& object : menu->RootObjects()) {
        EXPECT_FALSE(object->ActiveSelf()) << object->Name();
    }
    EXPECT_GE(run.GetApplication().TargetFrameRate(), 60);
    auto session = root->Resolve<Application::ApplicationController>()->Session();
    ASSERT_NE(session->GameSessionDescription(), nullptr);
    // The second start fails to load a scene, yet its description has replaced the first one: 5,
    // not 1.
    EXPECT_EQ(session->GameSessionDescription()->SelectedSuperpower(), 5)
        << "each start stores its own description";
}

// Fixed steps back to back, as `quorvel --headless --unpaced` runs them: the frame at which
// the menu opens over this folder.
std::uint64_t MenuFrameInFixedSteps(const std::filesystem::path& folder) {
    ApplicationRun run(folder, Assets, 1.0f / 60.0f);
    // The frame limit ends the loop if the run never leaves Starting, so a stuck start shows up as
    // a failed expectation and not as a test that hangs.
    while (run.GetState() == ApplicationRun::State::Starting && run.FrameCount() < 1000000) {
        run.Step();
    }
    // An ASSERT would not compile here, as it returns without a value and this function has to
    // return a frame count.
    EXPECT_EQ(run.GetState(), ApplicationRun::State::MenuOpen) << run.FailureMessage();
    return run.FrameCount();
}

TEST(ApplicationRun, InFixedStepsTheMenuOpensAtTheSameFrameHoweverLongTheFilesTakeToLoad) {
    // The same kind of record twice: a few bytes, and one of as many values as its reader
    // takes, which the workers take long to read and parse while frames could race on.
    Testing::TemporaryFolder quick;
    Testing::TemporaryFolder slow;
    std::ofstream(quick / "TutorialProgress.qv") << R"({"PassedSteps":[ "Welcome" ]})";
    {
        // The scope closes the stream, and so flushes it, before a run reads the file.
        std::ofstream out(slow / "TutorialProgress.qv");
        out << R"({"PassedSteps":[ "Welcome")";
        // Counts from 1 because the opening line already holds one step: 1 + 89999 makes 90000
        // values.
        for (int i = 1; i < 90000; ++i) {
            out << R"(, "Welcome")";
        }
        out << " ]}";
    }

    // The small file sets the reference frame. Both later runs must match it exactly, so a load
    // that finishes late has to hold the frames back and not shift the menu to a later one.
    const auto quickFrame = MenuFrameInFixedSteps(quick.Path());
    EXPECT_EQ(MenuFrameInFixedSteps(slow.Path()), quickFrame);
    EXPECT_EQ(MenuFrameInFixedSteps(quick.Path()), quickFrame) << "a second start over the same files";
}

TEST(ApplicationRun, AMenuThatCannotBeOpenedFailsTheRunWithItsReason) {
    Testing::TemporaryFolder folder;
    ApplicationRun run(folder.Path(), Assets, 1.0f / 60.0f);
    // Taken before the application asks for it, the menu scene cannot be loaded a second time.
    run.Scenes().LoadSceneAsync("MainMenu");
    Testing::CapturingLog log;
    EXPECT_FALSE(Testing::StepUntilMenu(run));
    // A false result alone does not tell a failed run from one that is still starting; the state
    // does.
    ASSERT_EQ(run.GetState(), ApplicationRun::State::Failed);
    // The prefix is the run's own wording; the reason after it comes from the scene loading, so
    // only the scene's name is looked for there.
    EXPECT_THAT(run.FailureMessage(), ::testing::StartsWith("the main menu could not be opened: "));
    EXPECT_THAT(run.FailureMessage(), ::testing::HasSubstr("MainMenu"));
    EXPECT_TRUE(log.Contains("Failed to open the main menu"));
}

TEST(ApplicationRun, WithoutShippedContentTheServicesStillComeUp) {
    Testing::TemporaryFolder folder;
    Testing::TemporaryFolder emptyAssets;
    ApplicationRun run(folder.Path(), emptyAssets.Path(), 1.0f / 60.0f);
    // No data documents and no authored superpowers: the services still come up.
    EXPECT_TRUE(Testing::StepUntilMenu(run)) << run.FailureMessage();
}

TEST(ApplicationRun, TheMenuCameraStandsAtTheAuthoredMenuDistance) {
    // The shipped content with a camera asset of its own.
    Testing::TemporaryFolder assets;
    // Links each shipped entry except Camera, whose place is taken by a real directory. Writing
    // the settings through a link would change the shipped content itself.
    for (const auto& entry : std::filesystem::directory_iterator(Assets)) {
        if (entry.path().filename() != "Camera") {
            std::filesystem::create_directory_symlink(entry.path(),
                                                      assets / entry.path().filename().string());
        }
    }
    std::filesystem::create_directory(assets / "Camera");
    // Gives one value and leaves out the others on purpose: the messages about missing values are
    // what the count at the end relies on.
    std::ofstream(assets / "Camera" / "CameraSettings.json") << R"({"menuCameraDistance": 12.5})";

    Testing::TemporaryFolder folder;
    Testing::CapturingLog log;
    ApplicationRun run(folder.Path(), assets.Path(), 1.0f / 60.0f);
    ASSERT_TRUE(Testing::StepUntilMenu(run)) << run.FailureMessage();
    auto menu = run.Scenes().GetSceneByName("MainMenu");
    ASSERT_NE(menu, nullptr);
    const auto* rig = menu->Find("CameraRig");
    ASSERT_NE(rig, nullptr);
    ASSERT_FALSE(rig->Children().empty());
    // Only the length of the position is compared, so the direction in which the camera stands is
    // left open.
    EXPECT_NEAR(glm::length(rig->Children()[0]->GetTransform().Position()), 12.5f, 1e-4f);
    // Read once, by the scene that builds the camera; its missing values are named.
    const auto messages = log.Messages();
    // The message appears once for each reading of the file, so a count of exactly one shows that
    // it was not read a second time.
    EXPECT_EQ(std::count_if(messages.begin(), messages.end(),
                            [](const std::string& m) {
                                return m.find("CameraSettings.json: desktop is missing") != std::string::npos;
                            }),
              1);
}

// Binary mode hands back the bytes as they are, which the byte-for-byte comparisons below depend
// on. A file that cannot be opened gives an empty string.
std::string ReadText(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// The log files in the folder (links at log names are not log files).
std::vector<std::filesystem::path> LogFiles(const std::filesystem::path& folder) {
    std::vector<std::filesystem::path> logs;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        // is_regular_file follows links, so a link to an ordinary file would pass it; the
        // is_symlink check is what leaves such links out.
        if (entry.path().extension() == ".html" && entry.is_regular_file() && !entry.is_symlink()) {
            logs.push_back(entry.path());
        }
    }
    return logs;
}

TEST(ApplicationRun, ErrorsLoggedBeforeTheLoggerExistsReachTheLogFileAndTheConsole) {
    Testing::TemporaryFolder folder;
    Testing::TemporaryFolder assets;
    std::filesystem::create_directories(assets / "Scenes");
    // One error is planted in the assets and one in the data folder; each must turn up in both
    // outputs, although it may arise before there is a logger to take it.
    std::ofstream(assets / "Scenes/Bootstrap.json") << R"({"superpowers": [{"name": "", "id": 1}]})";
    std::ofstream(folder / "preferences.json") << "not preferences";
    Quorvel::Testing::ConsoleCapture console;
    {
        // The run ends with this scope, so the log file is complete when it is read below.
        ApplicationRun run(folder.Path(), assets.Path(), 1.0f / 60.0f);
        EXPECT_TRUE(Testing::StepUntilMenu(run)) << run.FailureMessage();
    }
    const auto logs = LogFiles(folder.Path());
    ASSERT_EQ(logs.size(), 1u);
    const std::string html = ReadText(logs.front());
    for (const std::string expected :
         {"Superpower catalogue entry 0 left out", "Failed to read preferences from"}) {
        EXPECT_NE(html.find(expected), std::string::npos) << expected << " is not in the log file";
        EXPECT_NE(console.Text().find("[Error] " + expected), std::string::npos)
            << expected << " is not on the console";
    }
}

TEST(ApplicationRun, AnErrorIsInTheLogFileWhileTheRunGoesOnSoACrashKeepsIt) {
    Testing::TemporaryFolder folder;
    std::ofstream(folder / "preferences.json") << "not preferences";
    ApplicationRun run(folder.Path(), Assets, 1.0f / 60.0f);
    ASSERT_TRUE(Testing::StepUntilMenu(run)) << run.FailureMessage();
    // The run is still alive at this point, so the error must already have been written out; an
    // entry held in a buffer until shutdown would not be found.
    const auto logs = LogFiles(folder.Path());
    ASSERT_EQ(logs.size(), 1u);
    EXPECT_NE(ReadText(logs.front()).find("Failed to read preferences from"), std::string::npos);
}

TEST(ApplicationRun, EachRunWritesItsOwnPrivateValidLogFileAndNeverWritesThroughALink) {
    Testing::TemporaryFolder root;
    // The byte E9 opens a three-byte UTF-8 sequence and "t" does not continue it, so the folder's
    // name is valid on disk but is not valid UTF-8.
    const auto folder = root / "d\xE9ta";
    std::filesystem::create_directories(folder);
    const auto victim = root / "victim";
    std::ofstream(victim) << "keep";
    // Links at the names of this minute and the next, whichever the runs start in.
    const auto now = std::chrono::system_clock::now();
    for (auto time : {now, now + std::chrono::minutes(1)}) {
        std::filesystem::create_symlink(victim,
                                        folder / Application::BootstrapInstaller::LogFileName({}, time));
    }
    for (int start = 0; start < 2; ++start) {
        // Written again before each start, because a start moves the damaged file aside and the
        // second run would otherwise have no error to log.
        std::ofstream(folder / "preferences.json") << "not preferences";
        ApplicationRun run(folder, Assets, 1.0f / 60.0f);
        ASSERT_TRUE(Testing::StepUntilMenu(run)) << run.FailureMessage();
    }
    // Had a run opened one of the links for writing, the text behind it would have changed.
    EXPECT_EQ(ReadText(victim), "keep");
    const auto logs = LogFiles(folder);
    // The two starts usually fall in the same minute, so the second run has to find a name that
    // neither a link nor the first log has taken.
    ASSERT_EQ(logs.size(), 2u);
    for (const auto& log : logs) {
        struct stat info {};
        ASSERT_EQ(::stat(log.c_str(), &info), 0);
        // The mask drops the file type bits; what remains must be read and write for the owner and
        // nothing for anyone else.
        EXPECT_EQ(info.st_mode & 0777, 0600u) << log;
        const std::string html = ReadText(log);
        // EF BF BD is the UTF-8 form of the replacement character U+FFFD. It stands in the log
        // where the folder's name had the stray byte, so the file remains valid UTF-8.
        EXPECT_NE(html.find("d\xEF\xBF\xBDta/preferences.json"), std::string::npos) << log;
        // Searches the whole file, so the raw byte must not slip in through any other message
        // either.
        EXPECT_EQ(html.find('\xE9'), std::string::npos) << log;
    }
}

TEST(ApplicationRun, AStartKeepsTheNewestTenLogFilesAndLeavesOtherFilesAlone) {
    Testing::TemporaryFolder folder;
    // Ages are set through the modification time and lie a day back, so the run's own log is the
    // newest whatever the planted names say.
    const auto oldest = std::filesystem::file_time_type::clock::now() - std::chrono::hours(24);
    std::vector<std::string> planted;
    for (int i = 1; i <= 12; ++i) {
        // Odd minutes get a plain name and even ones a number: 1 gives "..._00_01.html" and 2
        // gives "..._00_02 (2).html". Both forms have to count as logs.
        planted.push_back(
            fmt::format("Quorvel - LinuxPlayer - 2020-01-01_00_{:02}{}.html", i, i % 2 ? "" : " (2)"));
        std::ofstream(folder / planted.back()) << "old";
        std::filesystem::last_write_time(folder / planted.back(), oldest + std::chrono::minutes(i));
    }
    // Runs killed before they logged anything: empty, newer than all, and no reason to drop a log.
    for (int i = 1; i <= 3; ++i) {
        const auto empty = folder / fmt::format("Quorvel - LinuxPlayer - 2020-01-01_01_{:02}.html", i);
        std::ofstream{empty};
        std::filesystem::last_write_time(empty, oldest + std::chrono::hours(1) + std::chrono::minutes(i));
        EXPECT_EQ(std::filesystem::file_size(empty), 0u);
    }
    // Each name misses the pattern in one way: no product and platform, no time, another product,
    // or a further extension. They also get the oldest time, so they would be the first to go if
    // they were counted.
    const std::vector<std::string> others = {"notes.html", "Quorvel - LinuxPlayer - notes.html",
                                             "Other - LinuxPlayer - 2020-01-01_00_00.html",
                                             "Quorvel - LinuxPlayer - 2020-01-01_00_00.html.txt"};
    for (const auto& name : others) {
        std::ofstream(folder / name) << "other";
        std::filesystem::last_write_time(folder / name, oldest);
    }
    {
        ApplicationRun run(folder.Path(), Assets, 1.0f / 60.0f);
        ASSERT_TRUE(Testing::StepUntilMenu(run)) << run.FailureMessage();
    }
    for (std::size_t i = 0; i < planted.size(); ++i) {
        // Twelve planted logs and the run's own make thirteen. Keeping ten drops the three oldest,
        // at indices 0 to 2; had the empty files counted, more would be gone.
        EXPECT_EQ(std::filesystem::exists(folder / planted[i]), i >= 3) << planted[i];
    }
    for (const auto& name : others) {
        EXPECT_TRUE(std::filesystem::exists(folder / name)) << name;
    }
    // The ten are nine planted logs and the run's own. The three are the lookalikes that end in
    // .html, as the one ending in .txt is not collected. The sum also shows that the empty files
    // were removed.
    EXPECT_EQ(LogFiles(folder.Path()).size(), 10u + 3u) << "ten of ours and three that only look alike";
}

TEST(LogFiles, ARunsLogIsNumberedPastEveryLogOfItsMinuteSoTheNewestNeverLooksOldest) {
    // Each row pairs the files already in the folder with the name that Reserve has to pick for
    // the minute 00_00.
    const struct {
        std::vector<std::string> present;
        std::string reserved;
    } cases[] = {
        {{}, "Q - 2020-01-01_00_00.html"},
        {{"Q - 2020-01-01_00_00.html"}, "Q - 2020-01-01_00_00 (2).html"},
        // The first of the minute was removed as the oldest: its name is not taken again.
        {{"Q - 2020-01-01_00_00 (2).html"}, "Q - 2020-01-01_00_00 (3).html"},
        {{"Q - 2020-01-01_00_00.html", "Q - 2020-01-01_00_00 (7).html", "Q - 2020-01-01_00_01 (9).html"},
         "Q - 2020-01-01_00_00 (8).html"},
    };
    for (const auto& c : cases) {
        Testing::TemporaryFolder folder;
        for (const auto& name : c.present) {
            std::ofstream(folder / name) << "log";
        }
        // The number is one above the highest of the same minute, and gaps are not filled. In the
        // last row the plain name and (7) lead to (8), while (9) belongs to the next minute and
        // has no effect.
        EXPECT_EQ(Application::LogFiles::Reserve(folder.Path(), "Q - 2020-01-01_00_00").filename().string(),
                  c.reserved);
    }
}

TEST(BootstrapInstaller, TheLogFileIsNamedAfterTheProductPlatformAndStartMinute) {
    std::tm local{};
    // tm counts years from 1900 and months from 0, so 2026 - 1900 and 2 stand for March 2026.
    local.tm_year = 2026 - 1900;
    local.tm_mon = 2;
    local.tm_mday = 4;
    local.tm_hour = 9;
    local.tm_min = 7;
    local.tm_sec = 5;
    // A negative value makes mktime work out daylight saving itself, so the local hour stays 9 in
    // whichever time zone the test runs.
    local.tm_isdst = -1;
    auto time = std::chrono::system_clock::from_time_t(std::mktime(&local));
    Engine::ApplicationInfo info;
    EXPECT_EQ(Application::BootstrapInstaller::LogFileName(info, time),
              "Quorvel - LinuxPlayer - 2026-03-04_09_07.html");
    // 5 + 40 seconds is still within 09:07, so both times must give the same name.
    EXPECT_EQ(Application::BootstrapInstaller::LogFileName(info, time + std::chrono::seconds(40)),
              Application::BootstrapInstaller::LogFileName(info, time));
}

// Garbage in one of the files read at start-up: the run still reaches the menu, says
// which file it could not read, keeps the original aside byte for byte, and the next
// start over the same folder is clean.
struct GarbageCase {
    std::string file;
    std::string kind;
    std::string content;
    // When set, a named pipe is created at the path and content is not used.
    bool fifo = false;
};

// GoogleTest finds this function through the argument's type and prints a case with it. Without it
// the failure output would show the case in a generic form; some contents are 200000 bytes or
// longer.
void PrintTo(const GarbageCase& c, std::ostream* out) {
    *out << c.file << " / " << c.kind;
}

// A well-formed document of each file, so a kind can damage it.
std::string ValidDocument(const std::string& file) {
    if (file == "Progression.qv") {
        return "{\"GamesPlayed\":\"3\", \"SuperpowerPlayStats\":[ {\"SuperpowerName\":\"usa\", "
               "\"PlayCount\":\"3\"} ], "
               "\"Faction\":\"NONE\"}";
    }
    if (file == "GameSave.qv") {
        return "{\"Base64GameData\":\"QUJDRA==\"}";
    }
    if (file == "TutorialProgress.qv") {
        return "{\"PassedSteps\":[ \"Welcome\", \"Dravel1\" ]}";
    }
    // Reached for preferences.json, the only other name that GarbageCases passes in.
    return "{\n  \"ZOOM\": 1\n}\n";
}

std::vector<GarbageCase> GarbageCases() {
    std::vector<GarbageCase> cases;
    for (std::string file : {"Progression.qv", "GameSave.qv", "TutorialProgress.qv", "preferences.json"}) {
        const std::string valid = ValidDocument(file);
        // Cuts from the last closing brace onwards, so every valid document has to contain one;
        // for the preferences the newline after it goes too.
        std::string truncated = valid.substr(0, valid.find_last_of('}'));
        std::string mismatched = valid;
        mismatched[mismatched.find_last_of('}')] = ']';
        cases.push_back({file, "empty", ""});
        cases.push_back({file, "top-level array", "[1, 2, 3]"});
        cases.push_back({file, "bare text", "\"text\""});
        // The length is given because the data is not plain text: 13 takes in the twelve bytes
        // written here and the literal's closing NUL.
        cases.push_back({file, "binary", std::string("\x01\x02\xff garbage\x7f", 13)});
        cases.push_back({file, "NUL bytes", std::string(64, '\0')});
        cases.push_back({file, "NUL bytes after the document", valid + std::string(16, '\0')});
        // Without the length of 2 the string would end at the NUL and hold only the brace.
        // substr(1) then drops the document's own opening brace, so there is just one.
        cases.push_back({file, "NUL byte inside the document", std::string("{\0", 2) + valid.substr(1)});
        cases.push_back({file, "cut before its last bracket", truncated});
        // Keeps two characters after the first colon. For GameSave.qv that leaves
        // {"Base64GameData":"Q, which breaks off inside a string.
        cases.push_back({file, "cut short", valid.substr(0, valid.find(':') + 3)});
        cases.push_back({file, "mismatched bracket", mismatched});
        cases.push_back({file, "text after the document", valid + " trailing"});
        cases.push_back({file, "two documents", valid + valid});
        // Nothing but opening brackets, 200000 deep: a parser that calls itself for each level
        // could run out of stack on it.
        cases.push_back({file, "deep nesting", std::string(200000, '[')});
        // Opening a pipe for reading normally blocks until something writes to it, so a start that
        // treats it like a file would hang.
        cases.push_back({file, "FIFO", "", true});
        // A well-formed document padded past the size its reader takes.
        const std::uintmax_t cap = file == "preferences.json"
                                       ? Engine::PreferencesStore::MaxFileSize
                                       : PersistentData::IO::LocalFileIO::MaxContainerFileSize;
        // The padding brings the total to cap + 1 bytes, one more than the reader takes. Trailing
        // spaces are allowed in JSON, so size is the only thing wrong with the file.
        cases.push_back({file, "larger than its cap", valid + std::string(cap + 1 - valid.size(), ' ')});
    }
    // From here on the JSON is well formed but a member has the wrong kind of value. These cases
    // name members of one particular file, so they stay out of the loop.
    cases.push_back({"Progression.qv", "array for a number", "{\"GamesPlayed\":[ \"3\" ]}"});
    cases.push_back({"Progression.qv", "text for a list", "{\"SuperpowerPlayStats\":\"usa\"}"});
    cases.push_back({"Progression.qv", "text for a list entry", "{\"SuperpowerPlayStats\":[ \"usa\" ]}"});
    cases.push_back({"Progression.qv", "object with members for a text", "{\"Faction\":{\"a\":\"b\"}}"});
    cases.push_back({"GameSave.qv", "array for the saved match", "{\"Base64GameData\":[ \"QUJDRA==\" ]}"});
    cases.push_back({"TutorialProgress.qv", "text for the step list", "{\"PassedSteps\":\"Welcome\"}"});
    cases.push_back({"TutorialProgress.qv", "object for a step", "{\"PassedSteps\":[ {} ]}"});
    return cases;
}

// Errors may name a file in two ways: Progression.qv matches as "from Progression container" or by
// its full name. For preferences.json the search for ".qv" finds nothing, so substr keeps the
// whole name. Messages below error severity do not count.
bool MentionsFile(const Testing::CapturingLog& log, const std::string& file) {
    const std::string container = file.substr(0, file.find(".qv"));
    for (const auto& message : log.Messages(Utilities::Logging::LogSeverity::Error)) {
        if (message.find("from " + container + " container") != std::string::npos ||
            message.find(file) != std::string::npos) {
            return true;
        }
    }
    return false;
}

class GarbageAtStartup : public testing::TestWithParam<GarbageCase> {};

TEST_P(GarbageAtStartup, IsReportedKeptAsideAndTheNextStartIsClean) {
    const GarbageCase& c = GetParam();
    Testing::TemporaryFolder folder;
    const auto file = folder / c.file;
    const auto aside = folder / (c.file + ".corrupt");
    if (c.fifo) {
        ASSERT_EQ(::mkfifo(file.c_str(), 0600), 0);
    } else {
        std::ofstream(file, std::ios::binary) << c.content;
    }
    {
        // Declared before the run so that it catches messages from the constructor on and is
        // destroyed after the run has ended.
        Testing::CapturingLog log;
        ApplicationRun run(folder.Path(), Assets, 1.0f / 60.0f);
        ASSERT_TRUE(Testing::StepUntilMenu(run)) << run.FailureMessage();
        EXPECT_TRUE(MentionsFile(log, c.file)) << testing::PrintToString(log.Messages());
    }
    if (c.fifo) {
        // Not ours to move or read: it is refused where it is.
        EXPECT_FALSE(std::filesystem::exists(aside));
        return;
    }
    ASSERT_TRUE(std::filesystem::exists(aside));
    // Compares with the planted bytes, so the file must have been put aside unchanged, NUL bytes
    // and padding included.
    EXPECT_EQ(ReadText(aside), c.content);

    Testing::CapturingLog log;
    ApplicationRun run(folder.Path(), Assets, 1.0f / 60.0f);
    ASSERT_TRUE(Testing::StepUntilMenu(run)) << run.FailureMessage();
    // The second start runs over whatever the first left behind. An error here would mean that the
    // damage was still in place or that the first run wrote a file it cannot read back.
    EXPECT_FALSE(MentionsFile(log, c.file)) << testing::PrintToString(log.Messages());
    EXPECT_EQ(ReadText(aside), c.content);
}

// GoogleTest takes only letters, digits and underscores in these names and wants each to be
// unique: "GameSave.qv" with "cut short" becomes GameSave_qv_cut_short. Two kinds that differ only
// in punctuation would therefore clash.
std::string CaseName(const testing::TestParamInfo<GarbageCase>& info) {
    std::string name = info.param.file + "_" + info.param.kind;
    std::replace_if(
        name.begin(), name.end(), [](char ch) { return !std::isalnum(static_cast<unsigned char>(ch)); }, '_');
    return name;
}

// Fifteen kinds for each of four files and seven cases for single files make 67 tests, and all but
// the four with a pipe start the application twice.
INSTANTIATE_TEST_SUITE_P(FilesAndKinds, GarbageAtStartup, testing::ValuesIn(GarbageCases()), CaseName);

}  // namespace
