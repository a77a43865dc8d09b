#pragma once

#include <memory>

#include "Globe/IGlobeInfo.h"
#include "Rockets/View/Weapons/RocketContent.h"
#include "Rockets/View/Weapons/WeaponViewRepository.h"
#include "Superweapons/KaliStorm/IKaliStormView.h"
#include "di/Container.h"

namespace Quorvel::Superweapons::KaliStorm {

// The domes' pool over the dome template of the weapons' content, made under the weapon views'
// object; without that object (a match shown nowhere) it gives no views.
class KaliStormViewFactory final : public IKaliStormViewFactory {
public:
    static constexpr int INITIAL_POOL_SIZE = 1;

    KaliStormViewFactory(std::weak_ptr<Engine::GameObject> parent,
                         Rockets::View::RocketContent::Services services, float globeRadius);
    // Under the weapon views of the scope, when it has them.
    static std::shared_ptr<KaliStormViewFactory> Make(Quor::DI::Container& c);
    std::shared_ptr<IKaliStormView> Create() override;

    // The dome's radius over a zone of `degrees` on a globe of `globeRadius`: the zone's rim
    // lies on the dome's equator.
    static float DomeRadius(float globeRadius, float degrees);

private:
    std::unique_ptr<Rockets::View::WeaponMemoryPool> pool_;
    float globeRadius_;
};

}  // namespace Quorvel::Superweapons::KaliStorm
