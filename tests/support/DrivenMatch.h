#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include <glm/vec3.hpp>

#include "Game/Ending/IMatchResultReporter.h"
#include "Game/Session/GameSessionDescription.h"
#include "GameSceneWorld.h"
#include "Globe/IGlobeInfo.h"
#include "Nations/INation.h"
#include "Research/ResearchController.h"
#include "Rockets/Offenders/IOffendersHitHistory.h"
#include "Rockets/Offenders/IOffensiveRocketsController.h"
#include "Superpowers/ISuperpower.h"
#include "engine/Random/RandomSource.h"
#include "reactive/Subscription.h"

// A busy seeded match of the game scene on the shipped globe and data: superpower 1 against
// `opponents` more, set up as the game scene sets it up, in which a seeded driver keeps every
// superpower busy (each idle nation builds, expands, researches or fires, whichever its commands
// allow, in an order the draw picks). The end of the match is noted but not acted on (nothing
// pauses it), so it can be played on for as long as asked (links quorvel_test_driven_match).
namespace Quorvel::Testing {

// Notes the match's end instead of ending it: the reporter would pause the game and leave
// the rest of the match idle.
struct NotedEnd final : Game::Ending::IMatchResultReporter {
    void OnMatchResult(const Progression::MatchResult& result) override { this->result = result.Result; }
    Progression::GameResult result = Progression::GameResult::None;
};

class DrivenMatch {
public:
    static constexpr float Frame = 1.0f / 60.0f;

    // Made with its set-up done; `seed` seeds the driver's draws. With `dravel` the local
    // superpower fires no single rockets but strikes with its Dravel ability whenever it is ready.
    DrivenMatch(std::uint32_t seed, int opponents, bool dravel = false);

    // A ready Dravel strikes at a drawn enemy nation, as the targeting state plans and fires it;
    // then every idle nation takes the first of its four kinds of work, from a drawn start, that
    // its commands allow. Returns how many nations started work.
    int Drive();
    // The saved text of a save request made now.
    std::string Save();

    std::shared_ptr<NotedEnd> end = std::make_shared<NotedEnd>();
    GameSceneWorld world;
    std::shared_ptr<Quor::MVRP::Storage::IEntitiesStorage<Nations::INation>> nations;
    std::shared_ptr<Research::ResearchController> research;
    std::shared_ptr<Rockets::Offenders::IOffendersHitHistory> hits;
    // Dravel strikes that launched rockets.
    int strikes = 0;

private:
    struct NationFacts {
        std::shared_ptr<Nations::INation> nation;
        int owner = 0;
        int graphId = 0;
        glm::vec3 position{};
    };
    struct ActivityWatch {
        Quor::Reactive::Subscription activity;
        std::size_t slot = 0;
    };

    void StartWatching();
    ActivityWatch& WatchOf(const std::shared_ptr<Nations::INation>& nation);
    void Unwatch(int id);
    void Watch();
    bool Try(int work, const NationFacts& self);
    void Strike();

    std::shared_ptr<Globe::IGlobeInfo> globe_;
    bool dravel_;
    std::shared_ptr<Quor::MVRP::Storage::IEntitiesStorage<Superpowers::ISuperpower>> superpowers_;
    std::shared_ptr<Rockets::Offenders::IOffensiveRocketsController> offence_;
    Rockets::Offenders::AttackCollection plan_;
    Engine::RandomSource random_;
    static constexpr std::size_t MaxSlots = 4096;
    std::vector<std::size_t> idle_;

    // By nation id: an id is never given again, while a fallen nation's address can be.
    std::unordered_map<int, ActivityWatch> watches_;
    Quor::Reactive::Subscription added_;
    Quor::Reactive::Subscription removed_;
    // Apart from the facts, so the scan of every nation reads a few cache lines.
    std::vector<std::uint8_t> idleOf_;
    std::vector<NationFacts> facts_;
    std::vector<std::size_t> freeSlots_;
    std::vector<std::size_t> order_;
    std::uint64_t watchedRevision_ = ~std::uint64_t{0};
};

// A digest of who holds which country with how many rockets.
std::uint32_t Outcome(const DrivenMatch& match);

// The menu's description of a Continue of `saved`: the saved text, no opponents of its own.
std::shared_ptr<Game::Session::GameSessionDescription> ContinueDescription(const std::string& saved);

}  // namespace Quorvel::Testing
