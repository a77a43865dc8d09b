#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "AbilityWorld.h"
#include "GameActions/EmptyExecuteGlobeActionCommandDecorator.h"

namespace {

using namespace Quorvel;
using Game::State::GameSessionStateType;
using Quorvel::Testing::AbilityWorld;
using S = Ability::State::AbilityState;

using AbilityStorage = Quor::MVRP::Storage::IEntitiesStorage<Superpowers::Abilities::IAbility>;

void Arm(AbilityWorld& world, int id, int rockets) {
    world.NationsOf(*world.Power(id))
        .front()
        ->Silos()
        ->GetRockets(Rockets::WeaponType::Cruise)
        .ModifyReadyCount(rockets);
}

TEST(AbilitiesController, EverySuperpowerGetsFourSlotsAndOnlyTheLocalOneActsThroughThem) {
    AbilityWorld world;
    world.Join(1);
    world.Join(2);
    for (const int id : {1, 2}) {
        const auto abilities = world.AbilitiesOf(id);
        ASSERT_TRUE(abilities->IsInitialized());
        for (const auto& slot :
             {abilities->Dravel(), abilities->Scan(), abilities->Superweapon1(), abilities->Superweapon2()}) {
            ASSERT_TRUE(slot);
            EXPECT_EQ(slot->Owner(), id);
            EXPECT_TRUE(slot->StateMachine());
            const bool wrapped = dynamic_cast<GameActions::EmptyExecuteGlobeActionCommandDecorator*>(
                                     slot->AbilityCommand().get()) != nullptr;
            EXPECT_EQ(wrapped, id == 2);
        }
        Arm(world, id, 6);
    }
    const auto targeting = world.StateOf(GameSessionStateType::DravelPending);
    EXPECT_TRUE(world.AbilitiesOf(2)->Dravel()->AbilityCommand()->IsAvailable())
        << "availability is forwarded";
    world.AbilitiesOf(2)->Dravel()->Use();
    EXPECT_EQ(targeting->entered, 0);
    world.AbilitiesOf(1)->Dravel()->Use();
    EXPECT_EQ(targeting->entered, 1);
}

TEST(SuperweaponAbility, TheSlotCommandNeedsTheResearchAndALivingCapital) {
    AbilityWorld world;
    world.Join(1);
    const auto command = world.AbilitiesOf(1)->Superweapon1()->AbilityCommand();
    EXPECT_FALSE(command->IsAvailable());
    world.Power(1)->Effects().Set("Superweapon_1", true);
    EXPECT_TRUE(command->IsAvailable());
    const auto capital = world.Power(1)->Capital();
    world.Power(1)->SetCapital(nullptr);
    EXPECT_FALSE(command->IsAvailable());
    world.Power(1)->SetCapital(capital);
    EXPECT_TRUE(command->IsAvailable());
    capital->Country()->DealDamage(capital->Country()->HitPoints() + 1.0f);
    world.Power(1)->SetCapital(world.NationsOf(*world.Power(1)).front());
    EXPECT_TRUE(command->IsAvailable()) << "a new living capital";
}

TEST(SuperpowerAbilitiesPresenter, TheLocalAbilitiesGoToTheWindowAndTheGameShortcuts) {
    AbilityWorld world;
    world.Join(2);
    world.Join(1);
    const auto view = world.scene->Resolve<Testing::RecordingView>();
    const auto hotkeys = world.scene->Resolve<Testing::RecordingHotkeys>();
    const auto abilities = world.AbilitiesOf(1);
    EXPECT_EQ(view->set, (std::vector{abilities->Dravel(), abilities->Scan(), abilities->Superweapon1(),
                                      abilities->Superweapon2()}))
        << "only the local superpower's";
    // The match registers shortcuts of its own (the pause); these are the abilities'.
    const std::vector<Hotkeys::HotkeyAction> actions{
        Hotkeys::HotkeyAction::Dravel, Hotkeys::HotkeyAction::Scan, Hotkeys::HotkeyAction::FirstSuperweapon,
        Hotkeys::HotkeyAction::SecondSuperweapon};
    auto shortcuts = hotkeys->entries;
    std::erase_if(shortcuts, [&](const auto& entry) {
        return std::find(actions.begin(), actions.end(), entry.action) == actions.end();
    });
    ASSERT_EQ(shortcuts.size(), 4u);
    for (std::size_t i = 0; i < actions.size(); ++i) {
        EXPECT_EQ(shortcuts[i].action, actions[i]);
        EXPECT_EQ(shortcuts[i].group, Hotkeys::HotkeyGroup::Game);
    }

    const auto targeting = world.StateOf(GameSessionStateType::DravelPending);
    shortcuts[0].command->Execute();
    EXPECT_EQ(targeting->entered, 0) << "the strike is not ready";
    Arm(world, 1, 6);
    shortcuts[0].command->Execute();
    EXPECT_EQ(targeting->entered, 1);
}

TEST(AbilitiesController, SavedAbilitiesDoNotMultiplyOverSaveAndContinue) {
    std::string saved;
    std::size_t count = 0;
    {
        AbilityWorld world;
        world.Join(1);
        world.Join(2);
        count = world.scene->Resolve<AbilityStorage>()->Entities().size();
        saved = world.Save();
    }
    for (int cycle = 0; cycle < 2; ++cycle) {
        SCOPED_TRACE(cycle);
        AbilityWorld world(false);
        world.Load(saved);
        EXPECT_EQ(world.scene->Resolve<AbilityStorage>()->Entities().size(), count);
        EXPECT_TRUE(world.AbilitiesOf(1)->Dravel());
        saved = world.Save();
    }
}

// A match is played, saved and continued twice: the scan and the superweapon slots come back
// as they were saved, a new Dravel slot takes over the running strike cooldown before the
// window gets it, and the saved abilities do not multiply.
TEST(AbilitiesScenario, EverySlotResumesWhereItWasOverTwoSaveAndContinueCycles) {
    std::string saved;
    std::vector<int> savedIds;
    {
        AbilityWorld world;
        world.scene->Resolve<Quor::MVRP::Model::IModelFactory<Game::Session::IGameSession>>()->Create();
        world.Join(1);
        world.Join(2);
        const auto abilities = world.AbilitiesOf(1);

        // Research the first slot, build it, fire it, and build it again.
        world.Research(1, "SUPERWEAPON_1");
        for (int i = 0; i < 2400 && abilities->Superweapon1()->State() == S::Researching; ++i) {
            world.Step(0.25f);
        }
        ASSERT_EQ(abilities->Superweapon1()->State(), S::Researched);
        world.MakeReady(abilities->Superweapon1(), 1, "Superweapon_1");
        ASSERT_EQ(abilities->Superweapon1()->State(), S::Ready);
        abilities->Superweapon1()->Use();
        ASSERT_TRUE(world.Fire(1, Rockets::WeaponType::Tsar));
        ASSERT_EQ(abilities->Superweapon1()->State(), S::Researched);
        abilities->Superweapon1()->Use();
        ASSERT_EQ(abilities->Superweapon1()->State(), S::Building);

        // The second slot's research is under way.
        world.Research(1, "SUPERWEAPON_2");
        ASSERT_EQ(abilities->Superweapon2()->State(), S::Researching);

        // A Dravel strike, and a scan.
        Arm(world, 1, 6);
        ASSERT_EQ(abilities->Dravel()->State(), S::Ready);
        world.Notifier()->launched.Raise(world.Power(1));
        world.Power(1)->Effects().Set("TacticalHighlight", true);
        abilities->Scan()->Use();
        ASSERT_EQ(abilities->Scan()->State(), S::Cooldown);
        world.Run(4.0f);
        saved = world.Save();
        for (const auto& ability : world.scene->Resolve<AbilityStorage>()->Entities()) {
            savedIds.push_back(ability->Id());
        }
    }

    for (int cycle = 0; cycle < 2; ++cycle) {
        SCOPED_TRACE(cycle);
        AbilityWorld world(false);
        world.Load(saved);
        const auto abilities = world.AbilitiesOf(1);
        std::vector<int> ids;
        for (const auto& ability : world.scene->Resolve<AbilityStorage>()->Entities()) {
            ids.push_back(ability->Id());
        }
        EXPECT_EQ(ids, savedIds) << "the same saved abilities, no more";
        EXPECT_TRUE(world.Save() == saved) << "a continued match saves the bytes it was loaded from";

        EXPECT_EQ(abilities->Superweapon1()->State(), S::Building);
        EXPECT_EQ(abilities->Superweapon2()->State(), S::Researching);
        EXPECT_EQ(abilities->Scan()->State(), S::Cooldown);
        EXPECT_EQ(abilities->Dravel()->State(), S::Cooldown);
        EXPECT_NEAR(world.scene->Resolve<Testing::RecordingView>()->dravelTimeCooldownAtShow, 4.0f / 90.0f,
                    0.01f)
            << "the running strike cooldown reached the new slot before the window got it";
        EXPECT_EQ(abilities->Dravel()->StateMachine()->Description(), "14_cooldown");

        if (cycle == 1) {
            world.Run(Testing::kBuildTime);
            EXPECT_EQ(abilities->Superweapon1()->State(), S::Ready);
            world.Run(60.0f);
            EXPECT_EQ(abilities->Scan()->State(), S::Ready);
            world.Run(30.0f);
            EXPECT_EQ(abilities->Dravel()->State(), S::Ready);
            for (int i = 0; i < 2400 && abilities->Superweapon2()->State() == S::Researching; ++i) {
                world.Step(0.25f);
            }
            EXPECT_EQ(abilities->Superweapon2()->State(), S::Researched);
        }
        saved = world.Save();
    }
}

}  // namespace
