// Replaces the executable's allocation functions to count heap allocations, so this test has
// an executable of its own.
#include <gtest/gtest.h>

#include <cstddef>
#include <memory>

#include "AllocationCounter.h"
#include "Bots/BotsController.h"
#include "Countries/ICountry.h"
#include "Game/Scene/GameDataSetup.h"
#include "GameActions/IGameAction.h"
#include "GameSceneWorld.h"
#include "Nations/INation.h"
#include "Rockets/Offenders/IOffender.h"
#include "Rockets/Offenders/IOffendersHitHistory.h"
#include "Superpowers/ISuperpower.h"
#include "data-management/Generated/Tables.h"
#include "mvrp/Model/ID.h"

namespace Quorvel::Testing {
namespace {

template <class T>
using Storage = Quor::MVRP::Storage::IEntitiesStorage<T>;

struct SteadyMatch : GameSceneWorld {
    SteadyMatch() : GameSceneWorld(NewMatchDescription(1, 3)) {
        for (int frame = 0; frame < 100 && !scene->Resolve<Game::GameDataSetup>()->IsFinished(); ++frame) {
            Step();
        }
    }

    // Every nation that holds a rocket fires it at an enemy capital, then every nation that can
    // builds one.
    void Order() {
        const auto& all = nations->Entities();
        for (const auto& nation : all) {
            for (const auto& enemy : all) {
                auto attack = nation->AttackCommand();
                if (enemy->Owner() != nation->Owner() && enemy->IsCapital() && attack &&
                    attack->CanExecute(enemy->Country()->Position())) {
                    attack->Execute(enemy->Country()->Position());
                    break;
                }
            }
        }
        for (const auto& nation : all) {
            if (auto build = nation->BuildCommand();
                build && build->CanExecute(Rockets::WeaponType::Cruise)) {
                build->Execute(Rockets::WeaponType::Cruise);
            }
        }
    }

    std::size_t Hits() const { return hits->Value()->HitHistory().Count(); }

    struct Steady {
        long long allocations = 0;  // heap allocations in the steady frames
        int frames = 0;
        int ending = 0;  // steady frames in which an action ended
    };
    // Runs `frames` frames and counts those that make nothing (no model, no fallen nation, no
    // recorded hit, no bot perceiving or acting) with their allocations.
    Steady RunSteady(int frames) {
        Steady steady;
        for (int frame = 0; frame < frames; ++frame) {
            const int lastId = Quor::MVRP::Model::ID::Last();
            const std::size_t running = actions->Entities().size();
            const std::size_t count = nations->Entities().size();
            const std::size_t hitCount = Hits();
            const float perceived = bots->PerceptionTimer();
            const float acted = bots->ActionTimer();
            const long long before = AllocationCount();
            Step();
            const long long made = AllocationCount() - before;
            const bool botsTicked = bots->PerceptionTimer() < perceived || bots->ActionTimer() < acted;
            if (Quor::MVRP::Model::ID::Last() == lastId && nations->Entities().size() == count &&
                Hits() == hitCount && !botsTicked) {
                ++steady.frames;
                steady.allocations += made;
                steady.ending += actions->Entities().size() < running ? 1 : 0;
            }
        }
        return steady;
    }

    std::shared_ptr<Storage<Nations::INation>> nations = scene->Resolve<Storage<Nations::INation>>();
    std::shared_ptr<Bots::BotsController> bots = scene->Resolve<Bots::BotsController>();
    std::shared_ptr<Storage<Superpowers::ISuperpower>> superpowers =
        scene->Resolve<Storage<Superpowers::ISuperpower>>();
    std::shared_ptr<Storage<GameActions::IGameAction>> actions =
        scene->Resolve<Storage<GameActions::IGameAction>>();
    std::shared_ptr<Storage<Rockets::Offenders::IOffender>> offenders =
        scene->Resolve<Storage<Rockets::Offenders::IOffender>>();
    std::shared_ptr<Quor::MVRP::Storage::ISingletonStorage<Rockets::Offenders::IOffendersHitHistory>> hits =
        scene->Resolve<Quor::MVRP::Storage::ISingletonStorage<Rockets::Offenders::IOffendersHitHistory>>();
};

// Four superpowers build and fire while every quick defend has a listener (as while the radial
// menu shows its nation) and so polls. Two rounds let the match's lists reach their size; in
// the third, the frames that make nothing (no model, no fallen nation, no recorded hit)
// allocate nothing, though rockets fly and actions progress and end in them.
TEST(SteadyFrame, ARunningMatchAllocatesNothingInFramesThatMakeNothing) {
    int defendChanges = 0;  // outlives the match, whose quick defends call it
    SteadyMatch match;
    ASSERT_TRUE(match.scene->Resolve<Game::GameDataSetup>()->IsFinished());
    for (const auto& nation : match.nations->Entities()) {
        if (auto defend = nation->QuickDefendCommand()) {
            (void)defend->SubscribeToCanExecuteChanged([&defendChanges](auto&) { ++defendChanges; });
        }
    }
    for (int round = 0; round < 2; ++round) {
        match.Order();
        for (int frame = 0; frame < 60 * 60; ++frame) {
            match.Step();
        }
    }

    match.Order();
    match.Step();  // the frame the orders are given in, which makes the rockets and actions
    ASSERT_FALSE(match.offenders->Entities().empty()) << "no rocket in flight";
    const auto steady = match.RunSteady(60 * 60);
    EXPECT_GT(steady.frames, 3000);
    EXPECT_GT(steady.ending, 0) << "no action ended in a steady frame";
    EXPECT_EQ(steady.allocations, 0) << "heap allocations in " << steady.frames << " steady frames";
}

// Research taking hold once the match runs: a change of the hit-points multiplier rescales
// every country of each superpower, and with auto-defence on every imminent rocket asks which
// superpowers defend (none can: no nation has a manual defence). Neither allocates.
TEST(SteadyFrame, EffectsTakingHoldMidMatchAllocateNothing) {
    using Variables = Quor::DataManagement::Generated::Tables::Variables::Instances;
    SteadyMatch match;
    match.Order();
    for (int frame = 0; frame < 60 * 60; ++frame) {
        match.Step();
    }

    const long long before = AllocationCount();
    for (const auto& power : match.superpowers->Entities()) {
        auto& effects = power->Effects();
        effects.Set<float>(Variables::HITPOINTS_MULTIPLIER.Text(),
                           effects.Get<float>(Variables::HITPOINTS_MULTIPLIER.Text()) + 0.25f);
    }
    EXPECT_EQ(AllocationCount() - before, 0) << "heap allocations rescaling the countries";

    for (const auto& power : match.superpowers->Entities()) {
        power->Effects().Set<bool>(Variables::AUTO_DEFEND.Text(), true);
    }
    for (const auto& nation : match.nations->Entities()) {
        nation->SetManualDefendCommand(nullptr);
    }
    match.Order();
    match.Step();
    ASSERT_FALSE(match.offenders->Entities().empty()) << "no rocket in flight";
    const auto steady = match.RunSteady(60 * 60);
    EXPECT_GT(steady.frames, 3000);
    EXPECT_EQ(steady.allocations, 0) << "heap allocations in " << steady.frames << " steady frames";
}

}  // namespace
}  // namespace Quorvel::Testing
