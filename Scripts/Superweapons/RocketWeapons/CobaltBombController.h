#pragma once

#include <memory>
#include <unordered_set>
#include <vector>

#include "Countries/ICountryController.h"
#include "Globe/DamageSystem/IDamagePointMesh.h"
#include "Superweapons/RocketWeapons/OffenderImpactWatch.h"
#include "Superweapons/RocketWeapons/RocketSuperweaponController.h"
#include "reactive/IDisposable.h"

namespace Quorvel::Superweapons::RocketWeapons {

// The cobalt bomb: where it lands, every country with a damage point under its blast is
// stunned for "Cobalt Duration" seconds (a destroyed one stays destroyed).
class CobaltBombController final : public RocketSuperweaponController, public Quor::Reactive::IDisposable {
public:
    CobaltBombController(const Services& services, const SuperweaponValues& values,
                         const std::shared_ptr<OffenderImpactWatch::Storage>& offenders,
                         std::shared_ptr<Countries::ICountryController> countries,
                         std::shared_ptr<const Countries::DamageSystem::IDamagePointMesh> mesh);
    ~CobaltBombController() override { Dispose(); }

    float CobaltDuration() const { return cobaltDuration_; }
    void Dispose() override { impacts_.Dispose(); }

private:
    void Stun(Rockets::Offenders::IOffender& offender);

    float cobaltDuration_;
    std::shared_ptr<Countries::ICountryController> countries_;
    std::shared_ptr<const Countries::DamageSystem::IDamagePointMesh> mesh_;
    std::unordered_set<int> affectedCountries_;
    std::vector<int> ordered_;
    OffenderImpactWatch impacts_;
};

}  // namespace Quorvel::Superweapons::RocketWeapons
