#pragma once

#include <memory>
#include <unordered_map>
#include <vector>

#include "Rockets/Offenders/IAttacksEnRouteWatcher.h"
#include "mvrp/Storage/IStorage.h"
#include "reactive/IDisposable.h"
#include "reactive/Subscription.h"

namespace Quorvel::Rockets::Offenders {

// Keeps, per country, the sums and the list of the offenders whose forecast holds it. A
// country's entry stays once made. An offender's removal takes back exactly what its arrival
// added, so a forecast changed in flight leaves no stale sum and no dead list entry.
class AttacksEnRouteWatcher final : public IAttacksEnRouteWatcher, public Quor::Reactive::IDisposable {
public:
    using Storage = Quor::MVRP::Storage::IEntitiesStorage<IOffender>;

    explicit AttacksEnRouteWatcher(std::shared_ptr<Storage> offenders);
    ~AttacksEnRouteWatcher() override { Dispose(); }

    int GetNumberOfAttacksOnCountry(int graphId) const override;
    float GetPotentialDamageToCountry(int graphId) const override;
    const OffenderList* GetAttacksOnCountry(int graphId) const override;

    void Dispose() override;

private:
    struct Country {
        int durability = 0;
        float damage = 0.0f;
        OffenderList attacks;
    };
    // What one offender added to one country.
    struct Share {
        int country;
        int durability;
        int damage;
    };

    void OnAdded(const std::shared_ptr<IOffender>& offender);
    void OnRemoved(const std::shared_ptr<IOffender>& offender);
    const Country* Find(int graphId) const;

    std::unordered_map<int, Country> countries_;
    std::unordered_map<const IOffender*, std::vector<Share>> shares_;
    Quor::Reactive::Subscription added_;
    Quor::Reactive::Subscription removed_;
};

}  // namespace Quorvel::Rockets::Offenders
