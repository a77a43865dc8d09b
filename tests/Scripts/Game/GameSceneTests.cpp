/*
 * Runs whole matches in a test world of the game scene and checks what the wired systems do
 * together: set-up frames, countdown, randomness, saving and continuing, scene flow, selection on
 * the globe and the ending. Match builds the world from a description, optional saved text and
 * extra bindings; RunSetUp then steps frames until the set-up finishes, which the rest of a test
 * usually depends on. Tests move time forward with Step. Save asks for a save and returns its
 * text, from which a second Match can continue. Recording windows stand in for the interface, and
 * EnvironmentBeside supplies a shown globe.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <filesystem>
#include <fstream>

#include <glm/gtc/quaternion.hpp>
#include <nlohmann/json.hpp>

#include "Application/EnvironmentScene.h"
#include "Bots/BotsController.h"
#include "Bots/DefaultBot.h"
#include "Bots/IBotOverrides.h"
#include "CapturingLog.h"
#include "Cities/CityData.h"
#include "ColorPalette/ColorPalettePreset.h"
#include "Countries/ICountryController.h"
#include "Countries/Visuals/CountryShaderKeywords.h"
#include "Countries/Visuals/GlobeObject.h"
#include "Countries/Visuals/TileView.h"
#include "Diplomacy/TalksResult.h"
#include "Game/Ending/GameEndingProperties.h"
#include "Game/Match/IGameSession.h"
#include "Game/Match/IGameSessionController.h"
#include "Game/Match/IPlayer.h"
#include "Game/PlayTime/IPlayTime.h"
#include "Game/Scene/GameDataSetup.h"
#include "Game/Scene/GameSceneScope.h"
#include "Game/Scene/GameplaySceneManager.h"
#include "Game/StateOfWar/IStateOfWar.h"
#include "GameSceneWorld.h"
#include "Globe/IGlobeInfo.h"
#include "Hotkeys/HotkeyMonitor.h"
#include "MatchWorld.h"
#include "Nations/INation.h"
#include "Research/ResearchAnnouncements.h"
#include "Research/ResearchCommand.h"
#include "Rockets/Defenders/IDefenseService.h"
#include "Rockets/Defenders/IDefensiveRocketsController.h"
#include "Rockets/IRocketsRepository.h"
#include "Rockets/ImminentImpactReactionService.h"
#include "Rockets/Offenders/IOffender.h"
#include "Rockets/Offenders/IOffendersHitHistory.h"
#include "Rockets/Offenders/IOffensiveRocketsController.h"
#include "SceneSystem/Scenes.h"
#include "ScriptedOrders.h"
#include "Serialization/Base64.h"
#include "Serialization/SerializationRequest.h"
#include "ShippedWorld.h"
#include "Superpowers/SuperpowerExtensions.h"
#include "TemporaryFolder.h"
#include "TestAssets.h"
#include "UiSystem/IEndingWindows.h"
#include "UiSystem/IGameEndingView.h"
#include "UiSystem/IGameWindow.h"
#include "UiSystem/IWindowVisibilityManager.h"
#include "UiSystem/ImminentImpactAnnouncementData.h"
#include "UiSystem/SuperpowerAnnouncementType.h"
#include "analytics/IAnalyticsApi.h"
#include "engine/Math/Rotations.h"
#include "engine/Random/RandomSource.h"
#include "engine/Render/Camera.h"
#include "engine/Render/Screen.h"
#include "engine/Scene/GameObject.h"
#include "engine/Scene/Scene.h"
#include "engine/Scene/SceneManager.h"
#include "utilities/DataUtilities/EnumUtils.h"

namespace Quorvel::Testing {
namespace {

using Game::Session::RemotePlayerSetup;

// A game system bound ahead of the match's, so it is the first one initialized.
struct FirstSystem final : Game::IGameInitializable {
    void Init() override { initialized = true; }
    bool initialized = false;
};

// Made before the match that binds it.
struct MatchStart {
    std::shared_ptr<FirstSystem> first = std::make_shared<FirstSystem>();
    // What the "GameSave" container holds when the match starts.
    std::optional<std::string> savedText;
    // More bindings of the game scene, ahead of the match's.
    std::function<void(Quor::DI::Container&)> install;
};

// The order of the bases matters: MatchStart is built first, so its members exist when Install()
// is called for the second base and when the returned function reads them. That function holds
// this, so a Match has to stay where it was made.
struct Match : MatchStart, GameSceneWorld {
    explicit Match(std::shared_ptr<Game::Session::IGameSessionDescription> description,
                   std::optional<std::string> saved = std::nullopt,
                   std::function<void(Quor::DI::Container&)> more = {},
                   std::optional<Game::MatchGlobe> globe = std::nullopt)
        : MatchStart{std::make_shared<FirstSystem>(), std::move(saved), std::move(more)},
          GameSceneWorld(std::move(description), Install(), std::move(globe)) {}

    // Usable more than once: a Reload takes a fresh function for the new scene. FirstSystem is
    // bound before the extra bindings, which keeps it first in line. The save container is written
    // when saved text was given, and an empty string counts as given.
    std::function<void(Quor::DI::Container&)> Install() {
        return [this](Quor::DI::Container& c) {
            c.Bind<FirstSystem>().FromInstance(first).As<Game::IGameInitializable>();
            if (install) {
                install(c);
            }
            if (savedText) {
                gameSave->WriteImmediate(Game::PersistentData::PersistentGameSave(savedText));
            }
        };
    }
    std::shared_ptr<Game::Session::IGameSession> Session() {
        return scene->Resolve<Quor::MVRP::Storage::ISingletonStorage<Game::Session::IGameSession>>()->Value();
    }
    // Keeps the players' order, so the local superpower comes first in a new match: superpower 3
    // with two opponents gives 3, 1, 2.
    std::vector<int> PlayerSuperpowers() {
        std::vector<int> ids;
        for (const auto& player : Session()->Players()) {
            ids.push_back(player->Superpower()->StaticData()->SuperpowerId());
        }
        return ids;
    }
    // Reads the set-ups from the running bots rather than from the description, so a test can
    // compare the two. It expects each bot to be a DefaultBot.
    std::vector<RemotePlayerSetup> BotSetups() {
        std::vector<RemotePlayerSetup> setups;
        for (const auto& bot : scene->Resolve<Bots::BotsController>()->Bots()) {
            setups.push_back(std::dynamic_pointer_cast<Bots::DefaultBot>(bot)->Setup());
        }
        return setups;
    }
    bool Shown(const std::string& screen) const {
        return std::find(flow->calls.begin(), flow->calls.end(), "show " + screen) != flow->calls.end();
    }
    // Frames until the set-up has shown the "Game" screen (at most `limit`).
    int RunSetUp(int limit = 100) {
        // Reaching the limit is not reported as a failure, so a test that depends on a finished
        // set-up asserts IsFinished afterwards.
        int frame = 0;
        while (!scene->Resolve<Game::GameDataSetup>()->IsFinished() && frame < limit) {
            Step();
            ++frame;
        }
        return frame;
    }
    std::string Save() {
        // The save is written while Notify runs, so it can be read on the next line without a
        // step. With nothing saved the result is an empty string, which a test can assert against.
        root->Resolve<Serialization::SerializationRequest>()->Notify();
        return gameSave->Read().Base64GameData.value_or("");
    }
};

struct NewMatchCase {
    int opponents;
    // Frames that pass before the first game system is initialized, counted from the start of the
    // scene.
    int framesBeforeTheSystems;
};

class NewMatch : public testing::TestWithParam<NewMatchCase> {};

TEST_P(NewMatch, TakesOneFramePerStepThenEachSystemAndShowsTheGameLast) {
    Match match(NewMatchDescription(3, GetParam().opponents));
    for (int frame = 0; frame < GetParam().framesBeforeTheSystems; ++frame) {
        // Checked before each step, so the test fails when the systems start early and, by the
        // check after the loop, when they start late.
        ASSERT_FALSE(match.first->initialized) << "the game systems started at frame " << frame;
        match.Step();
    }
    EXPECT_TRUE(match.first->initialized);

    std::vector<int> expected{3};
    // The opponents take the lowest ids that are not the local one. With three opponents the list
    // grows from 3 to 3, 1, 2, skips 3 and ends with 4; with none it stays at 3 alone.
    for (int id = 1; static_cast<int>(expected.size()) <= GetParam().opponents; ++id) {
        if (id != 3) {
            expected.push_back(id);
        }
    }
    EXPECT_EQ(match.PlayerSuperpowers(), expected);
    EXPECT_EQ(match.Session()->LocalPlayerIndex(), 0);
    EXPECT_EQ(match.BotSetups(), match.Description()->BotsSetup());

    // One frame per game system, then the screen.
    const int systems = static_cast<int>(match.scene->ResolveAll<Game::IGameInitializable>().size());
    // The loop starts at 1 because the first system already ran in the last step above. With 5
    // systems it steps 4 more frames, and the frame after those shows the screen.
    for (int frame = 1; frame < systems; ++frame) {
        match.Step();
    }
    EXPECT_FALSE(match.Shown("Game"));
    match.Step();
    EXPECT_TRUE(match.Shown("Game"));
    EXPECT_TRUE(match.scene->Resolve<Game::GameDataSetup>()->IsFinished());
}

// Without opponents the systems start after 4 frames, with three after 8. Adding a step to the
// set-up means changing these numbers.
INSTANTIATE_TEST_SUITE_P(GameDataSetup, NewMatch, testing::Values(NewMatchCase{3, 8}, NewMatchCase{0, 4}));

TEST(GameScene, AMatchCanDefendItselfAndWarnsOfImminentImpacts) {
    CapturingLog log;
    Match match(NewMatchDescription(3, 2));
    match.RunSetUp();
    ASSERT_TRUE(match.scene->Resolve<Game::GameDataSetup>()->IsFinished());
    EXPECT_TRUE(match.scene->TryResolve<Rockets::Defenders::IDefenseService>());
    EXPECT_TRUE(match.scene->TryResolve<Rockets::ImminentImpactReactionService>());
    for (const auto& message : log.Messages()) {
        EXPECT_EQ(message.find("defend command"), std::string::npos) << message;
    }
}

TEST(GameScene, TheCountdownWaitsForTheAuthoredStartDelay) {
    CapturingLog log;
    std::ifstream file(AssetsFolder() / "Audio" / "GameplayAudioSettings.json");
    // Parsing without exceptions yields a discarded value on bad or unopened input, so the
    // assertion below reports it instead of a throw.
    const auto authored = nlohmann::json::parse(file, nullptr, false);
    ASSERT_TRUE(authored.is_object()) << "the gameplay audio settings are authored";
    const float delay = authored.value("gameStartDelay", 0.0f);
    // The waiting loop stops half a second short of the delay, so a short delay would leave too
    // little to observe.
    ASSERT_GT(delay, 1.0f);
    Match match(NewMatchDescription(3, 2));
    match.RunSetUp();
    auto stateOfWar =
        match.scene->Resolve<Quor::MVRP::Storage::ISingletonStorage<Game::StateOfWar::IStateOfWar>>()
            ->Value();
    // The set-up's last frames ran after the countdown began: well within half a second.
    for (float t = 0.0f; t < delay - 0.5f; t += 1.0f / 60.0f) {
        match.Step();
    }
    EXPECT_EQ(stateOfWar->RoundStartCountdown(), -1);
    EXPECT_TRUE(stateOfWar->IsCeasefire());
    // With a delay of 2 seconds the loop above stepped about 1.5 seconds and the countdown was
    // still at -1. These 60 frames reach at least 2.5 seconds, past the delay, yet less than a
    // second into the count, so it still shows 3.
    for (int frame = 0; frame < 60; ++frame) {
        match.Step();
    }
    EXPECT_EQ(stateOfWar->RoundStartCountdown(), 3) << "counting once the delay has run";
    EXPECT_TRUE(stateOfWar->IsCeasefire());
    EXPECT_EQ(log.Messages(Utilities::Logging::LogSeverity::Error), std::vector<std::string>{});
}

TEST(GameSceneInstaller, AnAudioValueOutOfRangeIsLoggedAndFallsBackWhileTheOthersAreRead) {
    CapturingLog log;
    TemporaryFolder folder;
    // The stream is a temporary, so the file is flushed and closed before it is read.
    std::ofstream(folder / "audio.json")
        << R"({"gameStartDelay": -2, "maxDramaDuration": 25, "criticalRocketsCount": 6})";
    const auto settings = Game::GameSceneInstaller::ReadAudioSettings(folder / "audio.json");
    // The negative delay becomes 0, while 25 and 6 come through as written: one bad value does not
    // discard the rest.
    EXPECT_EQ(settings.gameStartDelay, 0.0f);
    EXPECT_EQ(settings.maxDramaDuration, 25.0f);
    EXPECT_EQ(settings.criticalRocketsCount, 6);
    const auto errors = log.Messages(Utilities::Logging::LogSeverity::Error);
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find("gameStartDelay"), std::string::npos) << errors[0];
}

TEST(GameScene, TheEndOfTheMatchFreezesTheBotsOfItsBotsController) {
    Match match(NewMatchDescription(3, 2));
    match.RunSetUp();
    auto overrides = match.scene->TryResolve<Bots::IBotOverrides>();
    ASSERT_NE(overrides, nullptr);
    // The cast is needed to compare the two: it turns the interface pointer back into the
    // controller's own address.
    EXPECT_EQ(dynamic_cast<Bots::BotsController*>(overrides.get()),
              match.scene->Resolve<Bots::BotsController>().get())
        << "the bots' driver holds the switches";
    EXPECT_FALSE(overrides->Freeze());
    EXPECT_FALSE(overrides->Override());

    // Marks the local player's superpower dead, which ends the match; the step gives the scene a
    // frame to react.
    match.Session()->Players()[0]->Superpower()->SetIsAlive(false);
    match.Step();
    EXPECT_TRUE(overrides->Freeze());
    EXPECT_FALSE(overrides->Override());
}

// A match of superpower 1 against one opponent whose rolls the menu drew from `seed`.
std::shared_ptr<Game::Session::GameSessionDescription> SeededMatch(std::uint32_t seed) {
    auto description = NewMatchDescription(1, 1);
    Engine::RandomSource menu(seed);
    // Works on a copy of the set-ups and hands it back below. One source serves the opponents in
    // turn, so a change of their order changes their rolls.
    auto bots = description->BotsSetup();
    for (auto& bot : bots) {
        bot = RemotePlayerSetup(bot.SuperpowerId, bot.Superweapon1, bot.Superweapon2, menu);
    }
    description->SetBotsSetup(std::move(bots));
    return description;
}

// The aim points the offence plans for a Dravel strike of the local capital's three Cruise
// rockets at a point half way into their range: each one drawn with its random spread.
std::vector<glm::vec3> DravelAims(Match& match) {
    const auto power = match.Session()->Players()[0]->Superpower();
    const auto capital = power->Capital();
    auto& cruise = capital->Silos()->GetRockets(Rockets::WeaponType::Cruise);
    // Sets the ready count to exactly three whatever it was: from 1 it adds 2, from 5 it takes 2
    // away.
    cruise.ModifyReadyCount(3 - cruise.Ready());
    const auto& row =
        match.scene->Resolve<Rockets::IOffendersRepository>()->GetOffenderData(Rockets::WeaponType::Cruise);
    const auto level = static_cast<std::size_t>(
        Superpowers::SuperpowerExtensions::GetRocketLevelIndex(*power, Rockets::WeaponType::Cruise));
    // A range of 1 stands for half a turn, 180 degrees, so 90 times the sum is the middle of both
    // ends. With 0.1 and 0.5 that is 54, half way from 18 to 90.
    const float degrees = 90.0f * (row.MinGlobeRange() + row.MaxGlobeRange().at(level));
    const glm::vec3 from = capital->Country()->Position();
    // The helper axis must not be near parallel to the position, or the cross product shrinks
    // towards zero and cannot be normalized well. Near the poles the x axis takes over from the y
    // axis.
    const glm::vec3 side = std::abs(glm::normalize(from).y) < 0.9f ? glm::vec3(0, 1, 0) : glm::vec3(1, 0, 0);
    // Turning about an axis at right angles to the position keeps the distance from the globe's
    // centre, so the target lies on the same sphere as the capital.
    const glm::vec3 target =
        glm::angleAxis(glm::radians(degrees), glm::normalize(glm::cross(from, side))) * from;
    Rockets::Offenders::AttackCollection plan;
    // Fills the plan passed in and draws the spread from the match's source, so the result depends
    // on what was drawn before it.
    match.scene->Resolve<Rockets::Offenders::IOffensiveRocketsController>()->GetDravelOnTargetNonAlloc(
        power, target, plan);
    std::vector<glm::vec3> aims;
    for (const auto& attack : plan.Attacks) {
        aims.push_back(attack.AttackPos);
    }
    return aims;
}

TEST(MatchRandomness, ASeedGivesTheSameMatchAndAnotherSeedAnother) {
    const auto aims = [](std::uint32_t seed) {
        // Each call plays a fresh match through its set-up, so no match state carries over between
        // seeds.
        Match match(SeededMatch(seed));
        match.RunSetUp();
        return DravelAims(match);
    };
    const auto first = aims(11);
    ASSERT_EQ(first.size(), 3u);
    EXPECT_EQ(aims(11), first);
    EXPECT_NE(aims(12), first);
}

// An interceptor's hit roll draws from the source the Dravel spread draws from.
TEST(MatchRandomness, TheOffenceAndTheDefenceDrawFromOneSource) {
    // Two matches of one seed reach the end of their set-up alike; the second then draws a hit
    // roll before the spreads are compared.
    Match untouched(SeededMatch(11));
    untouched.RunSetUp();
    Match defended(SeededMatch(11));
    defended.RunSetUp();

    const auto rival = defended.Session()->Players()[1]->Superpower();
    const auto local = defended.Session()->Players()[0]->Superpower()->Capital();
    rival->Capital()->Silos()->GetRockets(Rockets::WeaponType::ICBM).ModifyReadyCount(1);
    defended.scene->Resolve<Rockets::Offenders::IOffensiveRocketsController>()->Launch(
        rival, rival->Capital(), local->Country()->Position(),
        defended.scene->Resolve<Rockets::IOffendersRepository>()->GetOffenderData(Rockets::WeaponType::ICBM));
    const auto offender =
        defended.scene->Resolve<Quor::MVRP::Storage::IEntitiesStorage<Rockets::Offenders::IOffender>>()
            ->Entities()
            .back();
    const auto roll = defended.scene->Resolve<Rockets::Defenders::IDefensiveRocketsController>()->Intercept(
        1, local->Country()->Position(), offender->Destination(), offender,
        defended.scene->Resolve<Rockets::IDefendersRepository>()->GetDefenderData(
            Rockets::WeaponType::Cruise));
    // The limit of 1200 frames is 20 seconds at 60 frames a second; ending on it leaves the roll
    // in Started and fails the next assertion.
    for (int frame = 0; frame < 1200 && roll->State() == GameActions::GameActionState::Started; ++frame) {
        defended.Step();
    }
    ASSERT_EQ(roll->State(), GameActions::GameActionState::Completed);
    ASSERT_FALSE(offender->IsDisposing()) << "the roll is drawn while its target flies";

    // If the defence had its own source, its roll would leave the spread untouched and the two
    // lists could come out equal.
    EXPECT_NE(DravelAims(defended), DravelAims(untouched));
}

// A continued match draws on from what was saved: not the draws the saved match started with,
// and the same ones each time it is continued; a restart plays the new match again.
TEST(MatchRandomness, AContinuedMatchDoesNotReplayTheFirstDrawsAndARestartDoes) {
    std::string saved;
    std::vector<glm::vec3> firstDraws;
    {
        Match first(SeededMatch(11));
        first.RunSetUp();
        // Saved before the aims are drawn, so those draws are not part of the saved state. The
        // inner scope ends the first match before another starts.
        saved = first.Save();
        ASSERT_FALSE(saved.empty());
        firstDraws = DravelAims(first);
    }
    // The saved text travels in the description alone; these matches get nothing in the save
    // container.
    const auto continuing = [&saved] {
        return std::make_shared<Game::Session::GameSessionDescription>(
            1, false, std::vector<RemotePlayerSetup>{}, saved, std::vector<int>{},
            std::vector<Rockets::WeaponType>{}, glm::vec3(0.0f));
    };
    Match continued(continuing());
    continued.RunSetUp();
    const auto continuedDraws = DravelAims(continued);
    EXPECT_NE(continuedDraws, firstDraws);
    {
        Match again(continuing());
        again.RunSetUp();
        EXPECT_EQ(DravelAims(again), continuedDraws);
    }

    // Restart turns the description back into that of a new match, and Reload builds the scene
    // from it, so the order counts. The next draws must equal those of the first match, not of the
    // continued one.
    continued.scene->Resolve<Game::GameplaySceneManager>()->Restart();
    continued.Reload(continued.Install());
    continued.RunSetUp();
    EXPECT_EQ(DravelAims(continued), firstDraws);
}

// The match's research command reports the research it started as the button the player
// clicked, so the research selection it was started from ends.
TEST(GameScene, StartingAResearchFromTheResearchSelectionEndsIt) {
    using Game::State::GameSessionStateType;
    Match match(NewMatchDescription(3, 1));
    match.RunSetUp();
    auto controller = match.scene->Resolve<Game::Session::IGameSessionController>();
    const auto nation = match.Session()->Players()[0]->Superpower()->Capital();
    ASSERT_NE(nation, nullptr);
    // The command receives just a research id, so the nation has to be selected first.
    match.Session()->SelectedNations().Add(nation);
    controller->TransitionToState(GameSessionStateType::ResearchPending);
    ASSERT_EQ(controller->CurrentState()->Type(), GameSessionStateType::ResearchPending);

    auto command = match.scene->Resolve<Quor::DI::IFactory<Research::ResearchCommand>>()->Create();
    ASSERT_TRUE(command->CanExecute("09_TN_5"));
    command->Execute("09_TN_5");
    EXPECT_NE(nation->Activity(), nullptr);
    ASSERT_NE(controller->CurrentState(), nullptr);
    // Starting the research moves the match out of ResearchPending by itself; the test makes no
    // transition of its own here.
    EXPECT_EQ(controller->CurrentState()->Type(), GameSessionStateType::Idle);
}

TEST(GameDataSetup, AContinuedMatchGivesTheBotsTheirSavedRollsAndARestartBuildsANewOneWithThem) {
    std::string saved;
    std::vector<RemotePlayerSetup> rolls;
    {
        Match first(NewMatchDescription(1, 2));
        first.RunSetUp();
        // Two seconds of play give the save a play time that a new match does not have right after
        // its set-up; the checks against 1.0 below rely on it.
        for (int i = 0; i < 120; ++i) {
            first.Step();
        }
        rolls = first.Description()->BotsSetup();
        saved = first.Save();
        ASSERT_FALSE(saved.empty());
    }
    // The menu's description of the continue: no opponents of its own.
    Match continued(std::make_shared<Game::Session::GameSessionDescription>(
        1, false, std::vector<RemotePlayerSetup>{}, saved, std::vector<int>{},
        std::vector<Rockets::WeaponType>{}, glm::vec3(0.0f)));
    continued.RunSetUp();
    // The continue was given no opponents, so matching rolls must have come from the saved text.
    EXPECT_EQ(continued.Description()->BotsSetup(), rolls);
    EXPECT_EQ(continued.BotSetups(), rolls);
    EXPECT_EQ(continued.PlayerSuperpowers(), (std::vector<int>{1, 2, 3}));
    const float playedBefore =
        continued.scene->Resolve<Quor::MVRP::Storage::ISingletonStorage<Game::PlayTime::IPlayTime>>()
            ->Value()
            ->PlayTime();
    EXPECT_GT(playedBefore, 1.0f);

    continued.scene->Resolve<Game::GameplaySceneManager>()->Restart();
    EXPECT_EQ(continued.flow->calls.back(), "RestartGame");
    continued.Reload(continued.Install());
    continued.RunSetUp();
    // Restarting has dropped the saved text from the description; otherwise the reload would
    // continue the save again.
    EXPECT_FALSE(continued.Description()->GameSave().has_value());
    EXPECT_EQ(continued.PlayerSuperpowers(), (std::vector<int>{1, 2, 3}));
    EXPECT_EQ(continued.BotSetups(), rolls);
    EXPECT_LT(continued.scene->Resolve<Quor::MVRP::Storage::ISingletonStorage<Game::PlayTime::IPlayTime>>()
                  ->Value()
                  ->PlayTime(),
              1.0f)
        << "a new match, not the saved one";
}

std::shared_ptr<Game::Session::GameSessionDescription> Continuing(std::optional<std::string> save) {
    // Unlike the menu's own description of a continue, this one names two opponents as well, so an
    // empty save still has what a new match needs.
    auto description = NewMatchDescription(1, 2);
    return std::make_shared<Game::Session::GameSessionDescription>(
        description->SelectedSuperpower(), false, description->BotsSetup(), std::move(save),
        std::vector<int>{}, description->SelectedSuperweapons(), glm::vec3(0.0f));
}

TEST(GameDataSetup, ASavedMatchThatCannotBeReadIsKeptAsideAndTheMainMenuOpens) {
    CapturingLog log;
    // Forty bytes of 0xFF decode from Base64 without trouble, so the failure comes from reading
    // the content, not from the text encoding.
    const std::string broken = Serialization::Base64::Encode(std::vector<std::uint8_t>(40, 0xFF));
    Match match(Continuing(broken), broken);
    for (int frame = 0; frame < 10; ++frame) {
        match.Step();
    }
    // The match is given up before the first game system starts, so the systems do not run on half
    // a match.
    EXPECT_FALSE(match.first->initialized);
    EXPECT_EQ(match.files->keptAside, (std::vector<std::string>{"GameSave"}));
    EXPECT_FALSE(match.gameSave->Read().HasSavedMatch()) << "a later Continue does not read it again";
    EXPECT_FALSE(match.Description()->GameSave().has_value());
    EXPECT_EQ(match.flow->calls, (std::vector<std::string>{"SwitchGameToMainMenu", "show MainMenu"}));
    EXPECT_FALSE(log.Messages(Utilities::Logging::LogSeverity::Error).empty());
}

TEST(GameDataSetup, AFocusLossDuringTheSetUpLeavesTheSavedMatchAsItWas) {
    // The text sits in the container while the description holds no save, so a new match is set up
    // beside it.
    Match match(NewMatchDescription(1, 3), "the good save");
    for (int frame = 0; frame < 3; ++frame) {
        match.Step();
        // Once set up, a match saves on a focus loss. During the set-up it must not, or a
        // half-built match would replace the player's save.
        match.application->SetFocused(false);
        match.application->SetFocused(true);
    }
    EXPECT_TRUE(match.gameSave->Read().Base64GameData == "the good save");
    match.RunSetUp();
    match.application->SetFocused(false);
    EXPECT_FALSE(match.gameSave->Read().Base64GameData == "the good save") << "once set up, the match saves";
}

TEST(GameDataSetup, AnEmptySavedTextStartsANewMatch) {
    Match match(Continuing(std::string()));
    match.RunSetUp();
    // Present but empty counts as no save, so the players come from the description.
    EXPECT_EQ(match.PlayerSuperpowers(), (std::vector<int>{1, 2, 3}));
    EXPECT_EQ(match.BotSetups().size(), 2u);
}

// The environment scene as the application loads it beside a match, on the shipped globe, with
// a camera looking straight down at one tile: the centre of the 1280 x 720 screen shows it.
struct EnvironmentBeside {
    explicit EnvironmentBeside(int tile) {
        // The screen size is global state that outlives this object, and the touch positions in
        // the tests depend on it: 640, 360 is its centre.
        Engine::Screen::SetSize(1280, 720);
        // The builder has to be registered before LoadFirstScene below, which runs it and so fills
        // in globe. It captures this, so the object must not move.
        registry->Register(std::string(SceneSystem::Scenes::ENVIRONMENT),
                           [this, tile](Engine::Scene& scene, const nlohmann::json&) {
                               Application::BuildEnvironmentScene(
                                   scene, Read(AssetsFolder() / "Scenes" / "Environment.json"),
                                   AssetsFolder(),
                                   ColorPalette::ColorPalettePreset::FromAuthoredValues(
                                       Read(AssetsFolder() / "Palette" / "ColorPalette.json")));
                               globe = scene.Find("Globe")->GetComponent<Globe::GlobeObject>();
                               const glm::vec3 at = globe->Info()->Tile(tile).ArsenalLocatorWorldPosition();
                               auto camera = scene.CreateObject("Camera");
                               // The camera sits on the line from the globe's centre through the
                               // tile, and looking along -at points it back at the centre, so the
                               // middle of the screen falls on the tile.
                               camera->GetTransform().SetLocalPosition(glm::normalize(at) * 14.0f);
                               camera->GetTransform().SetLocalRotation(Engine::Rotations::LookRotation(-at));
                               camera->AddComponent<Engine::Camera>().SetFieldOfView(40.0f);
                           });
        environment = scenes->LoadFirstScene(std::string(SceneSystem::Scenes::ENVIRONMENT));
    }
    static nlohmann::json Read(const std::filesystem::path& file) {
        return nlohmann::json::parse(std::ifstream(file));
    }

    std::shared_ptr<Engine::SceneRegistry> registry = std::make_shared<Engine::SceneRegistry>();
    // Declared after registry because its initializer uses it; members are built in this order.
    std::shared_ptr<Engine::SceneManager> scenes =
        std::make_shared<Engine::SceneManager>(std::make_shared<Engine::FrameLoop>(), registry);
    std::shared_ptr<Engine::Scene> environment;
    // Borrowed from the environment scene, which owns the component. Tests therefore declare this
    // object before the match, so it is destroyed after it.
    Globe::GlobeObject* globe = nullptr;
};

TEST(GameScene, PlaysOnTheShownGlobeFromIdleAndATapOnAnOwnNationSelectsIt) {
    CapturingLog log;
    // Superpower 3 of the test catalogue holds tiles 36 (its capital) and 37.
    EnvironmentBeside shown(36);
    ASSERT_TRUE(shown.globe);
    Match match(NewMatchDescription(3, 2), std::nullopt, {},
                Game::GameSceneScope::GlobeOfTheMatch(*shown.scenes, Shipped().asset));
    match.RunSetUp();
    ASSERT_TRUE(match.scene->Resolve<Game::GameDataSetup>()->IsFinished());
    // The same object, not an equal one: a tap on the shown globe and the match's tiles must refer
    // to the same data.
    EXPECT_EQ(match.scene->Resolve<Globe::IGlobeInfo>(), shown.globe->Info());
    auto controller = match.scene->Resolve<Game::Session::IGameSessionController>();
    ASSERT_TRUE(controller->CurrentState());
    EXPECT_EQ(controller->CurrentState()->Type(), Game::State::GameSessionStateType::Idle);
    for (const auto& message : log.Messages()) {
        EXPECT_EQ(message.find("No interaction state"), std::string::npos) << message;
    }
    auto tile = shown.globe->GetViewForCountry(36);
    ASSERT_TRUE(tile);
    const auto* unselected = tile->Renderer().SharedMaterial().get();

    // The press and the release fall in separate frames, so the tap is seen to begin and to end. A
    // further step gives the selection time to reach the session and the tile.
    match.input->BeginTouch(0, glm::vec2(640.0f, 360.0f));
    match.Step();
    match.input->EndTouch(0, glm::vec2(640.0f, 360.0f));
    match.Step();
    match.Step();

    EXPECT_EQ(controller->CurrentState()->Type(), Game::State::GameSessionStateType::UIOpen);
    const auto& selected = match.Session()->SelectedNations().Items();
    ASSERT_EQ(selected.size(), 1u);
    EXPECT_EQ(selected.front()->Country()->GraphId(), 36);
    EXPECT_NE(tile->Renderer().SharedMaterial().get(), unselected) << "the tile shows the selection";
}

TEST(GameScene, AContinuedMatchDrawsItsCapitalsAsTheNewMatchDid) {
    // Superpower 3 of the test catalogue has its capital on tile 36; tile 37 is its other nation.
    struct Look {
        glm::vec4 capital;
        glm::vec4 nation;
        // Whether the capital's material has the CAPITAL keyword on; false as well when there is
        // no material.
        bool capitalMaterial;
    };
    const auto look = [](const EnvironmentBeside& shown) {
        auto capital = shown.globe->GetViewForCountry(36);
        auto nation = shown.globe->GetViewForCountry(37);
        const auto& material = capital->Renderer().SharedMaterial();
        return Look{
            capital->LastColor(), nation->LastColor(),
            material && material->IsKeywordEnabled(Countries::Visuals::CountryShaderKeywords::CAPITAL)};
    };
    std::string saved;
    Look started{};
    {
        // Both globe and match end with this scope, so the colours seen later must come from the
        // continued match and not from leftovers.
        EnvironmentBeside shown(36);
        Match match(NewMatchDescription(3, 2), std::nullopt, {},
                    Game::GameSceneScope::GlobeOfTheMatch(*shown.scenes, Shipped().asset));
        match.RunSetUp();
        started = look(shown);
        ASSERT_NE(started.capital, started.nation) << "the capital has its own shade";
        ASSERT_TRUE(started.capitalMaterial);
        saved = match.Save();
        ASSERT_FALSE(saved.empty());
    }
    EnvironmentBeside shown(36);
    Match continued(std::make_shared<Game::Session::GameSessionDescription>(
                        3, false, std::vector<RemotePlayerSetup>{}, saved, std::vector<int>{},
                        std::vector<Rockets::WeaponType>{}, glm::vec3(0.0f)),
                    saved, {}, Game::GameSceneScope::GlobeOfTheMatch(*shown.scenes, Shipped().asset));
    continued.RunSetUp();
    ASSERT_TRUE(continued.scene->Resolve<Game::GameDataSetup>()->IsFinished());
    const Look again = look(shown);
    EXPECT_EQ(again.capital, started.capital);
    EXPECT_EQ(again.nation, started.nation);
    EXPECT_TRUE(again.capitalMaterial);
}

using Command = std::shared_ptr<Quor::MVRP::Command::ICommand>;

// What the scene flow's windows, the game window, the hotkeys and analytics are given.
struct Given {
    // Keyed by the names that SceneFlowCase uses, such as "pause exit". The windows hold a
    // reference to this struct, so it has to outlive the match.
    std::map<std::string, Command> commands;
    std::vector<std::string> events;
};

struct PauseWindow final : UiSystem::IGamePauseWindow {
    explicit PauseWindow(Given& g) : given(g) {}
    const std::string& WindowId() const override { return id; }
    void SetUnpauseGameCommand(Command) override {}
    void SetExitCommand(Command c) override { given.commands["pause exit"] = c; }
    void SetRestartCommand(Command c) override { given.commands["pause restart"] = c; }
    Given& given;
    std::string id = "GamePause";
};
struct EndingWindow final : UiSystem::IEndingWindow {
    explicit EndingWindow(Given& g) : given(g) {}
    void SetExitCommand(Command c) override { given.commands["ending exit"] = c; }
    void SetRestartCommand(Command c) override { given.commands["ending restart"] = c; }
    void Close() override { given.events.push_back("ending closed"); }
    Given& given;
};
struct TrueEndingWindow final : UiSystem::ITrueEndingWindow {
    explicit TrueEndingWindow(Given& g) : given(g) {}
    void SetExitCommand(Command c) override { given.commands["true ending exit"] = c; }
    Given& given;
};
struct PromotionWindow final : UiSystem::ICrossPromotionWindow {
    explicit PromotionWindow(Given& g) : given(g) {}
    void SetContinueCommand(Command c) override { given.commands["promotion continue"] = c; }
    Given& given;
};
// One object serves as window and as analytics. Its events go into the same list as the ending
// window's, which lets a case check their order.
struct GameWindow final : UiSystem::IGameWindow, Analytics::IAnalyticsApi {
    explicit GameWindow(Given& g) : given(g) {}
    void SetFastForwardCommand(Command c) override { given.commands["fast forward"] = c; }
    void ShowFastForwardView(bool) override {}
    void SetPauseGameCommand(Command) override {}
    void TriggerEvent(Analytics::AnalyticsEventID event) override {
        given.events.push_back(std::string(Quor::QuorUtilities::DataUtilities::EnumUtils::NameOf(event)));
    }
    Given& given;
};

struct SceneFlowCase {
    std::string command;
    std::vector<std::string> calls;
    std::vector<std::string> events;
    // Whether the save container holds a match at the moment the scene flow is called.
    bool saves;
};

class SceneFlow : public testing::TestWithParam<SceneFlowCase> {};

TEST_P(SceneFlow, EachWindowCommandLeavesTheMatchItsWay) {
    Given given;
    Match match(NewMatchDescription(1, 2), std::nullopt, [&given](Quor::DI::Container& c) {
        c.Bind<PauseWindow>()
            .AsSingle([&given](Quor::DI::Container&) { return std::make_shared<PauseWindow>(given); })
            .As<UiSystem::IGamePauseWindow>();
        c.Bind<EndingWindow>()
            .AsSingle([&given](Quor::DI::Container&) { return std::make_shared<EndingWindow>(given); })
            .As<UiSystem::IEndingWindow>();
        c.Bind<TrueEndingWindow>()
            .AsSingle([&given](Quor::DI::Container&) { return std::make_shared<TrueEndingWindow>(given); })
            .As<UiSystem::ITrueEndingWindow>();
        c.Bind<PromotionWindow>()
            .AsSingle([&given](Quor::DI::Container&) { return std::make_shared<PromotionWindow>(given); })
            .As<UiSystem::ICrossPromotionWindow>();
        c.Bind<GameWindow>()
            .AsSingle([&given](Quor::DI::Container&) { return std::make_shared<GameWindow>(given); })
            .As<UiSystem::IGameWindow>()
            .As<Analytics::IAnalyticsApi>();
    });
    match.RunSetUp();
    // The key's command is filed beside the window's so the assertion below can show that both are
    // the same object.
    given.commands["fast forward key"] = match.scene->Resolve<Hotkeys::HotkeyMonitor>()->Registered(
        Hotkeys::HotkeyAction::FastForward, Hotkeys::HotkeyGroup::Game);
    ASSERT_EQ(given.events, (std::vector<std::string>{"GameStart"}));
    ASSERT_EQ(given.commands["fast forward"], given.commands["fast forward key"]);
    ASSERT_NE(given.commands["fast forward"], nullptr);
    // Forgets what the set-up recorded, so that just the effects of the command remain.
    match.flow->calls.clear();
    given.events.clear();
    bool savedBeforeLeaving = false;
    // Looks at the save inside the flow call, so a save made after the last call is not counted.
    // With two calls, as on the way to the menu, the later one decides.
    match.flow->onCall = [&](const std::string&) {
        savedBeforeLeaving = match.gameSave->Read().HasSavedMatch();
    };

    // Indexing the map adds a null entry for an unknown name, which this assertion turns into a
    // failure.
    ASSERT_NE(given.commands[GetParam().command], nullptr);
    given.commands[GetParam().command]->Execute();
    EXPECT_EQ(match.flow->calls, GetParam().calls);
    EXPECT_EQ(given.events, GetParam().events);
    EXPECT_EQ(savedBeforeLeaving, GetParam().saves);
}

const std::vector<std::string> kToTheMenu{"SwitchGameToMainMenu", "show MainMenu"};

// Of these ways out, leaving from the pause saves the match; restarts, both endings and the
// promotion do not. The three exits to the menu also close the ending window before GameQuit is
// sent.
INSTANTIATE_TEST_SUITE_P(
    GameplaySceneManager, SceneFlow,
    testing::Values(SceneFlowCase{"pause exit", kToTheMenu, {"ending closed", "GameQuit"}, true},
                    SceneFlowCase{"pause restart", {"RestartGame"}, {"GameRestart"}, false},
                    SceneFlowCase{"ending exit", kToTheMenu, {"ending closed", "GameQuit"}, false},
                    SceneFlowCase{"ending restart", {"RestartGame"}, {"GameRestart"}, false},
                    SceneFlowCase{"true ending exit", kToTheMenu, {"ending closed", "GameQuit"}, false},
                    SceneFlowCase{
                        "promotion continue", {"show MainMenu", "SwitchCrossPromoToMainMenu"}, {}, false}));

// Records the endings the match opens.
struct EndingRecord final : UiSystem::IWindowVisibilityManager {
    void OpenWindow(const std::string& id,
                    std::shared_ptr<const UiSystem::IWindowProperties> properties) override {
        // Other properties give a null cast, and then the window's id is recorded alone. An ending
        // adds its result, as in "Ending Win".
        auto ending = std::dynamic_pointer_cast<const Game::Ending::GameEndingProperties>(properties);
        opened.push_back(id + (ending
                                   ? " " + std::string(Quor::QuorUtilities::DataUtilities::EnumUtils::NameOf(
                                               ending->Result().Result))
                                   : std::string()));
    }
    void CloseWindow(const std::string&) override {}
    void CloseAllWindows() override {}
    std::vector<std::string> opened;
};

// The ending window as its presenter fills it.
struct EndingView final : UiSystem::IGameEndingView {
    void ShowStatistics(const UiSystem::EndingStatistics& s) override { statistics = s; }
    void SetWatchAdsCommand(std::shared_ptr<Quor::MVRP::Command::ICommand>) override {}
    UiSystem::IHiddenMessageView* HiddenMessage() override { return nullptr; }
    Quor::Reactive::Event<>& Entered() override { return entered; }
    Quor::Reactive::Event<>& Exited() override { return exited; }
    UiSystem::EndingStatistics statistics;
    Quor::Reactive::Event<> entered;
    Quor::Reactive::Event<> exited;
};

TEST(GameScene, AMatchPlayedToItsEndThroughTheNationsCommandsIsWonOrLost) {
    for (const bool win : {true, false}) {
        SCOPED_TRACE(win ? "win" : "lose");
        auto ending = std::make_shared<EndingRecord>();
        auto view = std::make_shared<EndingView>();
        Match match(NewMatchDescription(5, 1), std::nullopt, [ending, view](Quor::DI::Container& c) {
            c.Bind<EndingRecord>().FromInstance(ending).As<UiSystem::IWindowVisibilityManager>();
            c.Bind<EndingView>().FromInstance(view).As<UiSystem::IGameEndingView>();
        });
        match.RunSetUp();
        ASSERT_TRUE(match.scene->Resolve<Game::GameDataSetup>()->IsFinished());
        // Shows first that this match can be saved, so the checks at the end mean that the ending
        // cleared the save.
        ASSERT_FALSE(match.Save().empty()) << "a running match is saved";
        // Only the orders below play: the opponent's bot stands still.
        match.scene->Resolve<Bots::IBotOverrides>()->SetFreeze(true);
        auto local = match.Session()->Players()[0]->Superpower();
        auto opponent = match.Session()->Players()[1]->Superpower();
        auto& attacker = win ? *local : *opponent;
        auto& loser = win ? *opponent : *local;
        // Orders once a second of game time, for at most half an hour.
        for (int second = 0; second < 1800 && loser.IsAlive(); ++second) {
            Testing::ScriptedOrders(*match.scene, attacker, loser);
            // Ten steps of 0.1 seconds make one second, far coarser than a 1/60 frame, so up to
            // 1800 rounds need fewer steps.
            for (int frame = 0; frame < 10; ++frame) {
                match.Step(0.1f);
            }
        }
        ASSERT_FALSE(loser.IsAlive());
        EXPECT_TRUE(attacker.IsAlive());
        EXPECT_EQ(ending->opened, (std::vector<std::string>{win ? "Ending Win" : "Ending Lose"}));
        // The window has entered: the presenter fills it from the match.
        view->entered.Raise();
        const auto hits = static_cast<long long>(
            match.scene
                ->Resolve<Quor::MVRP::Storage::ISingletonStorage<Rockets::Offenders::IOffendersHitHistory>>()
                ->Value()
                ->HitHistory()
                .Count());
        ASSERT_GT(hits, 0);
        // Each hit counts 15 megatons: 4 hits read 60.
        EXPECT_EQ(view->statistics.Megatons.Value, 15 * hits);
        EXPECT_GE(view->statistics.NationsDestroyed.Value, 1);
        EXPECT_GT(view->statistics.NationsDestroyed.Fraction, 0.0f);
        EXPECT_EQ(view->statistics.EnemyCount, 1);
        EXPECT_EQ(view->statistics.SuperpowerTerm, "Tabellenblatt1/" + local->StaticData()->Name());
        EXPECT_NE(view->statistics.TimePlayed, "00:00:00");
        // Every poster of the match finds its announcer.
        EXPECT_NE(match.scene->TryResolve<UiSystem::IAnnouncer<Cities::CityData>>(), nullptr);
        EXPECT_NE(match.scene->TryResolve<UiSystem::IAnnouncer<UiSystem::ImminentImpactAnnouncementData>>(),
                  nullptr);
        EXPECT_NE(match.scene->TryResolve<UiSystem::IAnnouncer<Research::ResearchAnnouncementData>>(),
                  nullptr);
        EXPECT_NE(match.scene->TryResolve<UiSystem::IAnnouncer<std::string>>(), nullptr);
        EXPECT_NE(match.scene->TryResolve<UiSystem::IAnnouncer<Diplomacy::DiplomacyAnnouncementData>>(),
                  nullptr);
        const auto announcers = match.scene->Resolve<UiSystem::SuperpowerAnnouncers>();
        // Walks the values from 0 to COUNT - 1, so an announcement type without an announcer fails
        // here, naming its number.
        for (int type = 0; type < UiSystem::SuperpowerAnnouncers::COUNT; ++type) {
            EXPECT_NE(announcers->Get(static_cast<UiSystem::SuperpowerAnnouncementType>(type)), nullptr)
                << type;
        }
        EXPECT_FALSE(match.gameSave->Read().HasSavedMatch()) << "the ended match is no longer saved";
        // A request after the end must not bring the save back, or the finished match could be
        // continued from the menu.
        match.root->Resolve<Serialization::SerializationRequest>()->Notify();
        EXPECT_FALSE(match.gameSave->Read().HasSavedMatch()) << "nor saved again";
    }
}

TEST(GameScene, ALiveMatchWithRocketsInFlightContinuedForNoTimeSavesTheSameBytes) {
    std::string saved;
    {
        Match match(NewMatchDescription(5, 2));
        match.RunSetUp();
        ASSERT_TRUE(match.scene->Resolve<Game::GameDataSetup>()->IsFinished());
        auto& players = match.Session()->Players();
        // Player 1 attacks player 0 and player 0 attacks player 2, so the save holds orders of two
        // sides.
        Testing::ScriptedOrders(*match.scene, *players[1]->Superpower(), *players[0]->Superpower());
        Testing::ScriptedOrders(*match.scene, *players[0]->Superpower(), *players[2]->Superpower());
        for (int frame = 0; frame < 60; ++frame) {  // a second into the orders
            match.Step();
        }
        ASSERT_FALSE(
            match.scene->Resolve<Quor::MVRP::Storage::IEntitiesStorage<Rockets::Offenders::IOffender>>()
                ->Entities()
                .empty())
            << "no rocket in flight";
        // The match has to be saved while a rocket is in flight, which the assertion above
        // secures; otherwise flying rockets would not be part of the comparison.
        saved = match.Save();
        ASSERT_FALSE(saved.empty());
    }
    Match continued(Continuing(saved), saved);
    // The set-up's frames let no game time pass.
    for (int frame = 0; frame < 100 && !continued.scene->Resolve<Game::GameDataSetup>()->IsFinished();
         ++frame) {
        // RunSetUp is not used because it steps with the default frame time, and passing time
        // would move the rockets and change the save.
        continued.Step(0.0f);
    }
    ASSERT_TRUE(continued.scene->Resolve<Game::GameDataSetup>()->IsFinished());
    EXPECT_FALSE(
        continued.scene->Resolve<Quor::MVRP::Storage::IEntitiesStorage<Rockets::Offenders::IOffender>>()
            ->Entities()
            .empty());
    // Saving again right after the set-up completes the round trip: a saved value that is lost or
    // altered on reading shows up as a different text.
    const std::string again = continued.Save();
    EXPECT_TRUE(again == saved) << "the continued match saves other bytes";
}

}  // namespace
}  // namespace Quorvel::Testing
