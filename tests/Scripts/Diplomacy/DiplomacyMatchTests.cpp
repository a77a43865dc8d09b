/*
 * Plays diplomacy through a complete game scene, from set-up to a saved and continued match. The
 * player's request to a bot becomes talks, the talks become a pact, and the save taken after that
 * is the only thing handed to a second scene, which must show the same pact and still let the
 * player leave it. The helpers read state by resolving services from the scene's container, so
 * they are called once set-up has run.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "CapturingLog.h"
#include "Diplomacy/DiplomacyCommands.h"
#include "Diplomacy/DiplomacyController.h"
#include "DrivenMatch.h"
#include "Game/Match/IGameSessionController.h"
#include "Game/Scene/GameDataSetup.h"
#include "GameSceneWorld.h"
#include "Serialization/SerializationRequest.h"
#include "Superpowers/SuperpowerExtensions.h"
#include "di/IFactory.h"

namespace Quorvel::Testing {
namespace {

using Utilities::Logging::LogSeverity;

// Stops after 100 steps, so a set-up that never finishes fails instead of hanging. The ASSERT
// returns from this helper only; the calling test carries on after a failure.
void RunSetUp(GameSceneWorld& world) {
    const auto setup = world.scene->Resolve<Game::GameDataSetup>();
    for (int frame = 0; frame < 100 && !setup->IsFinished(); ++frame) {
        world.Step();
    }
    ASSERT_TRUE(setup->IsFinished());
}

// Keeps the order of the pacts and of their members, so comparisons with the result are
// order-sensitive.
std::vector<std::vector<int>> PactsOf(GameSceneWorld& world) {
    std::vector<std::vector<int>> pacts;
    for (const auto& pact : world.scene->Resolve<Diplomacy::DiplomacyController>()->World()->Treaties()) {
        auto& ids = pacts.emplace_back();
        for (const auto& member : pact->ParticipatingPowers()) {
            ids.push_back(member->StaticData()->SuperpowerId());
        }
    }
    return pacts;
}

std::shared_ptr<Superpowers::ISuperpower> PowerOf(GameSceneWorld& world, int id) {
    return Superpowers::SuperpowerExtensions::Find(
        *world.scene->Resolve<Quor::MVRP::Storage::IEntitiesStorage<Superpowers::ISuperpower>>(), id);
}

TEST(DiplomacyInAMatch, TheDiplomacyStateOpensAndThePlayersTalksWithABotMakeAPactThatAContinuedMatchKeeps) {
    CapturingLog log;
    std::string saved;
    // Read from a separate description; the scene below is built from the same arguments, so the
    // id is expected to match.
    const int opponent = NewMatchDescription(3, 2)->BotsSetup().front().SuperpowerId;
    {
        GameSceneWorld world(NewMatchDescription(3, 2));
        RunSetUp(world);
        world.scene->Resolve<Quor::DI::IFactory<Diplomacy::DiplomacyCommand>>()->Create()->Execute();
        EXPECT_EQ(world.scene->Resolve<Game::Session::IGameSessionController>()->CurrentState()->Type(),
                  Game::State::GameSessionStateType::Diplomacy);

        const auto player = PowerOf(world, 3);
        const auto diplomacy = world.scene->Resolve<Diplomacy::DiplomacyController>()->World();
        ASSERT_TRUE(player->NegotiateCommand()->CanExecute(opponent));
        player->NegotiateCommand()->Execute(opponent);
        ASSERT_EQ(diplomacy->TalksInProgress().Count(), 1u) << "the bot consents";
        world.scene->Resolve<Diplomacy::AbortTalksCommand>()->Execute();
        EXPECT_EQ(diplomacy->TalksInProgress().Count(), 0u) << "closing the window ends them";

        // The aborted talks left nothing behind, so the same request can be made again.
        player->NegotiateCommand()->Execute(opponent);
        for (int frame = 0; frame < 60 * 20; ++frame) {
            world.Step();
        }
        // The receiver's side comes first: the bot was asked, so it precedes the player, 3.
        EXPECT_EQ(PactsOf(world), (std::vector<std::vector<int>>{{opponent, 3}}));
        EXPECT_TRUE(player->LeavePactCommand()->CanExecute());
        world.root->Resolve<Serialization::SerializationRequest>()->Notify();
        saved = world.gameSave->Read().Base64GameData.value_or("");
    }
    ASSERT_FALSE(saved.empty());
    // The save goes in twice: through the description and into the container's persistent store.
    GameSceneWorld continued(ContinueDescription(saved), [&saved](Quor::DI::Container& c) {
        c.Resolve<Quorvel::PersistentData::IPersistentDataAccess<Game::PersistentData::PersistentGameSave>>()
            ->WriteImmediate(Game::PersistentData::PersistentGameSave(saved));
    });
    RunSetUp(continued);
    EXPECT_EQ(PactsOf(continued), (std::vector<std::vector<int>>{{opponent, 3}}));
    const auto player = PowerOf(continued, 3);
    ASSERT_TRUE(player->LeavePactCommand()->CanExecute());
    player->LeavePactCommand()->Execute();
    EXPECT_EQ(PactsOf(continued), std::vector<std::vector<int>>{});
    // The log was opened before the first scene, so this covers both matches.
    EXPECT_EQ(log.Messages(LogSeverity::Error), std::vector<std::string>{});
}

}  // namespace
}  // namespace Quorvel::Testing
