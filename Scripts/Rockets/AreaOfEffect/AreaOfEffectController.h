#pragma once

#include <memory>
#include <unordered_map>
#include <vector>

#include "Rockets/AreaOfEffect/IAreaOfEffect.h"
#include "Rockets/Offenders/IOffender.h"
#include "mvrp/Storage/IStorage.h"
#include "reactive/CompositeDisposable.h"
#include "reactive/IDisposable.h"
#include "reactive/Subscription.h"
#include "time/Update/ILoopManager.h"

namespace Quorvel::Rockets::AreaOfEffect {

// Finds, once per game-time update, which offenders are inside which zone and runs the zones'
// handlers for each one that came in or went out. An offender whose flight completes or is
// cancelled leaves every zone it was in right then, before it leaves its storage. Membership is
// not saved: after a load, whatever is inside a zone enters it again on the first update.
class AreaOfEffectController final : public Quor::QuorTime::Update::IUpdateable,
                                     public Quor::Reactive::IDisposable {
public:
    using ZoneStorage = Quor::MVRP::Storage::IEntitiesStorage<IAreaOfEffect>;
    using OffenderStorage = Quor::MVRP::Storage::IEntitiesStorage<Offenders::IOffender>;

    AreaOfEffectController(std::shared_ptr<ZoneStorage> zones, std::shared_ptr<OffenderStorage> offenders,
                           std::shared_ptr<Quor::QuorTime::Update::ILoopManager> loop);
    ~AreaOfEffectController() override;
    AreaOfEffectController(const AreaOfEffectController&) = delete;
    AreaOfEffectController& operator=(const AreaOfEffectController&) = delete;

    void OnUpdate(float deltaTime) override;
    void Dispose() override;

    // The angle in degrees between the offender's current position and the zone's centre,
    // both seen from the globe's centre; none for an offender whose flight is missing or has ended.
    static bool TryGetAngle(const Offenders::IOffender& offender, const glm::vec3& center, float& angle);

private:
    using OffenderPointer = std::shared_ptr<Offenders::IOffender>;

    void OnZoneAdded(const std::shared_ptr<IAreaOfEffect>& zone);
    void OnZoneRemoved(const std::shared_ptr<IAreaOfEffect>& zone);
    void Enter(IAreaOfEffect& zone, const OffenderPointer& offender);
    void Leave(int zoneId, const OffenderPointer& offender);

    std::shared_ptr<ZoneStorage> zones_;
    std::shared_ptr<OffenderStorage> offenders_;
    std::shared_ptr<Quor::QuorTime::Update::ILoopManager> loop_;
    struct Inside {
        std::weak_ptr<IAreaOfEffect> zone;
        std::vector<OffenderPointer> offenders;  // in the order they entered
    };
    // Each live zone's offenders, by the zone's id.
    std::unordered_map<int, Inside> inside_;
    // The exit watches of each live offender.
    std::unordered_map<const Offenders::IOffender*, std::unique_ptr<Quor::Reactive::CompositeDisposable>>
        watches_;
    // The storages as the update found them: a handler may add or end zones and offenders.
    std::vector<std::shared_ptr<IAreaOfEffect>> zoneWalk_;
    std::vector<OffenderPointer> offenderWalk_;
    bool disposed_ = false;
    Quor::Reactive::CompositeDisposable subscriptions_;
};

}  // namespace Quorvel::Rockets::AreaOfEffect
