#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "AttackStub.h"
#include "Data/DataRepositoryInstaller.h"
#include "GreatCirclePaths.h"
#include "MatchWorld.h"
#include "OffenderWorld.h"
#include "Rockets/Offenders/OffensiveRocketsController.h"

namespace Quorvel::Testing {

// A nation's attack command as far as launches ask it: available while the nation is idle and
// holds rockets.
class IdleNationAttack final : public AttackStub {
public:
    explicit IdleNationAttack(std::weak_ptr<Nations::INation> nation) : nation_(std::move(nation)) {}
    bool IsAvailable() override {
        const auto nation = nation_.lock();
        return nation && !nation->Activity() && nation->Silos()->Count() != 0;
    }

private:
    std::weak_ptr<Nations::INation> nation_;
};

// The "Rockets" row of a regular rocket with its reload time.
inline Rockets::RocketStaticData Reload(Rockets::WeaponType type, float cooldown) {
    return Rockets::RocketStaticData({.Type = type, .BuildTime = {10.0f}, .Cooldown = cooldown});
}

// Cruise, IRBM and ICBM reaching the whole globe in 10 s, 0.3 rad wide, 10 damage a point.
inline std::shared_ptr<OffenderRows> RegularRows(float hitPoints = 1.0f, float evadeChance = 0.0f) {
    auto rows = std::make_shared<OffenderRows>();
    for (const auto type :
         {Rockets::WeaponType::Cruise, Rockets::WeaponType::IRBM, Rockets::WeaponType::ICBM}) {
        auto row = Row(type, hitPoints, 0.3f, 10.0f);
        // Range and delivery time are not set by Row, so they are filled in here for rockets that
        // go through the launcher. A test that replaces a row has to set them again.
        row.MaxGlobeRange = {1.0f};
        row.DeliveryTime = {10.0f};
        row.EvadeChance = evadeChance;
        rows->Add(row);
    }
    return rows;
}

// A match on `asset` with the offence installed and a hit history; Dravel rockets spread 4 degrees.
// `globals` adds single-instance tables to the data set; `alsoInstall` adds bindings after the
// match's kinds.
struct OffenceWorld : MatchWorld {
    // The rows are captured by copy of the shared pointer before being moved into the member, so
    // the container's repository and `rows` are the same object. A row changed through one is
    // changed for the other.
    explicit OffenceWorld(
        const Globe::WorldAsset& asset = OctantGlobe(), std::shared_ptr<OffenderRows> rowsIn = RegularRows(),
        std::shared_ptr<Rockets::IRocketsRepository> rockets = std::make_shared<Rockets::RocketsRepository>(
            std::vector<Rockets::RocketStaticData>{Reload(Rockets::WeaponType::Cruise, 20.0f),
                                                   Reload(Rockets::WeaponType::IRBM, 30.0f),
                                                   Reload(Rockets::WeaponType::ICBM, 60.0f)}),
        std::shared_ptr<Data::StaticData> staticData = TestStaticData(), bool newMatch = true,
        const std::string& globals = "", int localSuperpower = 0,
        const std::function<void(Quor::DI::Container&)>& alsoInstall = {})
        : MatchWorld(
              asset, std::move(staticData), newMatch, std::move(rockets), localSuperpower,
              [rowsIn, globals](Quor::DI::Container& c) {
                  c.Bind<Rockets::IOffendersRepository>().FromInstance(rowsIn);
                  c.Bind<Trajectories::ITrajectoryProvider>().AsSingle(
                      [](Quor::DI::Container&) { return std::make_shared<GreatCirclePaths>(); });
                  // Extra tables are joined on as plain text, so `globals` must begin with its own
                  // header line, as in "> IRBMChildren\nCount,4\n". Without the header its lines
                  // would continue the Abilities table.
                  c.Bind<Quor::DataManagement::IDataRepositoryReader>().FromInstance(
                      MatchTables("> Abilities\nDravel Spread Degrees,4\n" + globals));
              },
              alsoInstall),
          rows(std::move(rowsIn)) {
        // A match that is to be loaded starts without a history and gets it from the save. Until
        // then History must not be called, as it dereferences the stored value.
        if (newMatch) {
            scene->Resolve<Quor::MVRP::Model::IModelFactory<Rockets::Offenders::IOffendersHitHistory>>()
                ->Create();
        }
    }

    // The power's nations, each with an attack command and `cruise`, `icbm` ready rockets.
    std::vector<std::shared_ptr<Nations::INation>> Armed(Superpowers::ISuperpower& power, int cruise,
                                                         int icbm = 0) {
        // The nations come back in the order NationsOf gives them, which lets a test pick one by
        // index and change its silos further. A command the nation already has is left in place.
        auto nations = NationsOf(power);
        for (const auto& nation : nations) {
            if (!nation->AttackCommand()) {
                nation->SetAttackCommand(std::make_shared<IdleNationAttack>(nation));
            }
            nation->Silos()->GetRockets(Rockets::WeaponType::Cruise).ModifyReadyCount(cruise);
            nation->Silos()->GetRockets(Rockets::WeaponType::ICBM).ModifyReadyCount(icbm);
        }
        return nations;
    }

    glm::vec3 CountryPosition(int graphId) { return countries->GetCountry(graphId)->Position(); }
    Rockets::Offenders::IOffendersHitHistory& History() {
        return *scene
                    ->Resolve<
                        Quor::MVRP::Storage::ISingletonStorage<Rockets::Offenders::IOffendersHitHistory>>()
                    ->Value();
    }
    // The result refers into `rows`, and launch data keeps a pointer to such a row, so the rows
    // must outlive the rockets launched from them.
    const Rockets::OffenderData& RowOf(Rockets::WeaponType type) { return rows->GetOffenderData(type); }

    std::shared_ptr<OffenderRows> rows;
    // Resolved during construction, after the base has installed its bindings and before a test
    // can step or load the match.
    std::shared_ptr<Rockets::Offenders::OffensiveRocketsController> offence =
        scene->Resolve<Rockets::Offenders::OffensiveRocketsController>();
    std::shared_ptr<Quor::MVRP::Storage::IEntitiesStorage<Rockets::Offenders::IOffender>> offenders =
        scene->Resolve<Quor::MVRP::Storage::IEntitiesStorage<Rockets::Offenders::IOffender>>();
};

}  // namespace Quorvel::Testing
