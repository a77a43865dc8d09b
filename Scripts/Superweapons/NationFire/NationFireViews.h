#pragma once

#include <memory>

#include "Globe/IGlobeInfo.h"
#include "Rockets/View/Weapons/RocketContent.h"
#include "Rockets/View/Weapons/WeaponViewRepository.h"
#include "Superweapons/NationFire/INationFireView.h"

namespace Quorvel::Superweapons::NationFire {

// The fires' pool over the fire template of the weapons' content, made under the weapon views'
// object; without that object (a match shown nowhere) it gives no views.
class NationFireViewFactory final : public INationFireViewFactory {
public:
    static constexpr int INITIAL_POOL_SIZE = 3;

    NationFireViewFactory(std::weak_ptr<Engine::GameObject> parent,
                          Rockets::View::RocketContent::Services services,
                          std::shared_ptr<const Globe::IGlobeInfo> globe);
    std::shared_ptr<INationFireView> Create() override;

    // Where the fire over a tile stands: the tile's world position × 1.02.
    static glm::vec3 FirePosition(const Globe::IGlobeInfo& globe, int graphId);

private:
    std::unique_ptr<Rockets::View::WeaponMemoryPool> pool_;
    std::shared_ptr<const Globe::IGlobeInfo> globe_;
};

}  // namespace Quorvel::Superweapons::NationFire
