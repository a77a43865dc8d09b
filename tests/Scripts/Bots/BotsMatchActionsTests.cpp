#include <gtest/gtest.h>

#include <memory>

#include "Bots/Actions/BotPossibleActionFactory.h"
#include "Bots/BotsController.h"
#include "Diplomacy/IWorldDiplomacy.h"
#include "Game/Scene/GameDataSetup.h"
#include "GameSceneWorld.h"

// The bots' pact proposals in a match as the game scene builds it: superpower 1 is the player's.
namespace Quorvel::Testing {
namespace {

struct Match : GameSceneWorld {
    explicit Match(int opponents) : GameSceneWorld(NewMatchDescription(1, opponents)) {
        while (!scene->Resolve<Game::GameDataSetup>()->IsFinished()) {
            Step();
        }
        // The driver stays still; the test asks for the candidates itself.
        driver->SetFreeze(true);
        driver->PerceptionTick();
    }
    std::shared_ptr<Bots::Actions::IActionValuePerception> Proposal(int id) {
        return actions->CreateNegotiations(*driver->GetBotBySuperpowerId(id), driver->Bots());
    }
    int Target(const std::shared_ptr<Bots::Actions::IActionValuePerception>& proposal) {
        return dynamic_cast<Bots::Actions::PossibleNegotiations&>(*proposal).TargetPower();
    }
    bool Negotiating(int id) { return actions->IsNegotiating(*driver->GetBotBySuperpowerId(id)); }

    std::shared_ptr<Bots::BotsController> driver = scene->Resolve<Bots::BotsController>();
    std::shared_ptr<Bots::Actions::BotPossibleActionFactory> actions =
        scene->Resolve<Bots::Actions::BotPossibleActionFactory>();
};

TEST(BotNegotiations, NoneWhenTheOnlyOtherPowerIsThePlayer) {
    Match match(1);
    EXPECT_EQ(match.Proposal(2), nullptr);
}

TEST(BotNegotiations, ABotProposesToAWillingBotNeverThePlayerAndNoneWhileInTalksOrAPact) {
    Match match(3);
    ASSERT_NE(match.Proposal(2), nullptr);
    const int first = match.Target(match.Proposal(2));
    EXPECT_NE(first, 1);
    EXPECT_NE(first, 2);

    // Every other bot remembers superpower 2 as its best target, so none would agree.
    for (const int id : {3, 4}) {
        match.driver->GetBotBySuperpowerId(id)->SetLastRememberedBestTargetOwner(2);
    }
    EXPECT_EQ(match.Proposal(2), nullptr);
    for (const int id : {3, 4}) {
        match.driver->GetBotBySuperpowerId(id)->SetLastRememberedBestTargetOwner(-1);
    }

    match.Proposal(2)->Perform();
    EXPECT_TRUE(match.Negotiating(2));
    EXPECT_TRUE(match.Negotiating(first));
    EXPECT_EQ(match.Proposal(2), nullptr) << "in talks";
    const int other = first == 3 ? 4 : 3;
    EXPECT_FALSE(match.Negotiating(other));
    EXPECT_EQ(match.Proposal(other), nullptr) << "everyone else is the player or in talks";

    for (int frame = 0; frame < 60 * 60; ++frame) {
        match.Step();
    }
    EXPECT_FALSE(match.Negotiating(2)) << "the talks have ended";
    EXPECT_EQ(match.Proposal(2), nullptr) << "in a pact";
    // The pact of 2 and its partner holds no player and both consent: the third may join it.
    const auto joining = match.Proposal(other);
    ASSERT_NE(joining, nullptr);
    EXPECT_TRUE(match.Target(joining) == 2 || match.Target(joining) == first);
}

}  // namespace
}  // namespace Quorvel::Testing
