/*
 * Provides offender rows held in memory and a world that can create, step and save offenders
 * without a whole match. The same rows object serves the container's repository and the tests, so
 * a launch and a later load look up the same values. Launch ties an offender to an action from the
 * engine's factory; stepping the world advances that action, and its end removes the offender from
 * storage.
 */
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <stdexcept>
#include <utility>

#include "GameActionWorld.h"
#include "Rockets/IRocketsRepository.h"
#include "Rockets/Offenders/OffenderKind.h"
#include "Rockets/Offenders/OffendersHitHistoryKind.h"

namespace Quorvel::Testing {

// An "Offenders" row of `type` with the values a test looks at.
inline Rockets::OffenderData::Values Row(Rockets::WeaponType type, float hitPoints, float impactRadius = 0.1f,
                                         float countryDamage = 1.0f) {
    // Fields not set here keep their defaults. Range, delivery time and evade chance are among
    // them, so callers that need those set them on the returned row before adding it.
    Rockets::OffenderData::Values row;
    row.Type = type;
    row.HitPoints = hitPoints;
    row.ImpactRadius = impactRadius;
    row.CountryDamage = countryDamage;
    return row;
}

// "Offenders" rows given directly.
class OffenderRows final : public Rockets::IOffendersRepository {
public:
    void Add(Rockets::OffenderData::Values row) {
        // The type is copied out first because the row is moved from in the next statement. Adding
        // a type a second time replaces its row, and references handed out earlier then show the
        // new values.
        const auto type = row.Type;
        rows_.insert_or_assign(type, Rockets::OffenderData(std::move(row)));
    }
    const Rockets::OffenderData& GetOffenderData(Rockets::WeaponType type) const override {
        // Throws std::out_of_range for a type that was not added; IsOffender asks without
        // throwing.
        return rows_.at(type);
    }
    bool IsOffender(Rockets::WeaponType type) const override { return rows_.contains(type); }

private:
    std::map<Rockets::WeaponType, Rockets::OffenderData> rows_;
};

// The action engine with the offender and hit-history kinds.
struct OffenderWorld : GameActionWorld {
    using Offender = Rockets::Offenders::IOffender;
    using OffenderFactory =
        Quor::MVRP::Model::IModelFactory<Offender, float, Rockets::Offenders::OffenderInitializationData>;

    // `alsoInstall` adds the features under test after the offender kinds.
    explicit OffenderWorld(std::shared_ptr<OffenderRows> rowsIn = DefaultRows(),
                           const std::function<void(Quor::DI::Container&)>& alsoInstall = {})
        : GameActionWorld(0,
                          [rowsIn, alsoInstall](Quor::DI::Container& c) {
                              c.Bind<Rockets::IOffendersRepository>().FromInstance(rowsIn);
                              c.Install(Rockets::Offenders::OffenderInstaller{});
                              c.Install(Rockets::Offenders::OffenderHitHistoryInstaller{});
                              // Calling an empty std::function throws, and the default argument is
                              // empty.
                              if (alsoInstall) {
                                  alsoInstall(c);
                              }
                          }),
          rows(std::move(rowsIn)) {}

    // Cruise with 1 hit point and ICBM with 3, both 0.1 rad wide.
    static std::shared_ptr<OffenderRows> DefaultRows() {
        auto rows = std::make_shared<OffenderRows>();
        rows->Add(Row(Rockets::WeaponType::Cruise, 1.0f, 0.1f, 2.0f));
        rows->Add(Row(Rockets::WeaponType::ICBM, 3.0f, 0.1f, 5.0f));
        return rows;
    }

    // An offender of `type` flying for 10 s from +X to +Z with the given forecast.
    std::shared_ptr<Offender> Launch(Rockets::WeaponType type, Rockets::Offenders::DamageDictionary forecast,
                                     int owner = 1) {
        // The same owner goes to the action and the offender. The row is passed by address, so it
        // has to stay in `rows` while the offender lives.
        Rockets::Offenders::OffenderInitializationData data;
        data.Origin = {1.0f, 0.0f, 0.0f};
        data.Destination = {0.0f, 0.0f, 1.0f};
        data.Trajectory.SetupSlerp(data.Origin, data.Destination);
        data.Action = factory->Create(owner, 10.0f, GameActions::GameActionType::Attack, false);
        data.OwnerId = owner;
        data.OffenderData = &rows->GetOffenderData(type);
        data.DamageDistribution = std::move(forecast);
        // Current hit points are a separate argument from the row. They start at the row's value,
        // 3 for the default ICBM, and can then change without touching the table.
        return offenders->Create(data.OffenderData->HitPoints(), data);
    }

    std::shared_ptr<OffenderRows> rows;
    // The factory and the storage come from the same scene, so what Launch creates shows up in
    // `offenderStorage`.
    std::shared_ptr<OffenderFactory> offenders = scene->Resolve<OffenderFactory>();
    std::shared_ptr<Quor::MVRP::Storage::IEntitiesStorage<Offender>> offenderStorage =
        scene->Resolve<Quor::MVRP::Storage::IEntitiesStorage<Offender>>();
};

}  // namespace Quorvel::Testing
