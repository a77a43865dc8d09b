/*
 * Stuns the countries caught by a cobalt bomb's blast. The impact watch calls Stun when the bomb's
 * attack part completes; Stun collects country ids from the damage-point mesh around the
 * destination and passes each to the country controller with the duration read at construction.
 */
#include "Superweapons/RocketWeapons/CobaltBombController.h"

#include <algorithm>
#include <utility>

#include "Globe/DamageSystem/DamagePointMeshExtensions.h"

namespace Quorvel::Superweapons::RocketWeapons {

namespace Tables = Quor::DataManagement::Generated;

// The watch is the last member, so the countries and mesh its handler uses exist before it
// subscribes.
CobaltBombController::CobaltBombController(
    const Services& services, const SuperweaponValues& values,
    const std::shared_ptr<OffenderImpactWatch::Storage>& offenders,
    std::shared_ptr<Countries::ICountryController> countries,
    std::shared_ptr<const Countries::DamageSystem::IDamagePointMesh> mesh)
    : RocketSuperweaponController(Rockets::WeaponType::CobaltBomb, services, values),
      cobaltDuration_(
          values.Float(Tables::Tables::COBALT_BOMB, Tables::Tables::CobaltBomb::Headers::COBALT_DURATION)),
      countries_(std::move(countries)),
      mesh_(std::move(mesh)),
      impacts_(offenders, Rockets::WeaponType::CobaltBomb,
               [this](Rockets::Offenders::IOffender& offender) { Stun(offender); }) {}

void CobaltBombController::Stun(Rockets::Offenders::IOffender& offender) {
    Countries::DamageSystem::DamagePointMeshExtensions::GetCountriesAffected(
        *mesh_, offender.Destination(), offender.OffenderData().ImpactRadius(), affectedCountries_);
    // In graph order, so the stuns' actions are made in the same order on every run.
    ordered_.assign(affectedCountries_.begin(), affectedCountries_.end());
    // An unordered set has no dependable order; ids 7, 2 and 5 are stunned as 2, 5, 7.
    std::sort(ordered_.begin(), ordered_.end());
    for (const int id : ordered_) {
        countries_->StunCountry(id, cobaltDuration_);
    }
}

}  // namespace Quorvel::Superweapons::RocketWeapons
