#pragma once

#include <memory>

#include "Countries/ICountryController.h"
#include "Data/ScriptableData/AnimationCurve.h"
#include "Globe/DamageSystem/IDamagePointMesh.h"
#include "Rockets/Offenders/IOffendersHitHistory.h"
#include "Superweapons/RocketWeapons/OffenderImpactWatch.h"
#include "Superweapons/RocketWeapons/RocketSuperweaponController.h"
#include "mvrp/Storage/SingletonEntityStorage.h"
#include "reactive/IDisposable.h"

namespace Quorvel::Superweapons::RocketWeapons {

// The dirty bomb: where it lands, the country of the nearest damage point (within 2.0 radians)
// is blocked for the rest of the match, and its warhead is recorded in the hit history.
class DirtyBombController final : public RocketSuperweaponController, public Quor::Reactive::IDisposable {
public:
    // A central angle in radians, about 115 degrees.
    static constexpr float MAX_IMPACT_RANGE_ANGLE = 2.0f;
    using HitHistoryStorage =
        Quor::MVRP::Storage::ISingletonStorage<Rockets::Offenders::IOffendersHitHistory>;

    DirtyBombController(const Services& services, const SuperweaponValues& values,
                        const std::shared_ptr<OffenderImpactWatch::Storage>& offenders,
                        std::shared_ptr<Countries::ICountryController> countries,
                        std::shared_ptr<const Countries::DamageSystem::IDamagePointMesh> mesh,
                        std::shared_ptr<HitHistoryStorage> hitHistory,
                        Data::ScriptableData::AnimationCurve scaleCurve);
    ~DirtyBombController() override { Dispose(); }

    // No circle is drawn: it blocks one country, not an area.
    float EffectRange() const override { return 0.0f; }
    void Dispose() override { impacts_.Dispose(); }

    // The warhead's size: the same at every impact.
    static Data::ScriptableData::AnimationCurve ShippedScaleCurve();

private:
    void OnImpact(Rockets::Offenders::IOffender& offender);

    std::shared_ptr<Countries::ICountryController> countries_;
    std::shared_ptr<const Countries::DamageSystem::IDamagePointMesh> mesh_;
    std::shared_ptr<HitHistoryStorage> hitHistory_;
    Data::ScriptableData::AnimationCurve scaleCurve_;
    OffenderImpactWatch impacts_;
};

}  // namespace Quorvel::Superweapons::RocketWeapons
