#include "Rockets/Offenders/IRBMController.h"

#include <utility>

#include <glm/geometric.hpp>
#include <glm/gtc/quaternion.hpp>

#include "GameActions/GameActionType.h"
#include "logging/QuorLog.h"
#include "reactive/Event.h"
#include "utilities/Math/VectorMath.h"

namespace Quorvel::Rockets::Offenders {

namespace {

using Quor::QuorUtilities::Science::VectorMath;

// A right-handed turn of `degrees` about `axis`; a zero axis turns nothing.
glm::vec3 Turn(const glm::vec3& v, float degrees, const glm::vec3& axis) {
    if (axis == glm::vec3(0.0f)) {
        return v;
    }
    return glm::angleAxis(degrees * VectorMath::Deg2Rad, axis) * v;
}

}  // namespace

IRBMController::IRBMController(std::shared_ptr<OffenderStorage> offenders,
                               std::shared_ptr<GameActions::IActionCallbacksInput> callbacks,
                               std::shared_ptr<OffensiveRocketLauncher> launcher,
                               const IOffendersRepository& rows, std::optional<IRBMChildrenData> children)
    : offenders_(std::move(offenders)),
      callbacks_(std::move(callbacks)),
      launcher_(std::move(launcher)),
      children_(children.value_or(IRBMChildrenData{})) {
    if (!children) {
        missing_ = "No \" IRBMChildren\" values";
    } else if (rows.IsOffender(WeaponType::IRBM_CHILD)) {
        childData_ = &rows.GetOffenderData(WeaponType::IRBM_CHILD);
    } else {
        missing_ = "The \"Offenders\" table has no IRBM_CHILD row";
    }
    added_ = offenders_->Added().Subscribe([this](const std::shared_ptr<IOffender>& o) { OnAdded(o); });
}

void IRBMController::OnAdded(const std::shared_ptr<IOffender>& offender) {
    if (!offender || offender->OffenderData().Type() != WeaponType::IRBM ||
        offender->Level() < SPLIT_LEVEL_INDEX) {
        return;
    }
    if (childData_ == nullptr) {
        // Told once, when the first IRBM that should split cannot.
        if (!missing_.empty()) {
            Utilities::Logging::QuorLog::Error(missing_ + ": IRBMs fly and hit as single rockets");
            missing_.clear();
        }
        return;
    }
    const auto action = offender->Action();
    // Only its own flight splits it: one continued while it falls (a storm's Stun fall in place
    // of its flight) falls whole.
    if (!action || !GameActions::SharesFlag(action->Type(), GameActions::GameActionType::Attack)) {
        return;
    }
    std::weak_ptr<IOffender> weak = offender;
    callbacks_->AddCallback(*action, children_.TriggerPoint, [this, weak, alive = alive_.Watch()] {
        if (const auto irbm = alive.Alive() ? weak.lock() : nullptr) {
            Split(*irbm);
        }
    });
}

void IRBMController::Split(IOffender& irbm) {
    const auto action = irbm.Action();
    // Shot down or ended otherwise: nothing is left to split.
    if (!action || GameActions::IsFinished(action->State())) {
        return;
    }
    const glm::vec3 start = irbm.Trajectory().Sample(children_.TriggerPoint);
    for (int i = 0; i < children_.Count; ++i) {
        const float angle = 360.0f / static_cast<float>(children_.Count) * static_cast<float>(i);
        const glm::vec3 target = GetSpreadPoint(irbm, children_.SpreadDegrees, angle);
        launcher_->LaunchAttack(start, target, irbm.OwnerId(), *childData_, 0);
    }
    action->Interrupt();
}

glm::vec3 IRBMController::GetSpreadPoint(const IOffender& irbm, float spreadDegrees, float angleDegrees) {
    const glm::vec3 destination = irbm.Destination();
    const glm::vec3 towards = VectorMath::Normalize(destination);
    const glm::vec3 axis = VectorMath::Normalize(glm::cross(towards, VectorMath::Normalize(irbm.Origin())));
    // Along the great circle towards the origin, then around the target.
    return Turn(Turn(destination, spreadDegrees, axis), angleDegrees, towards);
}

}  // namespace Quorvel::Rockets::Offenders
