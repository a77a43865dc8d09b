/*
 * These tests check how a bot values its possible attacks on a target nation and what performing
 * one does. A fixture puts two superpowers on neighbouring tiles and gives the bot's nations stub
 * commands that count launches instead of firing. The expected worth is worked out separately, by
 * damaging an imagined copy of the target's country and comparing the bot's perception before and
 * after. That figure is then held against the candidates the action factory returns. The last test
 * covers the strike that uses all the planned rockets at once and depends on the ability's
 * cooldown.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "AttackStub.h"
#include "Bots/Actions/BotPossibleActionFactory.h"
#include "Bots/Perception/GeneralValuePerception.h"
#include "BotsWorld.h"
#include "Countries/DamageSystem/IDamageDealer.h"
#include "Game/Session/RemotePlayerSetup.h"
#include "Superpowers/Abilities/ISuperpowerAbilities.h"

namespace Quorvel::Testing {
namespace {

using Bots::Actions::PossibleAttack;
using Bots::Perception::GeneralValuePerception;
using Rockets::WeaponType;

// An attack command that would fire one chosen type anywhere; counts its launches.
class TypedAttack final : public AttackStub {
public:
    TypedAttack(std::shared_ptr<OffenderRows> rows, WeaponType type) : rows_(std::move(rows)), type_(type) {}
    void Execute() override {}
    // Only this targeted overload counts, so a launch count of 1 shows that the command was given
    // a position and was run once.
    void Execute(glm::vec3) override { ++launches; }
    const Rockets::OffenderData* SelectedOffenderData() const override {
        return &rows_->GetOffenderData(type_);
    }
    int launches = 0;

private:
    // Shared with the world, so the row handed out by pointer does not lose its table while the
    // command lives.
    std::shared_ptr<OffenderRows> rows_;
    WeaponType type_;
};

// Superpower 1 on tile 4; the bot, superpower 2, on tiles 7 and 6 (6 borders 4).
struct Attacks : BotsWorld {
    // The order {7, 6} matters: when both nations can fire the same type, the candidate is
    // expected to come from tile 7, the first one listed.
    Attacks() {
        one = AddSuperpower(1, {4});
        two = AddSuperpower(2, {7, 6});
        target = nations->GetNationByCountryId(4);
        bot =
            bots->Create(2, Game::Session::RemotePlayerSetup(0, WeaponType::Tsar, WeaponType::Trident, 2, 0));
    }
    // The readied rocket is a Cruise one whatever `type` says; the type an attack is valued with
    // comes from the command's selected row. The command is returned so that a test can read its
    // launches.
    std::shared_ptr<TypedAttack> Fire(int graphId, WeaponType type) {
        const auto nation = nations->GetNationByCountryId(graphId);
        nation->Silos()->GetRockets(WeaponType::Cruise).ModifyReadyCount(1);
        auto command = std::make_shared<TypedAttack>(rows, type);
        nation->SetAttackCommand(command);
        return command;
    }
    // The loss the bot sees when the target's country takes `points` as damage.
    GeneralValuePerception Loss(int graphId, int points) {
        // Damage goes to a copy, so the real country keeps its hit points and the same loss can be
        // computed again or compared with the factory's result.
        const auto copy = imaginedCountries->Create(*countries->GetCountry(graphId));
        const GeneralValuePerception before(*perceptions->Create(2, *copy, bot->Personality()));
        copy->DealDamage(static_cast<float>(points));
        // A destroyed country counts with its whole earlier value, not with the difference between
        // two perceptions.
        if (copy->IsDestroyed()) {
            return before.Abs();
        }
        return (GeneralValuePerception(*perceptions->Create(2, *copy, bot->Personality())) - before).Abs();
    }
    // The blast is centred on tile 4 whichever tile is asked about; a tile missing from the
    // forecast gets 0.
    int PointsOn(int graphId, WeaponType type) {
        for (const auto& [id, points] :
             scene->Resolve<Countries::DamageSystem::IDamageDealer>()->ForecastDamageDistribution(
                 CountryPosition(4), RowOf(type).ImpactRadius())) {
            if (id == graphId) {
                return points;
            }
        }
        return 0;
    }
    // Initialised from the base's scene, which exists by then because the base is constructed
    // before this member and before the constructor body.
    std::shared_ptr<Bots::Actions::BotPossibleActionFactory> actions =
        scene->Resolve<Bots::Actions::BotPossibleActionFactory>();
    std::shared_ptr<Superpowers::ISuperpower> one;
    std::shared_ptr<Superpowers::ISuperpower> two;
    std::shared_ptr<Nations::INation> target;
    std::shared_ptr<Bots::IBot> bot;
};

TEST(PossibleAttacks, OnePerTypeFromTheFirstNationScaledByMercy) {
    Attacks world;
    world.Fire(7, WeaponType::IRBM);
    world.Fire(6, WeaponType::IRBM);
    world.countries->GetCountry(4)->SetHitPoints(30.0f);  // below the hit points' cap, so a hit costs
    const int points = world.PointsOn(4, WeaponType::IRBM);
    ASSERT_GT(points, 0);
    ASSERT_EQ(world.PointsOn(6, WeaponType::IRBM), 0) << "the test rows' blast stays on its tile";
    const auto full = world.Loss(4, points);
    ASSERT_GT(full.Overall(), 0.0f);

    struct Case {
        float mercy, bias;
    };
    // The worth is scaled by 1 - mercy, held between 0 and 1: mercy 0.25 leaves 0.75 of the loss,
    // -0.5 gives 1 and not 1.5, and 3 gives 0 and not -2. A worthless attack still stays in the
    // list.
    for (const auto c : {Case{-0.5f, 1.0f}, Case{0.25f, 0.75f}, Case{1.0f, 0.0f}, Case{3.0f, 0.0f}}) {
        const auto list = world.actions->CreateAttacks(*world.bot, world.target, c.mercy);
        ASSERT_EQ(list.size(), 1u) << "one IRBM candidate, also when it is worth nothing";
        const auto& attack = dynamic_cast<PossibleAttack&>(*list[0]);
        // Tiles 7 and 6 both offer an IRBM, yet one candidate results, and it belongs to the first
        // nation.
        EXPECT_EQ(attack.Origin(), world.nations->GetNationByCountryId(7));
        EXPECT_EQ(attack.TargetSuperpowerId(), 1);
        EXPECT_EQ(attack.TargetGraphId(), 4);
        EXPECT_EQ(attack.CommandParam(), world.CountryPosition(4));
        EXPECT_FLOAT_EQ(attack.Defense(), full.Defense() * c.bias) << c.mercy;
        EXPECT_FLOAT_EQ(attack.Offense(), full.Offense() * c.bias) << c.mercy;
        EXPECT_FLOAT_EQ(attack.Production(), full.Production() * c.bias) << c.mercy;
    }
    EXPECT_EQ(world.actions->Create(GameActions::GameActionType::Attack, *world.bot, world.target).size(),
              1u);
    // Without a target the result is an empty list, not an error.
    EXPECT_TRUE(world.actions->CreateAttacks(*world.bot, nullptr, 0.0f).empty());
    EXPECT_EQ(world.target->Country()->HitPoints(), 30.0f) << "valuing damages nothing";
}

TEST(PossibleAttacks, ADestroyedVictimLosesItsWholeValueADamagedOneItsDrop) {
    for (const bool destroyed : {true, false}) {
        Attacks world;
        const auto command = world.Fire(7, WeaponType::Cruise);
        const int points = world.PointsOn(4, WeaponType::Cruise);
        // The hit points are set around the forecast: with 40 points, 39 would be destroyed by the
        // hit and 70 would survive it with 30 left.
        world.countries->GetCountry(4)->SetHitPoints(destroyed ? static_cast<float>(points) - 1.0f
                                                               : static_cast<float>(points) + 30.0f);
        // Copied after the hit points are set, so `before` describes the same country that the
        // factory is about to value.
        const auto copy = world.imaginedCountries->Create(*world.countries->GetCountry(4));
        const GeneralValuePerception before(*world.perceptions->Create(2, *copy, world.bot->Personality()));
        const auto list = world.actions->CreateAttacks(*world.bot, world.target, 0.0f);
        ASSERT_EQ(list.size(), 1u);
        const auto expected = destroyed ? before.Abs() : world.Loss(4, points);
        EXPECT_FLOAT_EQ(list[0]->Defense(), expected.Defense()) << destroyed;
        EXPECT_FLOAT_EQ(list[0]->Offense(), expected.Offense()) << destroyed;
        EXPECT_FLOAT_EQ(list[0]->Production(), expected.Production()) << destroyed;
        if (!destroyed) {
            EXPECT_LT(list[0]->Overall(), before.Overall()) << "only the hit points' drop";
        }
        list[0]->Perform();
        EXPECT_EQ(command->launches, 1) << "performing fires the origin's attack command";
    }
}

TEST(PossibleAttacks, AnOwnNationInTheBlastRemovesThatTypeOnly) {
    Attacks world;
    // The wider row has to be in the table before the forecast and the candidates are computed,
    // since both read the blast radius from it.
    auto wide = Row(WeaponType::IRBM, 1.0f, 1.5f, 10.0f);
    wide.MaxGlobeRange = {1.0f};
    world.rows->Add(wide);
    world.Fire(7, WeaponType::IRBM);
    world.Fire(6, WeaponType::Cruise);
    ASSERT_GT(world.PointsOn(6, WeaponType::IRBM), 0) << "the wide blast reaches the bot's tile 6";
    // The IRBM from tile 7 would also hit the bot's own tile 6 and is dropped, while the Cruise
    // attack from tile 6 remains. The rejection is therefore per type, not for the whole target.
    const auto list = world.actions->CreateAttacks(*world.bot, world.target, 0.0f);
    ASSERT_EQ(list.size(), 1u);
    EXPECT_EQ(list[0]->Origin(), world.nations->GetNationByCountryId(6))
        << "the cruise rocket's narrow blast";
}

TEST(PossibleAttacks, ABlastOverFreeCountriesOnlyIsWorthNothing) {
    Attacks world;
    world.Fire(7, WeaponType::Cruise);
    ASSERT_GT(world.PointsOn(4, WeaponType::Cruise), 0);
    // The target falls after the bot saw it: its tile is a free country now.
    world.countries->GetCountry(4)->DealDamage(1000.0f);
    ASSERT_EQ(world.nations->GetNationByCountryId(4), nullptr);
    // The forecast still puts damage on the tile, so the zero worth below comes from the tile
    // having no nation and not from a blast that misses.
    ASSERT_GT(world.PointsOn(4, WeaponType::Cruise), 0);
    const auto list = world.actions->CreateAttacks(*world.bot, world.target, 0.0f);
    ASSERT_EQ(list.size(), 1u);
    EXPECT_EQ(list[0]->Defense(), 0.0f);
    EXPECT_EQ(list[0]->Offense(), 0.0f);
    EXPECT_EQ(list[0]->Production(), 0.0f);
}

TEST(PossibleDravel, IsWorthTheTargetTimesTheRocketsThatReachIt) {
    Attacks world;
    world.Armed(*world.two, 3);
    // Perceiving the opponent fills the entry for tile 4 that the next line reads and that the
    // strike is valued from.
    world.bot->PerceiveOpponent(1);
    const float worth = world.bot->NationsPerception().At(4)->Overall();
    const auto strike = world.actions->CreateDravel(*world.bot, *world.target);
    EXPECT_EQ(strike->RocketsUsed(), 6);
    // Two nations armed with 3 rockets give 6, and the offense is six times the perceived worth of
    // the target; defense stays 0.
    EXPECT_FLOAT_EQ(strike->Offense(), worth * 6.0f);
    EXPECT_EQ(strike->Defense(), 0.0f);
    EXPECT_EQ(strike->TargetGraphId(), 0);
    const auto loading = world.two->Abilities()->Dravel()->Cooldown();
    ASSERT_NE(loading, nullptr);
    // Half loaded, the strike launches nothing, and the same action object can be performed again
    // once progress reaches 1.
    loading->SetProgress(0.5f);
    strike->Perform();
    EXPECT_TRUE(world.offenders->Entities().empty()) << "the strike waits for a loaded ability";
    loading->SetProgress(1.0f);
    strike->Perform();
    EXPECT_EQ(world.offenders->Entities().size(), 6u) << "the planned rockets";

    Attacks unarmed;
    unarmed.bot->PerceiveOpponent(1);
    const auto none = unarmed.actions->CreateDravel(*unarmed.bot, *unarmed.target);
    EXPECT_EQ(none->RocketsUsed(), 0);
    EXPECT_EQ(none->Overall(), 0.0f);
    // Having no rockets merely gives a strike worth 0, but a target the bot has never perceived
    // has no entry to look up, so creation throws.
    Attacks unseen;
    EXPECT_THROW(unseen.actions->CreateDravel(*unseen.bot, *unseen.target), std::out_of_range);
}

}  // namespace
}  // namespace Quorvel::Testing
