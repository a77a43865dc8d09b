#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "GameActions/IActionCallbacksInput.h"
#include "Nations/INation.h"
#include "Rockets/Offenders/IOffender.h"
#include "Superpowers/ISuperpower.h"
#include "UiSystem/IAnnouncer.h"
#include "UiSystem/ImminentImpactAnnouncementData.h"
#include "mvrp/Storage/IStorage.h"
#include "reactive/IDisposable.h"
#include "reactive/Liveness.h"
#include "reactive/Subscription.h"

namespace Quorvel::Rockets {

// When an enemy rocket has flown most of its flight, warns the local player if it will hit one
// of the player's nations ("Warnings" effect), and lets every superpower with the "AutoDefend"
// effect fire one interceptor at it from the first threatened nation, in forecast order, that
// can. Restored offenders are watched again as they enter the storage; one already past the
// threshold warns again at the next update but is not defended again (its defence ran before the
// save). A flight of several legs never reacts.
class ImminentImpactReactionService final : public Quor::Reactive::IDisposable {
public:
    template <class T>
    using Storage = Quor::MVRP::Storage::IEntitiesStorage<T>;
    using Announcer = UiSystem::IAnnouncer<UiSystem::ImminentImpactAnnouncementData>;

    static constexpr float IMMINENCE_THRESHOLD = 0.8f;

    struct Services {
        std::shared_ptr<Storage<Offenders::IOffender>> offenders;
        std::shared_ptr<Nations::INationsController> nations;
        std::shared_ptr<Storage<Superpowers::ISuperpower>> superpowers;
        std::shared_ptr<GameActions::IActionCallbacksInput> callbacks;
        // Null while no banner can be shown: nothing is announced.
        std::shared_ptr<Announcer> announcer;
        // Whether a live interceptor already flies at the offender.
        std::function<bool(const Offenders::IOffender&)> isTargeted;
        // The local player's superpower id.
        int localPower = -1;
    };

    explicit ImminentImpactReactionService(Services services);
    ~ImminentImpactReactionService() override { Dispose(); }

    void Dispose() override;

private:
    void OnOffenderAdded(const std::shared_ptr<Offenders::IOffender>& offender);
    void Warn(const Offenders::IOffender& offender);
    void Defend(const std::shared_ptr<Offenders::IOffender>& offender);
    bool TargetsLocalPlayer(const Offenders::IOffender& offender) const;

    Services s_;
    std::shared_ptr<Superpowers::ISuperpower> local_;
    // The ids of the superpowers defending automatically, rebuilt for each offender.
    std::vector<int> autoDefenders_;
    Quor::Reactive::Subscription superpowerAdded_;
    Quor::Reactive::Subscription offenderAdded_;
    // The threshold callbacks belong to the flights and may outlive the service.
    Quor::Reactive::LivenessToken alive_;
};

}  // namespace Quorvel::Rockets
