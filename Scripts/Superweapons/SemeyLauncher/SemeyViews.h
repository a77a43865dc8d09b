#pragma once

#include <memory>

#include "Rockets/View/Weapons/RocketContent.h"
#include "Rockets/View/Weapons/WeaponViewRepository.h"
#include "Superweapons/SemeyLauncher/ISemeyView.h"
#include "di/Container.h"

namespace Quorvel::Superweapons::SemeyLauncher {

// The launchers' pool over the launcher template of the weapons' content, made under the weapon
// views' object; without that object (a match shown nowhere) it gives no views.
class SemeyViewFactory final : public ISemeyViewFactory {
public:
    static constexpr int INITIAL_POOL_SIZE = 1;

    SemeyViewFactory(std::weak_ptr<Engine::GameObject> parent,
                     Rockets::View::RocketContent::Services services);
    // Under the weapon views of the scope, when it has them; the barrels turn on the late loop.
    static std::shared_ptr<SemeyViewFactory> Make(Quor::DI::Container& c);
    Pooled Create() override;

private:
    std::unique_ptr<Rockets::View::WeaponMemoryPool> pool_;
};

}  // namespace Quorvel::Superweapons::SemeyLauncher
