/*
 * Runs the cycle of burning and exploding for nations set on fire. SetNationsOnFire creates a fire
 * with its first period; OnUpdate then looks for fires whose period is over and explodes them,
 * which either starts the next period or puts the fire out. The handlers on the fire storage keep
 * burning_ and countryOfFire_ in step with the fires that exist, whoever created or removed them.
 */
#include "Superweapons/NationFire/NationsFireController.h"

#include <utility>

#include "Nations/NationSilos.h"

namespace Quorvel::Superweapons::NationFire {

using GameActions::GameActionType;

NationsFireController::NationsFireController(Services services, Durations durations)
    : s_(std::move(services)), durations_(durations) {
    added_ = s_.Fires->Added().Subscribe([this](const std::shared_ptr<INationFire>& fire) {
        const auto nation = fire ? fire->Nation() : nullptr;
        if (nation) {
            // Kept by the fire's id so that the removal handler can free the country without
            // asking the fire for its nation.
            countryOfFire_[fire->Id()] = nation->GraphId();
            burning_.insert(nation->GraphId());
        }
    });
    removed_ = s_.Fires->Removed().Subscribe([this](const std::shared_ptr<INationFire>& fire) {
        if (const auto it = countryOfFire_.find(fire->Id()); it != countryOfFire_.end()) {
            burning_.erase(it->second);
            countryOfFire_.erase(it);
        }
    });
    subscribed_ = s_.Loop && s_.Loop->SubscribeTimeDependant(*this);
}

NationsFireController::~NationsFireController() {
    if (subscribed_ && s_.Loop) {
        s_.Loop->Detach(*this);
    }
}

void NationsFireController::Dispose() {
    added_ = {};
    removed_ = {};
    if (subscribed_ && s_.Loop) {
        s_.Loop->UnsubscribeTimeDependant(*this);
        // Clearing the flag keeps the destructor from detaching a second time.
        subscribed_ = false;
    }
}

std::shared_ptr<GameActions::IGameAction> NationsFireController::NewPeriod(float duration) {
    return s_.Actions->Create(-1, duration, GameActionType::Attack, false);
}

void NationsFireController::SetNationsOnFire(const std::vector<int>& graphIds) {
    for (const int graphId : graphIds) {
        std::shared_ptr<Nations::INation> nation;
        for (const auto& candidate : s_.Nations->Entities()) {
            if (candidate && candidate->GraphId() == graphId) {
                nation = candidate;
                break;
            }
        }
        // A nation without rockets has nothing to explode. The burning check also covers repeated
        // ids: {7, 7} lights one fire, since the first pass has already marked country 7.
        if (!nation || nation->Silos()->Count() == 0 || burning_.contains(graphId)) {
            continue;
        }
        // The storage's Added marks the country as burning.
        const auto fire = s_.Factory->Create(nation);
        fire->SetBurningAction(NewPeriod(durations_.InitialBurning));
    }
}

void NationsFireController::OnUpdate(float) {
    // A fire that goes out during the walk must not make the walk skip the next one.
    snapshot_.assign(s_.Fires->Entities().begin(), s_.Fires->Entities().end());
    for (const auto& fire : snapshot_) {
        // An empty burning action is the sign that the period has ended, as the model's reference
        // clears itself. The disposing check skips fires that an earlier explosion in this walk
        // has put out.
        if (fire && !fire->IsDisposing() && !fire->BurningAction()) {
            Explode(fire);
        }
    }
    // Releases the shared pointers, so finished fires are not kept alive until the next update.
    snapshot_.clear();
}

void NationsFireController::Explode(const std::shared_ptr<INationFire>& fire) {
    const auto nation = fire->Nation();
    if (!nation || nation->IsDisposing()) {
        fire->Dispose();
        return;
    }
    const auto& country = nation->Country();
    // Each explosion takes an equal share of the maximum, not of what is left: with 300 hit points
    // and 5 explosions it costs 60 every time.
    s_.Countries->DealDamage(
        country->GraphId(),
        country->MaxHitPoints() / static_cast<float>(durations_.ExplosionsToDestroyNation));
    // The explosion may have destroyed the country, and with its nation the fire.
    if (fire->IsDisposing() || nation->IsDisposing()) {
        return;
    }
    nation->Silos()->ForceDestroy();
    // Counted after the rocket is destroyed, so the explosion that takes the last one ends the
    // fire instead of starting another period.
    if (nation->Silos()->Count() > 0) {
        fire->SetBurningAction(NewPeriod(durations_.ConsequentBurning));
    } else {
        fire->Dispose();
    }
}

}  // namespace Quorvel::Superweapons::NationFire
