#pragma once

#include <memory>

#include "Superweapons/NationFire/INationsFireController.h"
#include "Superweapons/RocketWeapons/OffenderImpactWatch.h"
#include "Superweapons/RocketWeapons/RocketSuperweaponController.h"
#include "engine/Random/RandomSource.h"
#include "reactive/IDisposable.h"
#include "reactive/KeyedSubscriptions.h"

namespace Quorvel::Superweapons::RocketWeapons {

// Damascus: a rocket that splits in mid-flight into "ChildrenCount" children and never hits
// itself; each child that lands sets the nations of its own blast on fire.
//
// The main rocket flies the table's level-0 delivery time divided by "SplitProgress", so it
// reaches the split, at that progress, after exactly the table's delivery time. The divided
// row is this controller's own (one per match), handed to the launcher; the shared table row
// is never changed.
class DamascusBurnerController final : public RocketSuperweaponController,
                                       public Quor::Reactive::IDisposable {
public:
    DamascusBurnerController(const Services& services, const SuperweaponValues& values,
                             const std::shared_ptr<OffenderImpactWatch::Storage>& offenders,
                             std::shared_ptr<NationFire::INationsFireController> nationsFire,
                             std::shared_ptr<Engine::IRandomSource> random);
    ~DamascusBurnerController() override { Dispose(); }

    // The children's spread and blast: every child lands within it.
    float EffectRange() const override;
    void Dispose() override;

    float SplitProgress() const { return splitProgress_; }
    int ChildrenCount() const { return childrenCount_; }
    // The row the main rocket flies with.
    const Rockets::OffenderData& MainRow() const { return mainRow_; }

private:
    void OnAdded(const std::shared_ptr<Rockets::Offenders::IOffender>& offender);
    void SplitIntoChunks(Rockets::Offenders::IOffender& main);

    float splitProgress_;
    int childrenCount_;
    float childTimeVariation_;
    float childAngleVariation_;
    Rockets::OffenderData mainRow_;
    const Rockets::OffenderData* childRow_;
    float childDeliveryTime_;
    std::shared_ptr<NationFire::INationsFireController> nationsFire_;
    std::shared_ptr<Engine::IRandomSource> random_;
    // Main rockets in flight, by the id of their action.
    Quor::Reactive::KeyedSubscriptions<int> rockets_;
    Quor::Reactive::Subscription added_;
    OffenderImpactWatch shrapnels_;
};

}  // namespace Quorvel::Superweapons::RocketWeapons
