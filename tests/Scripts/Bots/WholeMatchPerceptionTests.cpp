/*
 * Looks at a whole busy match through the eyes of its bots. The first test values all tiles and
 * damages imaginary copies of countries and nations, then requires the saved match to be
 * unchanged, so the copies must share no mutable state with the models. The second checks who
 * holds grudges against whom. The third prints one bot's view of the nations and checks that the
 * figures are finite and not negative.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include <fmt/format.h>

#include "Bots/BotsController.h"
#include "Bots/Grudges/IGrudge.h"
#include "Bots/Perception/NationImaginaryState.h"
#include "Bots/Perception/NationValuePerceptionFactory.h"
#include "Bots/Personalities/BotPersonalities.h"
#include "BusyMatch.h"

namespace Quorvel::Testing {
namespace {

using Storage = Quor::MVRP::Storage::IEntitiesStorage<Superpowers::ISuperpower>;

using Busy = BusyMatch;

TEST(WholeMatchPerception, PerceivingAndImaginingTheWholeMatchChangesNoModel) {
    Busy busy;
    auto perceptions = busy.Get<Bots::Perception::INationValuePerceptionFactory>();
    auto countries = busy.Get<Bots::Perception::CountryImaginaryState::Repository>();
    auto nations = busy.Get<Bots::Perception::NationImaginaryState::Repository>();
    const auto bots = busy.Get<Bots::BotsController>()->Bots();
    ASSERT_EQ(bots.size(), 5u);
    const std::string before = busy.match.Save();

    const int tiles = static_cast<int>(busy.Get<Globe::IGlobeInfo>()->Tiles().size());
    for (const auto& bot : bots) {
        for (const auto& power : busy.Get<Storage>()->Entities()) {
            bot->PerceiveOpponent(power->StaticData()->SuperpowerId());
        }
        bot->PerceiveSelf();
        for (int tile = 0; tile < tiles; ++tile) {
            // All tiles are valued, whether or not a nation stands on them.
            perceptions->Create(bot->SuperpowerId(), tile, bot->Personality());
        }
    }
    for (const auto& country :
         busy.Get<Quor::MVRP::Storage::IEntitiesStorage<Countries::ICountry>>()->Entities()) {
        // The damage goes to an imaginary copy. If the copy shared its hit points with the model,
        // the second save would differ.
        countries->Create(*country)->DealDamage(1000.0f);
    }
    for (const auto& nation :
         busy.Get<Quor::MVRP::Storage::IEntitiesStorage<Nations::INation>>()->Entities()) {
        auto copy = nations->Create(*nation);
        // Rockets, silo capacity and country are changed in turn, as these are parts a shallow
        // copy could share with the real nation. The copy is valued after the changes, so the
        // factory also meets a nation with rockets but no silo capacity.
        copy->Silos()->GetRockets(Rockets::WeaponType::ICBM).ModifyReadyCount(3);
        copy->SetSiloCapacity(0);
        copy->Country()->DealDamage(1000.0f);
        perceptions->Create(copy->Owner(), *copy, bots.front()->Personality());
    }

    const std::string after = busy.match.Save();
    EXPECT_EQ(after.size(), before.size());
    EXPECT_TRUE(after == before) << "the saved match changed";
}

TEST(WholeMatchPerception, EveryBotHoldsAGrudgeAgainstEveryOtherSuperpowerAndTheLocalPlayerNone) {
    Busy busy;
    const auto powers = busy.Get<Storage>()->Entities();
    const auto bots = busy.Get<Bots::BotsController>();
    // Summed over all bots, since a particular bot may not have been shot at.
    float held = 0.0f;
    for (const auto& power : powers) {
        const int id = power->StaticData()->SuperpowerId();
        // A superpower without a bot under its id is the local player's.
        if (!bots->GetBotBySuperpowerId(id)) {
            EXPECT_EQ(power->Grudges().Count(), 0u) << "the local player holds none";
            continue;
        }
        // Together with the id check below, this leaves a bot's superpower no grudge against
        // itself.
        EXPECT_EQ(power->Grudges().Count(), powers.size() - 1) << id;
        for (const auto& grudge : power->Grudges()) {
            EXPECT_NE(grudge->OpponentId(), id);
            held += grudge->DamageLaunched();
        }
    }
    EXPECT_GT(held, 0.0f) << "two busy minutes launch at the bots";
}

// For a developer: every nation of the shipped globe's match as one bot sees it, printed so the
// numbers can be read (run bots_match_tests with --gtest_filter=*Dump*).
TEST(WholeMatchPerception, DumpEveryNationFromOneBeholder) {
    Busy busy;
    const auto perceptions = busy.Get<Bots::Perception::INationValuePerceptionFactory>();
    const auto bot = busy.Get<Bots::BotsController>()->Bots().front();
    const auto globe = busy.Get<Globe::IGlobeInfo>();
    std::string table =
        fmt::format("Seen by superpower {0}, {1}\n", bot->SuperpowerId(), bot->Personality().ToString());
    table += fmt::format("{:>5} {:<28} {:>5} {:>8} {:>8} {:>8} {:>8}  hp/adj/self/foe/att/var/def/silo/act\n",
                         "tile", "country", "owner", "offense", "defense", "produce", "overall");
    int rows = 0;
    for (const auto& nation :
         busy.Get<Quor::MVRP::Storage::IEntitiesStorage<Nations::INation>>()->Entities()) {
        const auto p = perceptions->Create(bot->SuperpowerId(), nation->GraphId(), bot->Personality());
        // Infinity would pass the comparisons with 0 below, so finiteness needs its own check.
        EXPECT_TRUE(std::isfinite(p->Overall()));
        EXPECT_GE(p->Offense(), 0.0f);
        EXPECT_GE(p->Defense(), 0.0f);
        EXPECT_GE(p->Production(), 0.0f);
        // The graph id doubles as the index into the globe's tiles. Names are cut to 28 to keep
        // the columns in line.
        table += fmt::format(
            "{:>5} {:<28} {:>5} {:>8.3f} {:>8.3f} {:>8.3f} {:>8.3f}  {:.0f}/{}/{}/{}/{}/{}/{}/{}/{:.2f}\n",
            p->CountryGraphId(),
            globe->Tiles()[static_cast<std::size_t>(p->CountryGraphId())]->Name().substr(0, 28), p->Owner(),
            p->Offense(), p->Defense(), p->Production(), p->Overall(), p->HitPoints(), p->TilesAdjacency(),
            p->SelfAdjacency(), p->EnemiesAdjacency(), p->AttackersCount(), p->RocketsVariety(),
            p->DefendersCount(), p->SiloCapacity(), p->ActivityProgress());
        ++rows;
    }
    // Printed in one piece after the loop, so messages from failed checks do not land between the
    // rows.
    std::fputs(table.c_str(), stdout);
    // Guards against an empty storage, with which the loop would check nothing.
    EXPECT_GT(rows, 5);
}

}  // namespace
}  // namespace Quorvel::Testing
