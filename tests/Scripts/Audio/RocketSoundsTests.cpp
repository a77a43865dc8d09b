/*
 * Plays rockets through a whole game scene and checks by clip name which sounds are running. The
 * sound system is bound into the scene's container from the constructor, using the mixer and clips
 * of the real assets folder. Launches are heard at once, while impacts and interceptions need
 * frames to be stepped, so those waits are loops with an upper limit.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "Audio/AudioFiles.h"
#include "Audio/Components/AudioLibrary.h"
#include "Audio/SFX/SFXController.h"
#include "Game/Match/IGameSession.h"
#include "Game/Scene/GameDataSetup.h"
#include "GameSceneWorld.h"
#include "Rockets/IRocketsRepository.h"
#include "Rockets/Offenders/IOffensiveRocketsController.h"
#include "TestAssets.h"

namespace {

using namespace Quorvel;

// A match of the game scene with the application's sound set up (silent: no device).
struct HeardMatch : Testing::GameSceneWorld {
    HeardMatch()
        : GameSceneWorld(Testing::NewMatchDescription(3, 1), [](Quor::DI::Container& c) {
              // The audio system is built on the container's own frame loop, so sounds advance
              // with the same frames as the match.
              auto audio = std::make_shared<Engine::Audio::AudioSystem>(*c.Resolve<Engine::FrameLoop>());
              const auto folder = Testing::AssetsFolder() / "Audio";
              Audio::AudioLibrary::BuildMixers(*audio, Audio::ReadAudioDocument(folder / "Mixer.json"));
              c.Bind<Engine::Audio::AudioSystem>().FromInstance(audio);
              c.Bind<Audio::AudioLibrary>().FromInstance(
                  std::make_shared<Audio::AudioLibrary>(audio, folder));
          }) {
        // Steps until the scene's data is set up, but gives up after 100 frames instead of
        // hanging. The constructor reports nothing itself, so a test must check IsFinished if it
        // wants a clear failure.
        for (int frame = 0; frame < 100 && !scene->Resolve<Game::GameDataSetup>()->IsFinished(); ++frame) {
            Step();
        }
    }
    std::vector<std::string> Playing() { return scene->Resolve<Audio::WorldSFXController>()->PlayingClips(); }
    std::shared_ptr<Superpowers::ISuperpower> Power(std::size_t player) {
        // Player 0 is the launching side in these tests and player 1 the target; the index is not
        // checked.
        return scene->Resolve<Quor::MVRP::Storage::ISingletonStorage<Game::Session::IGameSession>>()
            ->Value()
            ->Players()[player]
            ->Superpower();
    }
};

bool Has(const std::vector<std::string>& clips, const std::string& name) {
    return std::find(clips.begin(), clips.end(), name) != clips.end();
}

TEST(RocketSoundsTest, ALaunchIsHeardByItsTypeAndItsImpactWhereItLands) {
    HeardMatch match;
    ASSERT_TRUE(match.scene->Resolve<Game::GameDataSetup>()->IsFinished());
    auto own = match.Power(0);
    auto enemy = match.Power(1);
    const auto& icbm =
        match.scene->Resolve<Rockets::IOffendersRepository>()->GetOffenderData(Rockets::WeaponType::ICBM);
    auto flight = match.scene->Resolve<Rockets::Offenders::IOffensiveRocketsController>()->Launch(
        own, own->Capital(), enemy->Capital()->Country()->Position(), icbm);
    ASSERT_TRUE(flight);
    // Compared as a whole list and before any frame is stepped, so the launch must sound
    // immediately and alone.
    EXPECT_EQ(match.Playing(), (std::vector<std::string>{"LaunchICBM"}));
    bool impact = false;
    // At most 7200 frames; the loop ends early on the first frame in which the explosion is among
    // the playing clips.
    for (int frame = 0; frame < 60 * 120 && !impact; ++frame) {
        match.Step();
        impact = Has(match.Playing(), "Explosion");
    }
    EXPECT_TRUE(impact) << "no impact heard";
    // The flight must already be completed in the frame where its impact is first heard.
    EXPECT_EQ(flight->State(), GameActions::GameActionState::Completed);
}

TEST(RocketSoundsTest, AnInterceptorIsHeardLeavingAndBlowingUp) {
    HeardMatch match;
    auto own = match.Power(0);
    auto enemy = match.Power(1);
    const auto& icbm =
        match.scene->Resolve<Rockets::IOffendersRepository>()->GetOffenderData(Rockets::WeaponType::ICBM);
    match.scene->Resolve<Rockets::Offenders::IOffensiveRocketsController>()->Launch(
        own, own->Capital(), enemy->Capital()->Country()->Position(), icbm);
    // The rocket just launched is the newest entry, so it is taken from the back of the storage.
    const auto offender =
        match.scene->Resolve<Quor::MVRP::Storage::IEntitiesStorage<Rockets::Offenders::IOffender>>()
            ->Entities()
            .back();
    std::shared_ptr<Quor::MVRP::Command::ICommandOf<std::shared_ptr<Rockets::Offenders::IOffender>>> defend;
    for (const auto& nation : enemy->Nations()) {
        // A nation may have no command at all, and one that has it may be unable to reach this
        // rocket, so both are checked and the first that can is used.
        if (auto command = nation->ManualDefendCommand(); command && command->CanExecute(offender)) {
            defend = command;
            break;
        }
    }
    // Whether any nation can intercept depends on the match that was set up, so having none skips
    // the test and does not fail it.
    if (!defend) {
        GTEST_SKIP() << "no nation of the target can intercept this rocket";
    }
    defend->Execute(offender);
    EXPECT_TRUE(Has(match.Playing(), "LaunchInterceptor"));
    bool blast = false;
    for (int frame = 0; frame < 60 * 60 && !blast; ++frame) {
        match.Step();
        blast = Has(match.Playing(), "Interception");
    }
    EXPECT_TRUE(blast);
}

}  // namespace
