/*
 * Decides whether a nation can fire at the point in Value, and fires. CanExecute measures the
 * angle from the nation's country to that point, ChooseRocket turns it into a rocket row, and the
 * row is cached in selected_. ExecuteImpl launches the cached row without choosing again, so
 * CanExecute has to run for the current Value first. The silo subscriptions just announce that the
 * answer may have changed.
 */
#include "Rockets/AttackCommand.h"

#include <algorithm>
#include <cstddef>
#include <utility>

#include "Rockets/WeaponTypeUtility.h"
#include "Superpowers/SuperpowerExtensions.h"

namespace Quorvel::Rockets {

AttackCommand::AttackCommand(const std::shared_ptr<Nations::INation>& nation,
                             const std::shared_ptr<Superpowers::ISuperpower>& superpower,
                             std::shared_ptr<Offenders::IOffensiveRocketsController> controller,
                             std::shared_ptr<const IOffendersRepository> offenders,
                             std::shared_ptr<const Globe::IGlobeInfo> globe)
    : nation_(nation),
      nationRead_(nation.get()),
      superpower_(superpower),
      controller_(std::move(controller)),
      offenders_(std::move(offenders)),
      globe_(std::move(globe)) {
    available_.reserve(WeaponTypeUtility::RegularRockets.size());
    if (nation && nation->Silos()) {
        const auto& silos = nation->Silos()->SiloArray();
        for (std::size_t i = 0; i < silos.size(); ++i) {
            // The callback captures this without owning it, so the subscriptions must end before
            // the command is gone; the destructor calls Dispose for that.
            auto watches = silos[i]->WatchCounts([this] { NotifyCanExecuteChanged(); });
            // Silo i owns slots 3*i to 3*i+2, so silo 2 fills 6 to 8. The nine slots fit three
            // silos with three watches each.
            std::move(watches.begin(), watches.end(), silos_.begin() + static_cast<std::ptrdiff_t>(3 * i));
        }
    }
}

std::shared_ptr<AttackCommand> AttackCommand::Create(
    const std::shared_ptr<Nations::INation>& nation,
    const Quor::MVRP::Storage::IEntitiesStorage<Superpowers::ISuperpower>& superpowers,
    std::shared_ptr<Offenders::IOffensiveRocketsController> controller,
    std::shared_ptr<const IOffendersRepository> offenders, std::shared_ptr<const Globe::IGlobeInfo> globe) {
    auto superpower =
        nation ? Superpowers::SuperpowerExtensions::Find(superpowers, nation->Owner()) : nullptr;
    return std::make_shared<AttackCommand>(nation, superpower, std::move(controller), std::move(offenders),
                                           std::move(globe));
}

bool AttackCommand::IsAvailable() {
    if (nation_.expired()) {
        return false;
    }
    const Nations::INation& nation = *nationRead_;
    // A true result also means Silos() is not null, which ChooseRocket relies on.
    return !nation.Activity() && nation.Silos() && nation.Silos()->Count() != 0;
}

bool AttackCommand::CanExecute() {
    if (!IsAvailable()) {
        return false;
    }
    const auto& country = nationRead_->Country();
    const auto power = superpower_.lock();
    if (!country || !power) {
        // Without an owner there is no level to read the ranges at, and nobody to launch.
        selected_ = nullptr;
        return false;
    }
    selected_ = ChooseRocket(globe_->GetAngleBetweenPoints(country->Position(), Value), *power);
    return selected_ != nullptr;
}

const OffenderData* AttackCommand::ChooseRocket(float angleDegrees, const Superpowers::ISuperpower& power) {
    available_.clear();
    for (const auto& silo : nationRead_->Silos()->SiloArray()) {
        if (silo->Ready() > 0) {
            available_.push_back(silo->Type());
        }
    }
    // Ranges are fractions of a 180 degree half circle: 45 degrees gives 0.25, inside a band of
    // 0.1 to 0.3 but short of one starting at 0.3.
    const float range = angleDegrees / 180.0f;
    const OffenderData* best = nullptr;
    float bestMaximum = 0.0f;
    for (const WeaponType type : available_) {
        if (!offenders_->IsOffender(type)) {
            continue;
        }
        const OffenderData& data = offenders_->GetOffenderData(type);
        const float maximum =
            data.MaxGlobeRangeAt(Superpowers::SuperpowerExtensions::GetRocketLevelIndex(power, type));
        if (data.MinGlobeRange() > range || maximum < range) {
            continue;
        }
        // The null test is needed because bestMaximum starts at 0, which no positive maximum
        // undercuts. With maxima 0.5, 0.3 and 0.3 in range, the second replaces the first and the
        // third, not being smaller, loses the tie.
        if (!best || maximum < bestMaximum) {
            best = &data;
            bestMaximum = maximum;
        }
    }
    return best;
}

void AttackCommand::ExecuteImpl() {
    const auto nation = nation_.lock();
    const auto power = superpower_.lock();
    // The nation or its owner may have expired since the check, and selected_ is null when no
    // rocket fits; nothing is launched then.
    if (nation && power && selected_) {
        controller_->Launch(power, nation, Value, *selected_);
    }
}

void AttackCommand::Dispose() {
    for (auto& watch : silos_) {
        watch.Dispose();
    }
}

}  // namespace Quorvel::Rockets
