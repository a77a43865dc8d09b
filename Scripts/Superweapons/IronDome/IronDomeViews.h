#pragma once

#include <memory>

#include "Rockets/View/Weapons/RocketContent.h"
#include "Rockets/View/Weapons/WeaponViewRepository.h"
#include "Superweapons/IronDome/IIronDomeView.h"
#include "di/Container.h"
#include "time/Coroutines/ICoroutineDispatcher.h"

namespace Quorvel::Superweapons::IronDome {

// The domes' pool over the dome template of the weapons' content, made under the weapon views'
// object; without that object (a match shown nowhere) it gives no views.
class IronDomeViewFactory final : public IIronDomeViewFactory {
public:
    static constexpr int INITIAL_POOL_SIZE = 1;

    IronDomeViewFactory(std::weak_ptr<Engine::GameObject> parent,
                        Rockets::View::RocketContent::Services services,
                        std::shared_ptr<Quor::QuorTime::Coroutines::ICoroutineDispatcher> routines);
    // Under the weapon views of the scope, when it has them.
    static std::shared_ptr<IronDomeViewFactory> Make(Quor::DI::Container& c);
    std::shared_ptr<IIronDomeView> Create() override;

private:
    std::unique_ptr<Rockets::View::WeaponMemoryPool> pool_;
    float globeRadius_;
};

}  // namespace Quorvel::Superweapons::IronDome
