#include "Superweapons/SuperweaponsInstaller.h"

#include <memory>

#include "Superweapons/SuperweaponControllerProvider.h"
#include "di/Container.h"

namespace Quorvel::Superweapons {

void SuperweaponsInstaller::InstallBindings(Quor::DI::Container& container) {
    container.Bind<SuperweaponControllerProvider>().AsSingle([](Quor::DI::Container& c) {
        return std::make_shared<SuperweaponControllerProvider>(c.ResolveAll<ISuperweaponController>());
    });
}

}  // namespace Quorvel::Superweapons
