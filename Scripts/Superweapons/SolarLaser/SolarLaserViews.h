#pragma once

#include <memory>

#include "Rockets/View/Weapons/RocketContent.h"
#include "Rockets/View/Weapons/WeaponViewRepository.h"
#include "Superweapons/SolarLaser/ISolarLaserView.h"
#include "di/Container.h"

namespace Quorvel::Superweapons::SolarLaser {

// The satellites' pool over the satellite template of the weapons' content, made under the
// weapon views' object; without that object (a match shown nowhere) it gives no views.
class SolarLaserViewFactory final : public ISolarLaserViewFactory {
public:
    static constexpr int INITIAL_POOL_SIZE = 1;
    // Degrees per second of the satellite's spin during the attack.
    static constexpr float ROTATION_SPEED = 45.0f;

    SolarLaserViewFactory(std::weak_ptr<Engine::GameObject> parent,
                          Rockets::View::RocketContent::Services services);
    // Under the weapon views of the scope, when it has them.
    static std::shared_ptr<SolarLaserViewFactory> Make(Quor::DI::Container& c);
    Pooled Create() override;

    // The rise: how far along from the capital to the orbit, and the body's scale, at a setup
    // progress; it eases out of the ground and into the orbit, growing from a third of its size.
    static float Ascension(float progress);
    static float Scaling(float progress);

private:
    std::unique_ptr<Rockets::View::WeaponMemoryPool> pool_;
};

}  // namespace Quorvel::Superweapons::SolarLaser
