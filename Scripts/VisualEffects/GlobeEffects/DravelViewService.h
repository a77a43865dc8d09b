#pragma once

#include <memory>

#include "Globe/IDravelViewService.h"
#include "Globe/IGlobeInfo.h"
#include "Rockets/Offenders/IOffensiveRocketsController.h"
#include "Superpowers/SuperpowerSiloWatcher.h"
#include "reactive/Subscription.h"

namespace Quorvel::Globe {
class ICountriesViewRepository;
}

namespace Quorvel::VisualEffects::GlobeEffects {

// While the player picks a Dravel target, each tile shows how many of the superpower's ready
// rockets would reach it (its own tiles show 0), recounted whenever its silos change. The tiles'
// dots show under the global keyword "DR_DOTS".
class DravelViewService final : public Globe::IDravelViewService {
public:
    static constexpr const char* Keyword = "DR_DOTS";

    struct Services {
        std::shared_ptr<const Globe::IGlobeInfo> GlobeInfo;
        std::shared_ptr<const Globe::ICountriesViewRepository> Views;
        std::shared_ptr<Rockets::Offenders::IOffensiveRocketsController> Rockets;
        std::shared_ptr<Superpowers::SuperpowerSiloWatcher> Silos;
    };

    explicit DravelViewService(Services services);
    ~DravelViewService() override;

    // A second Enable replaces the first: one subscription is ever held.
    void Enable(const std::shared_ptr<Superpowers::ISuperpower>& power) override;
    void Disable() override;

private:
    void Recount(const std::shared_ptr<Superpowers::ISuperpower>& power);
    void SetAll(int count);
    void SetCount(int tile, int count);

    Services s_;
    Rockets::Offenders::AttackCollection attacks_;
    Quor::Reactive::Subscription subscription_;
};

}  // namespace Quorvel::VisualEffects::GlobeEffects
