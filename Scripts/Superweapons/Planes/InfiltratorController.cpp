/*
 * Turns a finished outbound flight into a conquest in two timed steps, both driven by storage
 * events. An aircraft entering its storage gets a watch on its outbound leg; that leg's completion
 * creates a pod, and the pod entering its own storage gets a watch on its delay, whose completion
 * takes the country. Since the watches hang on the storages and not on the launch, a record put
 * there by other means takes the same path.
 */
#include "Superweapons/Planes/InfiltratorController.h"

#include <utility>

#include "GameActions/GameActionExtensions.h"
#include "utilities/Math/Coordinates/CoordinatesConversions.h"
#include "utilities/Math/Coordinates/SphericalMath.h"

namespace Quorvel::Superweapons::Planes {

using GameActions::GameActionType;
using Quor::QuorUtilities::Science::Coordinates::CoordinatesConversions;
using Quor::QuorUtilities::Science::Coordinates::SphericalMath;
using SpatialTargetActions::SpawnType;

InfiltratorController::InfiltratorController(const Services& services, const SuperweaponValues& values,
                                             World world)
    : AirplaneSuperweaponController(Rockets::WeaponType::Infiltrators,
                                    GameActionType::Attack | GameActionType::Expand, services, values),
      w_(std::move(world)),
      podDelay_(values.NotNegative(
          Quor::DataManagement::Generated::Tables::INFILTRATORS,
          Quor::DataManagement::Generated::Tables::Infiltrators::Headers::PODS_CONQUER_DELAY)) {
    // The handlers hold a bare `this`, so these subscriptions must be gone before the controller
    // is; the destructor sees to it through Dispose().
    storages_ += w_.Offenders->Added().Subscribe(
        [this](const std::shared_ptr<Rockets::Offenders::IOffender>& o) { OnOffenderAdded(o); });
    // Ends the watch under the same id it was made with, so an aircraft removed in mid-flight
    // drops no pod.
    storages_ += w_.Offenders->Removed().Subscribe(
        [this](const std::shared_ptr<Rockets::Offenders::IOffender>& o) { aircraft_.End(o->Id()); });
    storages_ += w_.Pods->Added().Subscribe(
        [this](const std::shared_ptr<SpatialTargetActions::ISpatialTargetAction>& pod) { OnPodAdded(pod); });
    storages_ += w_.Pods->Removed().Subscribe(
        [this](const std::shared_ptr<SpatialTargetActions::ISpatialTargetAction>& pod) {
            pods_.End(pod->Id());
        });
}

void InfiltratorController::OnOffenderAdded(const std::shared_ptr<Rockets::Offenders::IOffender>& offender) {
    if (!offender || offender->OffenderData().Type() != Rockets::WeaponType::Infiltrators) {
        return;
    }
    const auto action = offender->Action();
    const auto outbound = action ? action->WhenType(GameActionType::Expand) : nullptr;
    // An aircraft rebuilt on its way home has dropped its pod before the save.
    if (!outbound || GameActions::IsFinished(outbound->State())) {
        return;
    }
    // A strong pointer in the handler would keep the aircraft alive as long as its own watch.
    std::weak_ptr<Rockets::Offenders::IOffender> weak = offender;
    aircraft_.Renew(offender->Id()) += GameActions::GameActionExtensions::SubscribeToStateCompleted(
        *outbound, [this, weak](GameActions::IGameAction&) {
            if (const auto aircraft = weak.lock()) {
                Infiltrate(*aircraft);
            }
        });
}

void InfiltratorController::Infiltrate(Rockets::Offenders::IOffender& aircraft) {
    const int owner = aircraft.OwnerId();
    auto delay = w_.Actions->Create(owner, podDelay_, GameActionType::Expand, false);
    const auto flight = aircraft.Action();
    // Without a flight the end of the path (1.0) is taken. The spawn offset is added as it stands,
    // not turned to the aircraft's heading.
    const glm::vec3 at = aircraft.Trajectory().Sample(flight ? flight->Progress() : 1.0f) + w_.SpawnPoint;
    w_.Drops->Create({at, at, owner, SpawnType::InfiltratorPod, std::move(delay)});
}

void InfiltratorController::OnPodAdded(
    const std::shared_ptr<SpatialTargetActions::ISpatialTargetAction>& pod) {
    // An empty mesh has no nearest point to ask for, so this test must come before the lookup.
    if (!pod || pod->SpawnType() != SpawnType::InfiltratorPod || w_.Mesh->Points().empty()) {
        return;
    }
    const auto action = pod->Action();
    if (!action || GameActions::IsFinished(action->State())) {
        return;
    }
    const auto landing = CoordinatesConversions::ToSpherical(pod->Target());
    const auto nearest = w_.Mesh->GetNearestPointTo(landing);
    // A pod whose nearest point is 2.4 radians away gets no watch and so conquers nothing; one at
    // 0.3 goes on.
    if (SphericalMath::LawOfCosinesAngle(landing, nearest.Position) > MAX_CONQUER_ANGLE_DISTANCE) {
        return;
    }
    // Country and owner are settled when the pod is added and copied into the handler; only who
    // holds the country is looked up when the delay ends.
    const int countryId = nearest.CountryId;
    const int owner = pod->Owner();
    pods_.Renew(pod->Id()) += GameActions::GameActionExtensions::SubscribeToStateCompleted(
        *action, [this, countryId, owner](GameActions::IGameAction&) { Conquer(countryId, owner); });
}

void InfiltratorController::Conquer(int countryId, int owner) {
    // Taking a country of its own would only dispose the owner's nation there.
    if (const auto standing = w_.Nations->GetNationByCountryId(countryId);
        standing && standing->Owner() == owner) {
        return;
    }
    w_.Expansion->ConquerImmediate(countryId, owner);
}

void InfiltratorController::Dispose() {
    // Storages go first, so no new record can add a watch while the two sets are cleared.
    storages_.Dispose();
    aircraft_.Clear();
    pods_.Clear();
}

}  // namespace Quorvel::Superweapons::Planes
