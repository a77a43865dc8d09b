/*
 * Plays one match of three superpowers over the shipped globe and balancing data, then continues
 * it from a save in a second world. RealResearchMatch enters the same three superpowers into the
 * catalogue of both worlds; in the first they join through AddSuperpower, in the second they come
 * from Load. Research is started with all nations of a superpower, so each job runs at speed 2 and
 * the run times follow from half of the 90 s.
 */
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "MatchWorld.h"
#include "Research/ResearchController.h"
#include "Research/ResearchInstaller.h"
#include "Research/ResearchKinds.h"
#include "ShippedWorld.h"
#include "Superpowers/SuperpowerExtensions.h"

namespace {

using namespace Quorvel;
using GameActions::GameActionState;

// The shipped globe and balancing data (one research takes 90 s at speed 1).
const Testing::ShippedWorld& Real() {
    return Testing::Shipped();
}

struct RealResearchMatch : Testing::MatchWorld {
    explicit RealResearchMatch(bool newMatch = true)
        : MatchWorld(Real().asset, Real().staticData, newMatch, Real().rockets, 1,
                     [](Quor::DI::Container& c) {
                         c.Bind<Quor::DataManagement::DataRepository>()
                             .FromInstance(Real().data)
                             .As<Quor::DataManagement::IDataRepositoryReader>();
                     },
                     {}) {
        // The same catalogue in every world: the continued match looks its superpowers up by id.
        for (const auto& [id, countries] : kPowers) {
            // Only enters the superpower in the catalogue. It takes part in the match once
            // AddSuperpower or Load brings it in.
            Entry(id, countries);
        }
    }

    std::shared_ptr<Superpowers::ISuperpower> Power(int id) {
        return Superpowers::SuperpowerExtensions::Find(
            *scene->Resolve<Quor::MVRP::Storage::IEntitiesStorage<Superpowers::ISuperpower>>(), id);
    }
    std::shared_ptr<Research::ResearchController> Controller() {
        return scene->Resolve<Research::ResearchController>();
    }
    bool Researched(int id, const std::string& research) {
        return Controller()->ResearchOf(id)->Subjects().GetResearch(research)->IsResearched().Value();
    }
    // Every nation of the superpower starts the research (each a nation joining the one job).
    std::shared_ptr<GameActions::IGameAction> StartWithAll(int id, const std::string& research) {
        // Stays null when the superpower has no nations left; otherwise the last action stands for
        // all, as the nations share one job.
        std::shared_ptr<GameActions::IGameAction> action;
        for (const auto& nation : NationsOf(*Power(id))) {
            action = Controller()->StartResearch(nation, research);
            nation->SetActivity(action);
        }
        return action;
    }
    const Quor::MVRP::Storage::IEntitiesStorage<Research::IResearchJob>::EntityList& Jobs() {
        return scene->Resolve<Quor::MVRP::Storage::IEntitiesStorage<Research::IResearchJob>>()->Entities();
    }

    // Superpower ids with their country ids. The constructor and the test both read this list, so
    // the catalogue and the superpowers that join cannot disagree.
    inline static const std::vector<std::pair<int, std::vector<int>>> kPowers{
        {1, {10, 11}}, {2, {40, 41}}, {3, {80, 81}}};
};

// Three superpowers join, research raises one's silo capacity and another's IRBM level, the
// third falls with its research running, and a research saved half way finishes once after
// the match is continued.
TEST(ResearchScenarioTest, ResearchThroughAMatchThatIsSavedAndContinued) {
    std::string saved;
    {
        RealResearchMatch world;
        for (const auto& [id, countries] : RealResearchMatch::kPowers) {
            world.AddSuperpower(id, countries);
        }
        ASSERT_EQ(world.NationsOf(*world.Power(1)).size(), 2u);
        EXPECT_EQ(world.Power(1)->SiloCapacity(), 3);

        const auto silos = world.StartWithAll(1, "09_TN_5");
        const auto irbm = world.StartWithAll(2, "09_TN_0");
        // This first research of superpower 3 still completes. The one it loses is 09_TN_11,
        // started further down.
        const auto doomed = world.StartWithAll(3, "09_TN_10");
        EXPECT_EQ(silos->SpeedMultiplier(), 2.0f);
        // Two nations need 45 s for the 90 s of research, and the extra 0.25 s carries all three
        // jobs past their end.
        world.Run(45.25f);
        EXPECT_TRUE(world.Researched(1, "09_TN_5"));
        EXPECT_EQ(world.Power(1)->SiloCapacity(), 4);
        // The raised capacity also has to reach the single nations, not just the superpower.
        EXPECT_EQ(world.NationsOf(*world.Power(1))[1]->SiloCapacity(), 4);
        EXPECT_EQ(world.Power(2)->IRBMLevel(), 1);
        EXPECT_TRUE(world.Researched(3, "09_TN_10"));

        // Superpower 3 falls while researching: its research goes with its last nation.
        const auto scan = world.StartWithAll(3, "09_TN_11");
        // Clearing the flag removes the nations and with them the job, within this call: the
        // cancelled state is checked before any time passes.
        world.Power(3)->SetIsAlive(false);
        EXPECT_EQ(scan->State(), GameActionState::Cancelled);
        EXPECT_TRUE(world.NationsOf(*world.Power(3)).empty());

        const auto expand = world.StartWithAll(1, "09_TN_6");
        // 22.5 s at speed 2 are 45 s of 90 s, so the save is made at a progress of 0.5.
        world.Run(22.5f);
        EXPECT_FALSE(world.Researched(3, "09_TN_11"));
        EXPECT_FLOAT_EQ(expand->Progress(), 0.5f);
        saved = world.Save();
    }

    RealResearchMatch world(false);
    world.Load(saved);
    EXPECT_EQ(world.Save(), saved) << "a continued match saves the bytes it was loaded from";
    EXPECT_FALSE(world.Power(3)->IsAlive());
    EXPECT_EQ(world.Power(1)->SiloCapacity(), 4);
    // Only the job of superpower 1 comes back; the one cancelled before the save does not.
    ASSERT_EQ(world.Jobs().size(), 1u);
    const auto action = world.Jobs().front()->Action();
    EXPECT_EQ(action->SpeedMultiplier(), 2.0f);
    EXPECT_FLOAT_EQ(action->Progress(), 0.5f);

    int published = 0;
    auto watch = world.Power(1)->Effects().Variables().Subscribe([&](const auto&) { ++published; });
    // The remaining 45 s take 22.5 s at speed 2, so the last 7.5 s would reveal a second finish.
    world.Run(30.0f);
    EXPECT_TRUE(world.Researched(1, "09_TN_6"));
    EXPECT_EQ(world.Power(1)->Effects().Get<float>("ExpandMultiplier"), 1.5f);
    EXPECT_EQ(published, 1) << "the research finished once";
    EXPECT_TRUE(world.Jobs().empty());
    EXPECT_FALSE(world.Researched(3, "09_TN_11"));
}

}  // namespace
