// A simulated minute of twelve superpowers researching on the shipped globe and data: two
// nations of each work on one research at a time, the next research starts as soon as they
// are idle, and every completion writes its effect on the superpower's blackboard.
#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include <benchmark/benchmark.h>

#include "MatchWorld.h"
#include "Research/ResearchController.h"
#include "Research/ResearchInstaller.h"
#include "Research/ResearchKinds.h"
#include "ShippedWorld.h"
#include "data-management/Generated/Tables.h"

namespace {

using namespace Quorvel;

constexpr int Powers = 12;
constexpr float Minute = 60.0f;
constexpr float Frame = 1.0f / 30.0f;

const Testing::ShippedWorld& ShippedData() {
    return Testing::Shipped();
}

struct ResearchingMatch : Testing::MatchWorld {
    ResearchingMatch()
        : MatchWorld(ShippedData().asset, ShippedData().staticData, true, Testing::TestRockets(), 1,
                     [](Quor::DI::Container& c) {
                         c.Bind<Quor::DataManagement::DataRepository>()
                             .FromInstance(ShippedData().data)
                             .As<Quor::DataManagement::IDataRepositoryReader>();
                     },
                     {}) {
        controller = scene->Resolve<Research::ResearchController>();
        for (int id = 1; id <= Powers; ++id) {
            // Superpower 3 gets nations 30 and 31. The step of ten keeps the pairs apart, up to
            // 120 and 121 for the twelfth.
            auto power = AddSuperpower(id, {id * 10, id * 10 + 1});
            for (const auto& nation : NationsOf(*power)) {
                workers.push_back(nation);
            }
        }
    }

    // Every superpower starts over with a fresh tree and no running research.
    void Restart() {
        // The order matters: running activities are interrupted and one frame is stepped while the
        // old trees still exist, and only then are the trees disposed and replaced. That way no
        // nation is left working on a research whose tree is gone.
        for (const auto& nation : workers) {
            if (const auto activity = nation->Activity()) {
                activity->Interrupt();
            }
        }
        Step(Frame);
        auto storage = scene->Resolve<Quor::MVRP::Storage::IEntitiesStorage<Research::ISuperpowerResearch>>();
        // Takes the front anew each time because Dispose removes the entity from this very list,
        // which would break an iterator over it. The loop ends by that removal.
        while (!storage->Entities().empty()) {
            storage->Entities().front()->Dispose();
        }
        auto factory = scene->Resolve<Quor::MVRP::Model::IModelFactory<Research::ISuperpowerResearch, int>>();
        for (int id = 1; id <= Powers; ++id) {
            factory->Create(id);
        }
    }

    // Idle nations start the first research their superpower can start.
    void StartIdle() {
        // Availability is asked again for each idle nation, so the second nation of a superpower
        // chooses after the first one's research has started. If nothing is available, the nation
        // stays idle and is tried again next frame.
        for (const auto& nation : workers) {
            if (nation->Activity()) {
                continue;
            }
            for (const auto& node : controller->ResearchOf(nation->Owner())->Subjects().Nodes()) {
                if (node->Type() != Research::ResearchType::SuperWeapon &&
                    controller->IsResearchAvailable(node->Id(), nation->Owner())) {
                    nation->SetActivity(controller->StartResearch(nation, node->Id()));
                    break;
                }
            }
        }
    }

    std::shared_ptr<Research::ResearchController> controller;
    std::vector<std::shared_ptr<Nations::INation>> workers;
};

void BM_ResearchMinute(benchmark::State& state) {
    ResearchingMatch match;
    std::int64_t completed = 0;
    for (auto _ : state) {
        // Rebuilding the trees and, further down, counting the results are kept out of the timing,
        // which leaves the simulated frames alone.
        state.PauseTiming();
        match.Restart();
        state.ResumeTiming();
        // Sixty seconds in steps of 1/30 make about 1800 frames; adding up floats may shift that
        // by one. The floor uses the same loop, so both run the same number.
        for (float t = 0.0f; t < Minute; t += Frame) {
            match.StartIdle();
            match.Step(Frame);
        }
        state.PauseTiming();
        for (const auto& research :
             match.scene->Resolve<Quor::MVRP::Storage::IEntitiesStorage<Research::ISuperpowerResearch>>()
                 ->Entities()) {
            for (const auto& node : research->Subjects().Nodes()) {
                // Counted from the trees at the end of the minute, which works because Restart
                // gave every superpower a new tree before it.
                completed += node->IsResearched().Value() ? 1 : 0;
            }
        }
        state.ResumeTiming();
    }
    // An average over iterations for the twelve superpowers together: 360 completions in 3
    // iterations show as 120.
    state.counters["researched_per_minute"] =
        static_cast<double>(completed) / static_cast<double>(state.iterations());
}
BENCHMARK(BM_ResearchMinute)->Unit(benchmark::kMillisecond);

// The floor: the same tree, effects and nations as flat arrays, each frame the same arithmetic
// (progress by speed x elapsed / duration, a completion marking its node and writing its value,
// the next research the first whose requirements are all marked).
void BM_ResearchMinute_Floor(benchmark::State& state) {
    const auto& data = *ShippedData().data;
    namespace Tables = Quor::DataManagement::Generated;
    const auto& tree = data.GetReadOnlyTable(Tables::Tables::RESEARCH);
    const auto& ids = tree.Instances();
    const std::size_t count = ids.size();
    // Requirement names are turned into indices before the timing, so the loop tests flags and
    // compares no strings. The search is quadratic, and a name that matches no research is left
    // out.
    std::vector<std::vector<std::size_t>> requirements(count);
    std::vector<bool> superweapon(count);
    std::vector<int> effectSlot(count, -1);
    std::vector<float> effectValue(count, 0.0f);
    for (std::size_t i = 0; i < count; ++i) {
        for (const auto& name :
             tree.ReadValues(ids[i], Tables::Tables::Research::Headers::REQUIREMENT).Values()) {
            for (std::size_t j = 0; j < count; ++j) {
                if (ids[j] == name) {
                    requirements[i].push_back(j);
                }
            }
        }
        // Takes the first TREE value, so a research row needs at least one.
        superweapon[i] = tree.ReadValues(ids[i], Tables::Tables::Research::Headers::TREE).Values().front() ==
                         "SuperWeapon";
        // A research writes to the slot of its own index, so two completions of the same
        // superpower do not share a slot.
        effectSlot[i] = static_cast<int>(i);
        effectValue[i] = data.Read(Tables::Tables::EFFECTS, ids[i], Tables::Tables::Effects::Headers::VALUE)
                             .GetFloat(0.0f);
    }
    // The divisor of the progress step below, so the table has to supply a value other than zero.
    const float duration =
        data.Read(Tables::Tables::NATIONS, Tables::Tables::Nations::Headers::RESEARCH_DURATION)
            .GetFloat(0.0f);
    // Holds a whole superpower: its two nations are folded into one running research advanced at
    // speed 2, and -1 in running means that none is under way.
    struct Power {
        std::vector<bool> researched;
        std::vector<float> values;
        int running = -1;
        float progress = 0.0f;
        float speed = 2.0f;
    };
    std::vector<Power> powers(Powers);
    std::int64_t completed = 0;
    for (auto _ : state) {
        for (auto& p : powers) {
            // Unlike the other benchmark, this reset is timed. After the first iteration assign
            // reuses the storage it already has.
            p.researched.assign(count, false);
            p.values.assign(count, 0.0f);
            p.running = -1;
            p.progress = 0.0f;
        }
        for (float t = 0.0f; t < Minute; t += Frame) {
            for (auto& p : powers) {
                if (p.running < 0) {
                    for (std::size_t i = 0; i < count; ++i) {
                        // Starts from not yet researched and not a superweapon, then needs every
                        // requirement marked: with requirements 0 and 2 it opens once both are
                        // done, and with none it is open from the start.
                        bool open = !p.researched[i] && !superweapon[i];
                        for (const std::size_t r : requirements[i]) {
                            open = open && p.researched[r];
                        }
                        if (open) {
                            p.running = static_cast<int>(i);
                            p.progress = 0.0f;
                            break;
                        }
                    }
                    // The frame that picks a research adds no progress to it. When nothing is
                    // open, running stays -1 and the search is repeated in the next frame.
                    continue;
                }
                // With a duration of 10, a frame adds 2 / 30 / 10, about 0.0067, so a research
                // takes about 150 frames or 5 s. What goes beyond 1 is dropped, since the next
                // pick starts from 0.
                p.progress += p.speed * Frame / duration;
                if (p.progress >= 1.0f) {
                    const auto done = static_cast<std::size_t>(p.running);
                    p.researched[done] = true;
                    p.values[static_cast<std::size_t>(effectSlot[done])] = effectValue[done];
                    p.running = -1;
                }
            }
        }
        for (const auto& p : powers) {
            for (const bool r : p.researched) {
                completed += r ? 1 : 0;
            }
        }
        // Makes the compiler treat the arrays as read, so the stored effect values, which nothing
        // else uses, are not optimized away.
        benchmark::ClobberMemory();
    }
    state.counters["researched_per_minute"] =
        static_cast<double>(completed) / static_cast<double>(state.iterations());
}
BENCHMARK(BM_ResearchMinute_Floor)->Unit(benchmark::kMillisecond);

}  // namespace
