#pragma once

#include <memory>

#include "Rockets/View/Weapons/RocketContent.h"
#include "Rockets/View/Weapons/WeaponViewRepository.h"
#include "Superweapons/Trident/ITridentView.h"
#include "di/Container.h"

namespace Quorvel::Superweapons::Trident {

// The carriers' pool over the carrier template of the weapons' content, made under the weapon
// views' object; without that object (a match shown nowhere) it gives no views.
class TridentViewFactory final : public ITridentViewFactory {
public:
    static constexpr int INITIAL_POOL_SIZE = 1;

    TridentViewFactory(std::weak_ptr<Engine::GameObject> parent,
                       Rockets::View::RocketContent::Services services);
    // Under the weapon views of the scope, when it has them.
    static std::shared_ptr<TridentViewFactory> Make(Quor::DI::Container& c);
    Pooled Create() override;

private:
    std::unique_ptr<Rockets::View::WeaponMemoryPool> pool_;
};

}  // namespace Quorvel::Superweapons::Trident
