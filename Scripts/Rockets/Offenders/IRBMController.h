#pragma once

#include <memory>
#include <optional>
#include <string>

#include <glm/vec3.hpp>

#include "GameActions/IActionCallbacksInput.h"
#include "Rockets/IRBMChildrenData.h"
#include "Rockets/IRocketsRepository.h"
#include "Rockets/Offenders/IOffender.h"
#include "Rockets/Offenders/OffensiveRocketLauncher.h"
#include "mvrp/Storage/IStorage.h"
#include "reactive/IDisposable.h"
#include "reactive/Liveness.h"
#include "reactive/Subscription.h"

namespace Quorvel::Rockets::Offenders {

// Splits every researched IRBM in flight: at the trigger point the IRBM ends (it never hits)
// and its warheads fly on from where it is to a ring around its target. Restored IRBMs are
// watched again as they enter the storage; one already past its trigger point splits at the
// next update.
class IRBMController final : public Quor::Reactive::IDisposable {
public:
    using OffenderStorage = Quor::MVRP::Storage::IEntitiesStorage<IOffender>;

    // The smallest level index that splits (research level 2).
    static constexpr int SPLIT_LEVEL_INDEX = 1;

    // Without the " IRBMChildren" values or an IRBM_CHILD row no IRBM splits (logged at the
    // first IRBM that should).
    IRBMController(std::shared_ptr<OffenderStorage> offenders,
                   std::shared_ptr<GameActions::IActionCallbacksInput> callbacks,
                   std::shared_ptr<OffensiveRocketLauncher> launcher, const IOffendersRepository& rows,
                   std::optional<IRBMChildrenData> children);
    ~IRBMController() override { Dispose(); }

    void Dispose() override { added_.Dispose(); }

    // The target of the warhead `angleDegrees` around the IRBM's target: `spreadDegrees` from it,
    // the warhead at 0 on the side towards the IRBM's origin, the angle turning right-handed
    // about the target's direction.
    static glm::vec3 GetSpreadPoint(const IOffender& irbm, float spreadDegrees, float angleDegrees);

private:
    void OnAdded(const std::shared_ptr<IOffender>& offender);
    void Split(IOffender& irbm);

    std::shared_ptr<OffenderStorage> offenders_;
    std::shared_ptr<GameActions::IActionCallbacksInput> callbacks_;
    std::shared_ptr<OffensiveRocketLauncher> launcher_;
    // Null without the warheads' row.
    const Rockets::OffenderData* childData_ = nullptr;
    IRBMChildrenData children_;
    // Why nothing splits, until it is logged.
    std::string missing_;
    Quor::Reactive::Subscription added_;
    // The trigger callbacks belong to the flights and may outlive the controller.
    Quor::Reactive::LivenessToken alive_;
};

}  // namespace Quorvel::Rockets::Offenders
