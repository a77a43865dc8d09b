/*
 * Blocks one country and records a hit when a dirty bomb lands. The impact watch calls OnImpact,
 * which finds the damage point nearest the destination, then samples the end of the trajectory for
 * the recorded position and orientation. The two results are independent: a hit is recorded even
 * when no country is blocked.
 */
#include "Superweapons/RocketWeapons/DirtyBombController.h"

#include <utility>

#include "Easings/EasingExtensions.h"
#include "engine/Math/Rotations.h"
#include "utilities/Math/Coordinates/CoordinatesConversions.h"
#include "utilities/Math/Coordinates/SphericalMath.h"

namespace Quorvel::Superweapons::RocketWeapons {

using Quor::QuorUtilities::Science::Coordinates::CoordinatesConversions;
using Quor::QuorUtilities::Science::Coordinates::SphericalMath;

DirtyBombController::DirtyBombController(
    const Services& services, const SuperweaponValues& values,
    const std::shared_ptr<OffenderImpactWatch::Storage>& offenders,
    std::shared_ptr<Countries::ICountryController> countries,
    std::shared_ptr<const Countries::DamageSystem::IDamagePointMesh> mesh,
    std::shared_ptr<HitHistoryStorage> hitHistory, Data::ScriptableData::AnimationCurve scaleCurve)
    : RocketSuperweaponController(Rockets::WeaponType::DirtyBomb, services, values),
      countries_(std::move(countries)),
      mesh_(std::move(mesh)),
      hitHistory_(std::move(hitHistory)),
      scaleCurve_(std::move(scaleCurve)),
      impacts_(offenders, Rockets::WeaponType::DirtyBomb,
               [this](Rockets::Offenders::IOffender& offender) { OnImpact(offender); }) {}

Data::ScriptableData::AnimationCurve DirtyBombController::ShippedScaleCurve() {
    // Both keys have value 1 with flat tangents, so the curve is 1 from start to end.
    return Data::ScriptableData::AnimationCurve({{0.0f, 1.0f, 0.0f, 0.0f}, {1.0f, 1.0f, 0.0f, 0.0f}});
}

void DirtyBombController::OnImpact(Rockets::Offenders::IOffender& offender) {
    // Even in the sea, the nearest country within reach is the one poisoned.
    if (!mesh_->Points().empty()) {
        const auto landing = CoordinatesConversions::ToSpherical(offender.Destination());
        const auto nearest = mesh_->GetNearestPointTo(landing);
        // Compares the central angle on the globe: a nearest point 1.5 radians away is blocked,
        // one at 2.1 is not.
        if (SphericalMath::LawOfCosinesAngle(landing, nearest.Position) <= MAX_IMPACT_RANGE_ANGLE) {
            countries_->BlockPermanently(nearest.CountryId);
        }
    }
    // Parameter 1.0 is the end of the trajectory, so the record shows the rocket as it arrives.
    const auto [position, rotation] =
        Easings::EasingExtensions::SampleWithTangentOrientation(offender.Trajectory(), 1.0f);
    const glm::vec3 euler = Engine::Rotations::ToEuler(rotation);
    // Without a storage or a current history nothing is recorded, but the block above has already
    // been applied.
    if (const auto history = hitHistory_ ? hitHistory_->Value() : nullptr) {
        // Only the x and y Euler angles are stored; the roll about z is dropped.
        history->DirtyBombHits().Add(Rockets::Offenders::DirtyBombHitEntry{
            position, glm::vec2(euler.x, euler.y), scaleCurve_.Evaluate(1.0f)});
    }
}

}  // namespace Quorvel::Superweapons::RocketWeapons
