/*
 * Builds small matches in which the interceptor tables and the hit rolls are under a test's
 * control. DefenceWorld extends the offence's test match: it binds the given interceptor rows,
 * puts scripted draws in place of the random source and installs the defence. It keeps its own
 * pointers to both, so a test can queue draws or read rows that the running match uses. A Duel
 * adds two superpowers and launches the rocket to be stopped. Draws have to be queued before time
 * runs on to the roll that is meant to take them.
 */
#pragma once

#include <deque>
#include <memory>
#include <vector>

#include "OffenceWorld.h"
#include "Rockets/Defenders/DefensiveRocketsController.h"
#include "Rockets/Defenders/DefensiveRocketsInstaller.h"
#include "Rockets/Defenders/IDefender.h"

namespace Quorvel::Testing {

// Uniform draws given in advance; once they run out every draw is `rest`.
class ScriptedRandom final : public Engine::IRandomSource {
public:
    explicit ScriptedRandom(float rest = 0.5f) : rest_(rest) {}
    // Values are handed out in the order they were pushed, one for each call of Value().
    void Push(float value) { values_.push_back(value); }
    // Integer draws neither use up a pushed value nor count in `draws`.
    int Range(int minInclusive, int) override { return minInclusive; }
    float Value() override {
        // Counted before the queue is looked at, so draws answered with `rest_` count too. After
        // Push(0.9) and with the default rest, three calls return 0.9, 0.5 and 0.5 and leave
        // `draws` at 3.
        ++draws;
        if (values_.empty()) {
            return rest_;
        }
        const float value = values_.front();
        values_.pop_front();
        return value;
    }
    int draws = 0;

private:
    std::deque<float> values_;
    float rest_;
};

// "Defenders" rows given directly.
class DefenderRows final : public Rockets::IDefendersRepository {
public:
    void Add(Rockets::DefenderData::Values row) {
        // The key is copied out before the row is moved from. A second row of the same type
        // replaces the first.
        const auto type = row.Type;
        rows_.insert_or_assign(type, Rockets::DefenderData(std::move(row)));
    }
    const Rockets::DefenderData& GetDefenderData(Rockets::WeaponType type) const override {
        // Throws std::out_of_range for a type that was not added; IsDefender can ask beforehand.
        return rows_.at(type);
    }
    bool IsDefender(Rockets::WeaponType type) const override { return rows_.contains(type); }

private:
    std::map<Rockets::WeaponType, Rockets::DefenderData> rows_;
};

// Cruise interceptors reaching 2 units, flying 4, 3 or 2 s by level and taking 1 hit point off;
// the Iron dome's child reaching 1.5 units in 1 s for 2.
inline std::shared_ptr<DefenderRows> InterceptorRows() {
    auto rows = std::make_shared<DefenderRows>();
    rows->Add({.Type = Rockets::WeaponType::Cruise,
               .Trajectory = Trajectories::TrajectoryType::DefensiveRocket,
               .DefenseRange = 2.0f,
               .ReactionTime = {4.0f, 3.0f, 2.0f},
               .RocketDamage = 1.0f});
    // With a quarter of the Cruise's longest flight time and twice its damage, the child can shoot
    // a target down while a Cruise interceptor started at the same moment is still in the air.
    rows->Add({.Type = Rockets::WeaponType::IronDome_CHILD,
               .Trajectory = Trajectories::TrajectoryType::DefensiveRocket,
               .DefenseRange = 1.5f,
               .ReactionTime = {1.0f},
               .RocketDamage = 2.0f});
    return rows;
}

// A match with the offence and the defence, the interceptor rows above and scripted draws.
struct DefenceWorld : OffenceWorld {
    // The callback takes copies of the two shared pointers, because the base class is constructed
    // first and the members are moved from the parameters only afterwards. Match and members thus
    // share one table and one source of draws.
    explicit DefenceWorld(std::shared_ptr<OffenderRows> rowsIn = RegularRows(1.0f, 0.0f),
                          bool newMatch = true,
                          std::shared_ptr<DefenderRows> interceptors = InterceptorRows(),
                          std::shared_ptr<ScriptedRandom> draws = std::make_shared<ScriptedRandom>())
        : OffenceWorld(
              OctantGlobe(), std::move(rowsIn),
              std::make_shared<Rockets::RocketsRepository>(std::vector<Rockets::RocketStaticData>{
                  Reload(Rockets::WeaponType::Cruise, 20.0f), Reload(Rockets::WeaponType::IRBM, 30.0f),
                  Reload(Rockets::WeaponType::ICBM, 60.0f)}),
              TestStaticData(), newMatch, "", 0,
              [interceptors, draws](Quor::DI::Container& c) {
                  c.Bind<Rockets::IDefendersRepository>().FromInstance(interceptors);
                  // In place of the match's own source.
                  c.Decorate<Engine::IRandomSource>(
                      [draws](Quor::DI::Container&, const std::shared_ptr<Engine::IRandomSource>&)
                          -> std::shared_ptr<Engine::IRandomSource> { return draws; });
                  c.Install(Rockets::Defenders::DefensiveRocketsInstaller{});
              }),
          defenderRows(std::move(interceptors)),
          random(std::move(draws)) {}

    const Rockets::DefenderData& Interceptor(Rockets::WeaponType type = Rockets::WeaponType::Cruise) {
        return defenderRows->GetDefenderData(type);
    }
    // An offender of `owner` flying from `from` to `to` for 10 s, launched by the offence.
    std::shared_ptr<Rockets::Offenders::IOffender> Incoming(
        const std::shared_ptr<Superpowers::ISuperpower>& owner, const std::shared_ptr<Nations::INation>& from,
        const glm::vec3& to) {
        offence->Launch(owner, from, to, RowOf(Rockets::WeaponType::Cruise));
        // Takes the last entity in the storage as the one just launched.
        return offenders->Entities().back();
    }

    std::shared_ptr<DefenderRows> defenderRows;
    std::shared_ptr<ScriptedRandom> random;
    // This initialiser and the next use `scene`, which is ready because the base class is complete
    // before a member of this struct is initialised.
    std::shared_ptr<Rockets::Defenders::IDefensiveRocketsController> defence =
        scene->Resolve<Rockets::Defenders::IDefensiveRocketsController>();
    std::shared_ptr<Quor::MVRP::Storage::IEntitiesStorage<Rockets::Defenders::IDefender>> defenders =
        scene->Resolve<Quor::MVRP::Storage::IEntitiesStorage<Rockets::Defenders::IDefender>>();
};

// Power 1 defends tile 0 with two ready Cruise rockets; power 2 attacks it from tile 7.
struct Duel {
    // Adds both superpowers to the world, so it belongs to a new match, once per world; the tests
    // that load a save do without it. The world is held by reference and has to outlive the Duel.
    explicit Duel(DefenceWorld& w) : world(w) {
        defender = world.AddSuperpower(1, {0});
        attacker = world.AddSuperpower(2, {7});
        nation = world.Armed(*defender, 2).front();
        launcher = world.Armed(*attacker, 2).front();
    }
    // Each call launches another rocket at tile 0, so a test that needs one target keeps the
    // returned pointer.
    std::shared_ptr<Rockets::Offenders::IOffender> Incoming() {
        return world.Incoming(attacker, launcher, world.CountryPosition(0));
    }

    DefenceWorld& world;
    std::shared_ptr<Superpowers::ISuperpower> defender;
    std::shared_ptr<Superpowers::ISuperpower> attacker;
    std::shared_ptr<Nations::INation> nation;
    std::shared_ptr<Nations::INation> launcher;
};

}  // namespace Quorvel::Testing
