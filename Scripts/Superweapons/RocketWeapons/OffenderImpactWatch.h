#pragma once

#include <functional>
#include <memory>

#include "Rockets/Offenders/IOffender.h"
#include "Rockets/WeaponType.h"
#include "mvrp/Storage/IStorage.h"
#include "reactive/KeyedSubscriptions.h"
#include "reactive/Subscription.h"

namespace Quorvel::Superweapons::RocketWeapons {

// Calls `onImpact` when an offender of one row type completes its attack part: every offender
// the storage announces, launched or rebuilt from a saved match. A part already completed when
// it is announced has acted before the save; a part that is cancelled (shot down, crashed)
// never calls.
class OffenderImpactWatch {
public:
    using Storage = Quor::MVRP::Storage::IEntitiesStorage<Rockets::Offenders::IOffender>;
    using Handler = std::function<void(Rockets::Offenders::IOffender&)>;

    OffenderImpactWatch(const std::shared_ptr<Storage>& offenders, Rockets::WeaponType rowType,
                        Handler onImpact);
    OffenderImpactWatch(const OffenderImpactWatch&) = delete;
    OffenderImpactWatch& operator=(const OffenderImpactWatch&) = delete;

    void Dispose();

private:
    void OnAdded(const std::shared_ptr<Rockets::Offenders::IOffender>& offender);

    Rockets::WeaponType rowType_;
    Handler onImpact_;
    Quor::Reactive::KeyedSubscriptions<int> watched_;
    Quor::Reactive::Subscription added_;
    Quor::Reactive::Subscription removed_;
};

}  // namespace Quorvel::Superweapons::RocketWeapons
