/*
 * Plays seeded matches frame by frame while a Watch, subscribed to the scene, counts what the bots
 * do and notes broken rules as text. Soak owns the loop: it finishes the set-up, attaches a Watch,
 * steps the world, and at one drawn frame replaces the world with one rebuilt from its own save.
 * Counts and faults are added to Soak's totals before a Watch goes, and one NotedEnd serves both
 * worlds, so the loop sees a result from either. The faults, with errors from the log, are
 * compared with an empty list after the match.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include <fmt/format.h>

#include "Bots/BotsController.h"
#include "CapturingLog.h"
#include "Constructions/IConstructionAction.h"
#include "Diplomacy/IWorldDiplomacy.h"
#include "DrivenMatch.h"
#include "Expanding/IExpansion.h"
#include "Game/Scene/GameDataSetup.h"
#include "Game/StateOfWar/IStateOfWar.h"
#include "GameSceneWorld.h"
#include "PersistentData/GameSaveDataManager.h"
#include "PersistentData/PersistentGameSave.h"
#include "Research/IResearchJob.h"
#include "Serialization/SerializationRequest.h"
#include "Superpowers/Abilities/IAbility.h"
#include "Superpowers/Abilities/ISuperpowerAbilities.h"
#include "engine/Random/RandomSource.h"
#include "persistent-data/IPersistentDataAccess.h"

// Whole matches in which only the bots play: the local superpower stays idle. Each match runs to
// its end or to a frame limit, is saved and continued at a drawn frame, and must keep the rules
// of peace, log no error, and save the same bytes when continued and saved at once.
namespace Quorvel::Testing {
namespace {

using Utilities::Logging::LogSeverity;
template <class T>
using Storage = Quor::MVRP::Storage::IEntitiesStorage<T>;
using AbilityState = Ability::State::AbilityState;

constexpr float Frame = 1.0f / 60.0f;

// The opponents' rolls drawn from the seed, as the menu draws them.
std::shared_ptr<Game::Session::GameSessionDescription> SoakDescription(std::uint32_t seed, int opponents) {
    Engine::RandomSource random(seed);
    std::vector<Game::Session::RemotePlayerSetup> bots;
    // Superpower 1 is the local one, so the bots take the ids after it: 5 opponents get 2 to 6.
    for (int id = 2; id <= opponents + 1; ++id) {
        bots.emplace_back(id, Rockets::WeaponType::Tsar, Rockets::WeaponType::HypersonicMissile, random);
    }
    return std::make_shared<Game::Session::GameSessionDescription>(
        1, false, std::move(bots), std::nullopt, std::vector<int>{},
        std::vector<Rockets::WeaponType>{Rockets::WeaponType::Tsar, Rockets::WeaponType::CobaltBomb},
        glm::vec3(0.0f));
}

// What the bots did, and every break of the rule that nobody attacks, expands or builds rockets
// while peace is possible: each of those starts by ending peace itself, so a launch, expansion or
// construction announced while the end of peace is still unexplained is what ended it. A
// superweapon's state machine ends peace too, and explains it with the state change that follows.
struct Watch {
    // Has to run once the set-up is done: the superweapons watched are those of the superpowers in
    // the storage at this moment, and one added later would end peace without its state change
    // being seen.
    explicit Watch(GameSceneWorld& world) {
        auto& scene = *world.scene;
        local = 1;
        const auto war =
            scene.Resolve<Quor::MVRP::Storage::ISingletonStorage<Game::StateOfWar::IStateOfWar>>()->Value();
        // Read before subscribing, so that a match continued after peace has ended starts with
        // false and does not take the first notification for the end of peace.
        peace = war->IsPeacePossible();
        subscriptions.push_back(
            war->GetProperty<bool>("IsPeacePossible").Subscribe([this](const bool& possible) {
                if (peace && !possible) {
                    unexplained = true;
                }
                peace = possible;
            }));
        subscriptions.push_back(scene.Resolve<Storage<Rockets::Offenders::IOffender>>()->Added().Subscribe(
            [this](const std::shared_ptr<Rockets::Offenders::IOffender>& rocket) {
                // Called before the owner is tested, so the rule holds for a rocket of the local
                // superpower too, while the counter below is for the bots.
                Cause("a launch");
                if (rocket && rocket->OwnerId() != local) {
                    ++launches;
                }
            }));
        subscriptions.push_back(scene.Resolve<Storage<Expanding::IExpansion>>()->Added().Subscribe(
            [this](const std::shared_ptr<Expanding::IExpansion>& expansion) {
                Cause("an expansion");
                if (expansion && expansion->SuperpowerId() != local) {
                    ++expansions;
                }
            }));
        subscriptions.push_back(
            scene.Resolve<Storage<Constructions::IConstructionAction>>()->Added().Subscribe(
                [this](const auto&) { Cause("a construction"); }));
        subscriptions.push_back(scene.Resolve<Storage<Research::IResearchJob>>()->Added().Subscribe(
            [this](const std::shared_ptr<Research::IResearchJob>& job) {
                if (job && job->SuperpowerId() != local) {
                    ++researches;
                }
            }));
        diplomacy =
            scene.Resolve<Quor::MVRP::Storage::ISingletonStorage<Diplomacy::IWorldDiplomacy>>()->Value();
        for (const auto& power : scene.Resolve<Storage<Superpowers::ISuperpower>>()->Entities()) {
            const auto abilities = power->Abilities();
            for (const auto& ability : {abilities->Superweapon1(), abilities->Superweapon2()}) {
                // A state change clears the mark without a fault, which is how a superweapon's end
                // of peace is told from one caused by a launch, an expansion or a construction.
                subscriptions.push_back(ability->GetProperty<AbilityState>("State").Subscribe(
                    [this](const AbilityState&) { unexplained = false; }));
            }
        }
    }

    // Turns a pending end of peace into one fault and clears the mark, so that a second
    // announcement in the same frame is not blamed as well. With no mark pending it does nothing.
    void Cause(const char* what) {
        if (unexplained) {
            faults.push_back(fmt::format("{} ended peace", what));
            unexplained = false;
        }
    }
    // After each frame.
    void EndFrame() {
        // An end of peace that nothing claimed during the frame is let go here; kept any longer,
        // it would be pinned on an unrelated launch some frames later.
        unexplained = false;
        // A rise over the count of the frame before adds one, however large it is: going from 1 to
        // 3 talks counts as one negotiation, and a fall just lowers the mark for the next
        // comparison.
        if (diplomacy && diplomacy->TalksInProgress().Count() > talksSeen) {
            ++talks;
        }
        talksSeen = diplomacy ? diplomacy->TalksInProgress().Count() : 0;
    }

    int local;
    bool peace = true;
    bool unexplained = false;
    int launches = 0;
    int expansions = 0;
    int researches = 0;
    int talks = 0;
    std::size_t talksSeen = 0;
    std::shared_ptr<Diplomacy::IWorldDiplomacy> diplomacy;
    std::vector<std::string> faults;
    // The callbacks capture `this`, so a Watch must stay at one address, which is why Soak holds
    // it by pointer. Declared last, the subscriptions are destroyed before the members the
    // callbacks write to.
    std::vector<Quor::Reactive::Subscription> subscriptions;
};

// Asks for a save and reads the store straight afterwards, with no frame between, so the save has
// to be complete when Notify returns.
std::string SaveOf(GameSceneWorld& world) {
    world.root->Resolve<Serialization::SerializationRequest>()->Notify();
    return world.gameSave->Read().Base64GameData.value_or("");
}

// The match continued from `text`, its set-up done.
std::unique_ptr<GameSceneWorld> Continue(const std::string& text, const std::shared_ptr<NotedEnd>& end) {
    auto world = std::make_unique<GameSceneWorld>(ContinueDescription(text), [&text,
                                                                              end](Quor::DI::Container& c) {
        c.Resolve<Quorvel::PersistentData::IPersistentDataAccess<Game::PersistentData::PersistentGameSave>>()
            ->WriteImmediate(Game::PersistentData::PersistentGameSave(text));
        // The decorator ignores the reporter it wraps and returns `end`, so the result of the
        // continued match reaches the object that the caller's loop reads.
        c.Decorate<Game::Ending::IMatchResultReporter>(
            [end](Quor::DI::Container&, const std::shared_ptr<Game::Ending::IMatchResultReporter>&) {
                return end;
            });
    });
    const auto setup = world->scene->Resolve<Game::GameDataSetup>();
    // Steps of zero seconds let the set-up advance without moving match time, which the byte
    // comparison of a fresh save relies on. After 100 steps the world is returned even if the
    // set-up has not finished.
    for (int frame = 0; frame < 100 && !setup->IsFinished(); ++frame) {
        world->Step(0.0f);
    }
    return world;
}

struct SoakCase {
    std::uint32_t seed;
    int opponents;
    int frameLimit;
};

// GoogleTest finds this by argument lookup and uses it to print the parameter, so it has to stay
// in the namespace of SoakCase.
void PrintTo(const SoakCase& c, std::ostream* os) {
    *os << "seed " << c.seed << ", " << c.opponents << " bots, " << c.frameLimit << " frames";
}

// Plays the match of `c` to its end or the frame limit, saving and continuing it at a drawn frame.
void Soak(const SoakCase& c) {
    // Created before the first world, so that messages from building it and from its set-up are
    // captured as well.
    CapturingLog log;
    auto end = std::make_shared<NotedEnd>();
    auto world =
        std::make_unique<GameSceneWorld>(SoakDescription(c.seed, c.opponents), [end](Quor::DI::Container& s) {
            s.Decorate<Game::Ending::IMatchResultReporter>(
                [end](Quor::DI::Container&, const std::shared_ptr<Game::Ending::IMatchResultReporter>&) {
                    return end;
                });
        });
    while (!world->scene->Resolve<Game::GameDataSetup>()->IsFinished()) {
        world->Step(Frame);
    }
    // Seeded like the match, so a failing seed continues at the same frame when it is run again.
    // For a limit of 43200 frames the draw lies between 10800 and 21600.
    Engine::RandomSource draw(c.seed);
    const int continueAt = draw.Range(c.frameLimit / 4, c.frameLimit / 2);
    auto watch = std::make_unique<Watch>(*world);
    int launches = 0;
    int expansions = 0;
    int researches = 0;
    int talks = 0;
    int frame = 0;
    std::vector<std::string> faults;
    // A match that ends before the drawn frame leaves the loop without being continued here; its
    // last save is still continued below.
    for (; frame < c.frameLimit && end->result == Progression::GameResult::None; ++frame) {
        if (frame == continueAt) {
            // Taken at the top of the iteration, before Step, so the save holds the state that the
            // previous frame left behind.
            const std::string text = SaveOf(*world);
            launches += watch->launches;
            expansions += watch->expansions;
            researches += watch->researches;
            talks += watch->talks;
            faults.insert(faults.end(), watch->faults.begin(), watch->faults.end());
            // The Watch goes before its world because its subscriptions and its diplomacy pointer
            // belong to that world. The old world is then gone before the new one is built from
            // the text.
            watch.reset();
            world.reset();
            world = Continue(text, end);
            if (!world->files->keptAside.empty()) {
                faults.push_back(fmt::format("the save at frame {} was refused", frame));
                break;
            }
            // Compared before the continued world takes a timed step, so a difference comes from
            // writing or reading the save and not from play.
            if (SaveOf(*world) != text) {
                faults.push_back(fmt::format("the save at frame {} saved again as other bytes", frame));
            }
            watch = std::make_unique<Watch>(*world);
        }
        world->Step(Frame);
        watch->EndFrame();
    }
    launches += watch->launches;
    expansions += watch->expansions;
    researches += watch->researches;
    talks += watch->talks;
    faults.insert(faults.end(), watch->faults.begin(), watch->faults.end());

    const std::string saved = SaveOf(*world);
    {
        // Given a NotedEnd of its own, so that a result reported by this reload cannot replace the
        // one printed below.
        auto again = Continue(saved, std::make_shared<NotedEnd>());
        if (SaveOf(*again) != saved) {
            faults.push_back("the last save saved again as other bytes");
        }
    }
    // Read after the last reload, so that errors logged while loading it count too.
    for (const auto severity : {LogSeverity::Error, LogSeverity::Fatal}) {
        for (const auto& message : log.Messages(severity)) {
            faults.push_back("logged \"" + message + "\"");
        }
    }
    // Indexed by the numeric value of GameResult, so the texts have to stay in the order of that
    // enum.
    const char* results[] = {"no end", "the player lost", "the player won", "the player won a true ending"};
    const std::string result = fmt::format(
        "{} at frame {} ({:.0f} s); bots launched {}, expanded {}, researched {}, "
        "negotiated {} times; continued at frame {}",
        results[static_cast<int>(end->result)], frame, frame * Frame, launches, expansions, researches, talks,
        continueAt);
    std::printf("[ soak     ] seed %u: %s\n", c.seed, result.c_str());
    EXPECT_EQ(faults, std::vector<std::string>{}) << result;
    // Guards against a match that breaks no rule merely because the bots did nothing. Launches,
    // expansions and talks are reported but not required, since a seed may go without them.
    EXPECT_GT(researches, 0) << "the bots never researched: " << result;
}

class BotsSoak : public testing::TestWithParam<SoakCase> {};

TEST_P(BotsSoak, BotsPlayTheMatchByTheRulesAndEverySaveContinuesWhole) {
    Soak(GetParam());
}

// Bounded for the test command; QUORVEL_SOAK_MATCHES=n plays n more seeds of 20 minutes each.
std::vector<SoakCase> SoakCases() {
    // Limits are in frames at 60 a second: 12 * 60 * 60 is 43200 frames, or 12 minutes, with 5
    // bots, and the second case plays 8 minutes with 11.
    std::vector<SoakCase> cases{{3, 5, 12 * 60 * 60}, {17, 11, 8 * 60 * 60}};
    if (const char* more = std::getenv("QUORVEL_SOAK_MATCHES")) {
        const int count = std::atoi(more);
        for (int i = 0; i < count; ++i) {
            // The number of bots cycles from 3 to 11: i = 0 gives 3, i = 8 gives 11 and i = 9
            // gives 3 again. Text that is not a number reads as 0 and adds no match.
            cases.push_back({static_cast<std::uint32_t>(100 + i), 3 + i % 9, 20 * 60 * 60});
        }
    }
    return cases;
}

INSTANTIATE_TEST_SUITE_P(IdlePlayer, BotsSoak, testing::ValuesIn(SoakCases()),
                         [](const testing::TestParamInfo<SoakCase>& info) {
                             // GoogleTest needs unique names made of letters, digits and
                             // underscores. The first case becomes Seed3With5Bots, and the added
                             // seeds start at 100, clear of 3 and 17.
                             return fmt::format("Seed{}With{}Bots", info.param.seed, info.param.opponents);
                         });

}  // namespace
}  // namespace Quorvel::Testing
