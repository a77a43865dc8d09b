// The game's sound through a real device: SDL's disk audio driver writes what the mixer plays to
// a file, which the test reads back around a rocket launch.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <thread>
#include <vector>

#include "Application/ApplicationRun.h"
#include "Audio/IVolumeController.h"
#include "Game/Match/IGameSession.h"
#include "Game/Scene/GameDataSetup.h"
#include "Game/Scene/GameSceneScope.h"
#include "Game/WindowControllers/HeadlessMatch.h"
#include "Game/WindowControllers/MenuSceneScope.h"
#include "Rockets/IRocketsRepository.h"
#include "Rockets/Offenders/IOffensiveRocketsController.h"
#include "TemporaryFolder.h"
#include "TestAssets.h"
#include "UiSystem/IAnnouncer.h"
#include "UiSystem/ImminentImpactAnnouncementData.h"
#include "UntilMenu.h"
#include "di/Container.h"
#include "engine-desktop/SdlMixerBackend.h"
#include "engine/Scene/GameObject.h"
#include "engine/Scene/Scene.h"
#include "engine/UI/Button.h"

namespace {

using namespace Quorvel;

constexpr int RATE = 44100;
// One second is therefore 176400 bytes in the file.
constexpr int BYTES_PER_FRAME = 4;  // 16-bit stereo

// The loudest sample between two times (seconds into the file).
int Peak(const std::filesystem::path& file, double from, double to) {
    std::ifstream in(file, std::ios::binary);
    std::vector<char> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    // Cutting to whole frames before multiplying keeps the offset on a frame boundary: 0.5 s gives
    // 22050 frames, byte 88200. A negative start is raised to 0.
    const auto first = static_cast<std::size_t>(std::max(0.0, from) * RATE) * BYTES_PER_FRAME;
    const auto last = std::min(bytes.size(), static_cast<std::size_t>(to * RATE) * BYTES_PER_FRAME);
    int peak = 0;
    // Steps over single samples, so both channels count. An empty range leaves the peak at 0.
    for (std::size_t at = first; at + 1 < last; at += 2) {
        // The low byte comes first: 0x34 0x12 gives 0x1234. Without the unsigned casts a byte of
        // 0x80 or more would be sign-extended and spoil the other half.
        const auto sample = static_cast<std::int16_t>(static_cast<std::uint8_t>(bytes[at]) |
                                                      (static_cast<std::uint8_t>(bytes[at + 1]) << 8));
        // Widened first, because the magnitude of -32768 does not fit 16 bits.
        peak = std::max(peak, std::abs(static_cast<int>(sample)));
    }
    return peak;
}

// How much of what was written between two times is a tone of `hertz` (left channel): its power
// over the whole power, 0 for silence.
double ToneShare(const std::filesystem::path& file, double from, double to, double hertz) {
    std::ifstream in(file, std::ios::binary);
    std::vector<char> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    const auto first = static_cast<std::size_t>(std::max(0.0, from) * RATE) * BYTES_PER_FRAME;
    const auto last = std::min(bytes.size(), static_cast<std::size_t>(to * RATE) * BYTES_PER_FRAME);
    const double coefficient = 2.0 * std::cos(2.0 * M_PI * hertz / RATE);
    double previous = 0.0;
    double older = 0.0;
    double total = 0.0;
    std::size_t count = 0;
    for (std::size_t at = first; at + 1 < last; at += BYTES_PER_FRAME, ++count) {
        const double sample = static_cast<std::int16_t>(static_cast<std::uint8_t>(bytes[at]) |
                                                        (static_cast<std::uint8_t>(bytes[at + 1]) << 8));
        const double current = sample + coefficient * previous - older;
        older = previous;
        previous = current;
        total += sample * sample;
    }
    if (count == 0 || total == 0.0) {
        return 0.0;
    }
    const double power = previous * previous + older * older - coefficient * previous * older;
    return 2.0 * power / (static_cast<double>(count) * total);
}

// The length of the file serves as the clock of the recording; a file that cannot be measured
// counts as 0 seconds.
double WrittenSeconds(const std::filesystem::path& file) {
    std::error_code error;
    const auto size = std::filesystem::file_size(file, error);
    return error ? 0.0 : static_cast<double>(size) / (RATE * BYTES_PER_FRAME);
}

struct SoundingGame {
    // Declared first, so it is destroyed last, after the run that works inside it.
    Testing::TemporaryFolder folder;
    std::filesystem::path output = folder / "speakers.raw";
    std::unique_ptr<Application::ApplicationRun> run;

    SoundingGame() {
        setenv("SDL_AUDIODRIVER", "disk", 1);
        setenv("SDL_DISKAUDIOFILE", output.c_str(), 1);
        run = std::make_unique<Application::ApplicationRun>(
            folder.Path(), Testing::AssetsFolder(), 1.0f / 60.0f,
            [](std::weak_ptr<Engine::SceneManager> scenes, std::filesystem::path assets) {
                return Game::GameSceneScope::Builder(std::move(scenes), std::move(assets));
            },
            Game::WindowControllers::MenuSceneScope::Builder);
    }
    ~SoundingGame() {
        run->Shutdown();
        unsetenv("SDL_AUDIODRIVER");
        unsetenv("SDL_DISKAUDIOFILE");
    }
    std::shared_ptr<Quor::DI::Container> Match() {
        auto scene = run->Scenes().GetSceneByName("GameScene");
        auto* object = scene ? scene->Find("GameScene") : nullptr;
        auto* scope = object ? object->GetComponent<Game::GameSceneScope>() : nullptr;
        return scope ? scope->Container() : nullptr;
    }
    // The device opened and the menu up, the music muted so that what is heard is the game's
    // other sounds.
    void Open() {
        std::string error;
        auto device = Engine::Desktop::SdlMixerBackend::Open(error);
        ASSERT_TRUE(device) << error;
        run->GetAudio().SetBackend(std::move(device));
        ASSERT_TRUE(Testing::StepUntilMenu(*run)) << run->FailureMessage();
        auto volume = run->RootContainer()->Resolve<Audio::IVolumeController>();
        volume->SetMasterVolume(1.0f);
        volume->SetMusicVolume(0.0f);
    }
    // A new match once it is set up; null when it is not within ten seconds of frames.
    std::shared_ptr<Quor::DI::Container> StartMatch() {
        const Game::WindowControllers::HeadlessMatch start{Game::WindowControllers::HeadlessMatch::Kind::New,
                                                           5u, "USA", 3};
        if (start.Start(run->Scenes())) {
            return nullptr;
        }
        for (int frame = 0; frame < 600; ++frame) {
            run->Step();
            if (auto scope = Match(); scope && scope->Resolve<Game::GameDataSetup>()->IsFinished()) {
                return scope;
            }
        }
        return nullptr;
    }
    // Frames at the pace of the device, which writes in real time.
    void Play(double seconds) {
        for (int frame = 0; frame < static_cast<int>(seconds * 60.0); ++frame) {
            run->Step();
            std::this_thread::sleep_for(std::chrono::microseconds(16667));
        }
    }
};

TEST(DesktopAudio, ALaunchIsHeardAndNothingIsWithTheMasterVolumeAtZero) {
    SoundingGame game;
    ASSERT_NO_FATAL_FAILURE(game.Open());
    auto volume = game.run->RootContainer()->Resolve<Audio::IVolumeController>();
    auto match = game.StartMatch();
    ASSERT_TRUE(match);
    auto session =
        match->Resolve<Quor::MVRP::Storage::ISingletonStorage<Game::Session::IGameSession>>()->Value();
    const auto& players = session->Players();
    ASSERT_GE(players.Count(), 2u);
    auto own = players[0]->Superpower();
    auto enemy = players[1]->Superpower();
    auto rockets = match->Resolve<Rockets::Offenders::IOffensiveRocketsController>();
    const auto& icbm =
        match->Resolve<Rockets::IOffendersRepository>()->GetOffenderData(Rockets::WeaponType::ICBM);
    auto launch = [&] {
        rockets->Launch(own, own->Capital(), enemy->Capital()->Country()->Position(), icbm);
    };

    game.Play(1.0);
    const double quiet = WrittenSeconds(game.output);
    launch();
    game.Play(1.5);
    // Before it only the faint typing of a banner's text may play, far below a launch.
    EXPECT_LT(Peak(game.output, quiet - 0.8, quiet - 0.1), 500) << "heard before the launch";
    EXPECT_GT(Peak(game.output, quiet, quiet + 1.5), 2000) << "the launch at " << quiet << " s";

    volume->SetMasterVolume(0.0f);
    game.Play(0.3);
    const double muted = WrittenSeconds(game.output);
    launch();
    game.Play(1.5);
    EXPECT_EQ(Peak(game.output, muted, muted + 1.4), 0) << "the launch at " << muted << " s";
}

TEST(DesktopAudio, AButtonMadeAfterStartUpClicks) {
    SoundingGame game;
    ASSERT_NO_FATAL_FAILURE(game.Open());
    Engine::GameObject* windows = nullptr;
    for (const auto& scene : game.run->Scenes().LoadedScenes()) {
        if (auto* root = scene->Find("UiRoot")) {
            windows = root->FindChild("Windows");
        }
    }
    ASSERT_NE(windows, nullptr);
    game.Play(0.5);
    // A list row, as the news, research or achievement lists make them while the game runs.
    auto& row = windows->CreateChild("Row")->AddComponent<Engine::UI::Button>();
    const double quiet = WrittenSeconds(game.output);
    row.Click();
    game.Play(0.5);
    // The click is a short tick, quieter than the game's other sounds.
    EXPECT_LT(Peak(game.output, quiet - 0.4, quiet - 0.05), 100) << "heard before the click";
    EXPECT_GT(Peak(game.output, quiet, quiet + 0.5), 500) << "the click at " << quiet << " s";
}

TEST(DesktopAudio, AnImminentImpactBannerSoundsTheAlarm) {
    SoundingGame game;
    ASSERT_NO_FATAL_FAILURE(game.Open());
    auto match = game.StartMatch();
    ASSERT_TRUE(match);
    auto warning = match->Resolve<UiSystem::IAnnouncer<UiSystem::ImminentImpactAnnouncementData>>();

    game.Play(1.0);
    const double quiet = WrittenSeconds(game.output);
    warning->Post({});
    game.Play(1.5);
    // The banner's text types too: the alarm is what sounds its two tones.
    for (const double hertz : {880.0, 660.0}) {
        EXPECT_GT(ToneShare(game.output, quiet, quiet + 1.2, hertz), 0.05) << hertz << " Hz";
    }
    EXPECT_LT(ToneShare(game.output, quiet - 1.0, quiet, 880.0), 0.01) << "before the warning";
}

}  // namespace
