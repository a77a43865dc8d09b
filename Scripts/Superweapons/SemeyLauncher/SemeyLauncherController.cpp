/*
 * Turns each use of the launcher into a timed salvo. UseImpl builds a three-part action and a
 * launcher that shares it. Launchers in the storage, those already there at construction and those
 * added later, go through Schedule, which hangs one callback per unfired child on the shooting
 * part. Each callback ends in LaunchChild, which fires and raises the launcher's count; Schedule
 * starts from that count.
 */
#include "Superweapons/SemeyLauncher/SemeyLauncherController.h"

#include <algorithm>
#include <utility>

#include <glm/geometric.hpp>

#include "Nations/INation.h"
#include "Rockets/Offenders/RocketsUtility.h"
#include "data-management/Generated/Tables.h"
#include "engine/Math/Rotations.h"

namespace Quorvel::Superweapons::SemeyLauncher {

using GameActions::GameActionType;
using Headers = Quor::DataManagement::Generated::Tables::SemeyLauncher::Headers;
constexpr auto SEMEY = Quor::DataManagement::Generated::Tables::SEMEY_LAUNCHER;

namespace {

glm::vec3 NormalisedOrZero(const glm::vec3& v) {
    const float length = glm::length(v);
    // A near-zero vector, such as target minus start when both coincide, gives zero instead of a
    // division by nothing.
    return length <= 0.00001f ? glm::vec3(0.0f) : v / length;
}

// The shooting part itself. A composite takes the type of its running part, so while it shoots
// (a launcher continued mid-salvo) narrowing it by type gives the composite, whose progress
// runs no callbacks: its children are looked at first.
std::shared_ptr<GameActions::IGameAction> SpawnPart(GameActions::IGameAction& action) {
    for (const auto& part : action.InnerActions()) {
        if (part && part->Type() == GameActionType::Spawn) {
            return part;
        }
    }
    return action.WhenType(GameActionType::Spawn);
}

}  // namespace

glm::quat FaceTargetWithUpPrimary(const glm::vec3& target, const glm::vec3& start) {
    // The globe's centre is the origin, so the normalised position is the outward normal.
    const glm::vec3 up = NormalisedOrZero(start);
    const glm::vec3 forward = NormalisedOrZero(target - start);
    const glm::quat q1 = Engine::Rotations::LookRotation(up, -forward);
    // Local -Z onto local +Y: a quarter turn about X.
    const glm::quat q2 = glm::angleAxis(glm::radians(90.0f), glm::vec3(1.0f, 0.0f, 0.0f));
    // q2 acts first: it takes local +Y to +Z, which q1 turns onto up, and local +Z to -Y, which q1
    // turns towards forward. Swapping the factors breaks this.
    return q1 * q2;
}

// The base is built before s_, so it reads Machines while services is still whole. childRow_ is
// found through s_, so s_ must stay declared before it.
SemeyLauncherController::SemeyLauncherController(Services services, const SuperweaponValues& values)
    : TableSuperweaponController(Rockets::WeaponType::SemeyLauncher, services.Machines, values),
      s_(std::move(services)),
      childRow_(&OffenderRow(*s_.Rows, Rockets::WeaponType::Semey_CHILD)),
      childCount_(std::max(0, values.Int(SEMEY, Headers::ROCKET_AMOUNT))),
      prepareTime_(values.Positive(SEMEY, Headers::PREPARE_TIME)),
      // The children's thresholds divide by it.
      shootTime_(values.Positive(SEMEY, Headers::SHOOT_TIME)),
      spread_(values.Float(SEMEY, Headers::SPREAD_DEGREES)) {
    if (!s_.Baked.SpawnPoints().empty()) {
        muzzle_ = s_.Baked.SpawnPoints().front().Point();
    }
    for (const auto& launcher : s_.Launched->Entities()) {
        Schedule(launcher);
    }
    added_ = s_.Launched->Added().Subscribe(
        [this](const std::shared_ptr<ISemey>& launcher) { Schedule(launcher); });
}

float SemeyLauncherController::EffectRange() const {
    // Degrees become radians: a spread of 2 adds about 0.035 to the child's impact radius,
    // covering a child that lands at the spread's edge.
    return spread_ * 0.017453292f + childRow_->ImpactRadius();
}

std::shared_ptr<GameActions::IGameAction> SemeyLauncherController::UseImpl(
    const std::shared_ptr<Superpowers::ISuperpower>& superpower, const glm::vec3& target,
    const std::shared_ptr<Engine::GameObject>&) {
    const int owner = superpower->StaticData()->SuperpowerId();
    const glm::vec3 start = superpower->Capital()->Country()->Position();
    auto action = s_.Actions->Create({{owner, prepareTime_, GameActionType::Construct},
                                      {owner, shootTime_, GameActionType::Spawn},
                                      {owner, prepareTime_, GameActionType::Deconstruct}});
    // The launcher holds the same action that is returned, so callbacks hung on its parts run with
    // the caller's action.
    s_.Launchers->Create(SemeyData{start, target, owner, action});
    return action;
}

void SemeyLauncherController::Schedule(const std::shared_ptr<ISemey>& launcher) {
    const auto action = launcher ? launcher->Action() : nullptr;
    const auto spawn = action ? SpawnPart(*action) : nullptr;
    if (!spawn || !s_.Callbacks || childCount_ == 0) {
        return;
    }
    const float duration = std::max(spawn->Duration(), SuperweaponValues::SmallestPositive);
    std::weak_ptr<ISemey> weak = launcher;
    // With 5 of 12 children fired, k runs from 6 to 12; each remaining child keeps its own time
    // instead of being spread anew.
    for (int k = launcher->ChildrenLaunched() + 1; k <= childCount_; ++k) {
        // The child's moment, k * shootTime_ / childCount_, as a share of the part's duration.
        // With 6 seconds and 12 children, child 3 fires at 0.25 of a 6-second part, but at 0.125
        // of a 12-second one: 1.5 seconds either way.
        const float threshold =
            static_cast<float>(k) * shootTime_ / (duration * static_cast<float>(childCount_));
        s_.Callbacks->AddCallback(*spawn, threshold, [this, weak] {
            if (const auto held = weak.lock(); held && !held->IsDisposing()) {
                LaunchChild(*held);
            }
        });
    }
}

void SemeyLauncherController::LaunchChild(ISemey& launcher) {
    const glm::vec3 destination =
        Rockets::Offenders::RocketsUtility::AddSpread(launcher.Target(), spread_, *s_.Random);
    const glm::quat rotation = FaceTargetWithUpPrimary(destination, launcher.Start());
    // The muzzle is an offset in the launcher's local space, so it turns with the rotation towards
    // this child's own destination.
    const glm::vec3 start = launcher.Start() + rotation * muzzle_;
    s_.Launcher->LaunchAttack(start, destination, launcher.Owner(), *childRow_, 0);
    launcher.SetChildrenLaunched(launcher.ChildrenLaunched() + 1);
}

void SemeyLauncherController::Dispose() {
    added_ = {};
}

}  // namespace Quorvel::Superweapons::SemeyLauncher
