/*
 * Runs a busy match for a while, lets the bots work out the actions open to them, and requires the
 * saved match to be identical before and after. Valuing a candidate is thus held to reading the
 * models without changing them. The counters keep the comparison from being empty: if one of the
 * counted groups yields no candidate, the test fails.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "Ability/State/AbilityState.h"
#include "Bots/Actions/BotPossibleActionFactory.h"
#include "Bots/BotsController.h"
#include "Bots/Superweapons/SuperweaponActionsProvider.h"
#include "BusyMatch.h"
#include "Nations/NationsController.h"
#include "Superpowers/Abilities/ISuperpowerAbilities.h"

namespace Quorvel::Testing {
namespace {

using GameActions::GameActionType;

TEST(WholeMatchCandidates, ValuingEveryCandidateOfEveryBotChangesNoModel) {
    BusyMatch busy;
    // The driver keeps every nation busy; left alone for a while, some finish their work.
    for (int frame = 0; frame < 8 * 60; ++frame) {
        busy.match.world.Step(DrivenMatch::Frame);
    }
    const auto powers = busy.Get<Quor::MVRP::Storage::IEntitiesStorage<Superpowers::ISuperpower>>();
    // Every superweapon ready, so that each bot's strategies value their shots as well.
    for (const auto& power : powers->Entities()) {
        if (const auto abilities = power->Abilities()) {
            // Done before the first save, because these calls themselves change the match.
            abilities->Superweapon1()->SetState(Ability::State::AbilityState::Ready);
            abilities->Superweapon2()->SetState(Ability::State::AbilityState::Ready);
        }
    }
    const auto actions = busy.Get<Bots::Actions::BotPossibleActionFactory>();
    const auto superweapons = busy.Get<Bots::Superweapons::SuperweaponActionsProvider::Factory>();
    const auto nations = busy.Get<Nations::NationsController>();
    const auto offenders = busy.Get<Quor::MVRP::Storage::IEntitiesStorage<Rockets::Offenders::IOffender>>();
    const auto bots = busy.Get<Bots::BotsController>()->Bots();
    ASSERT_EQ(bots.size(), 5u);
    const std::string before = busy.match.Save();

    int own = 0, attacks = 0, strikes = 0, defences = 0, shots = 0;
    for (const auto& bot : bots) {
        // Starts from an empty perception and fills it with the opponents and the bot's own
        // nations; the loop below draws its tiles from it.
        bot->NationsPerception().Clear();
        for (const auto& power : powers->Entities()) {
            bot->PerceiveOpponent(power->StaticData()->SuperpowerId());
        }
        bot->PerceiveSelf();
        const int me = bot->SuperpowerId();
        for (const auto& [graphId, seen] : bot->NationsPerception()) {
            const auto nation = nations->GetNationByCountryId(graphId);
            // A perceived tile without a nation offers nothing to act from or to attack.
            if (!nation) {
                continue;
            }
            // An owner equal to the bot's id makes the nation a place to act from; another owner
            // of 0 or more makes it a target.
            if (seen->Owner() == me) {
                own += static_cast<int>(actions->Create(GameActionType::Expand, *bot, nation).size());
                own += static_cast<int>(actions->Create(GameActionType::Construct, *bot, nation).size());
            } else if (seen->Owner() >= 0) {
                attacks += static_cast<int>(actions->CreateAttacks(*bot, nation, 0.25f).size());
                // Adds up rockets and not actions, so a strike that uses none does not count.
                strikes += actions->CreateDravel(*bot, *nation)->RocketsUsed();
            }
        }
        defences += static_cast<int>(actions->CreateDefenses(*bot).size());
        const auto provider = superweapons->Create(*bot);
        shots += static_cast<int>(provider->GetAggressiveActions().size());
        shots += static_cast<int>(provider->GetExpansionActions().size());
        Bots::Superweapons::PerceivedImpact impact;
        for (const auto& rocket : offenders->Entities()) {
            // Rockets of all other powers go in, wherever they are heading.
            if (rocket->OwnerId() != me) {
                impact.emplace_back(rocket, Bots::Perception::GeneralValuePerception());
            }
        }
        shots += static_cast<int>(provider->GetDefensiveActions(impact).size());
    }
    // Every kind was valued, superweapons included.
    EXPECT_GT(own, 0);
    EXPECT_GT(attacks, 0);
    EXPECT_GT(strikes, 0);
    EXPECT_GT(defences, 0);
    EXPECT_GT(shots, 0);

    const std::string after = busy.match.Save();
    EXPECT_EQ(after.size(), before.size());
    // Compared inside EXPECT_TRUE so that a mismatch does not print two whole saves; the size
    // check before it gives a first hint.
    EXPECT_TRUE(after == before) << "the saved match changed";
}

}  // namespace
}  // namespace Quorvel::Testing
