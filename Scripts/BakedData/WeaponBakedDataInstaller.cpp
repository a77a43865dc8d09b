/*
 * Puts the baked weapon data into the container, with the provider built from whatever baked
 * assets the container holds.
 */
#include "BakedData/WeaponBakedDataInstaller.h"

#include "BakedData/WeaponBakedDataProvider.h"
#include "di/Container.h"

namespace Quorvel::BakedData {

void WeaponBakedDataInstaller::InstallBindings(Quor::DI::Container& container) {
    container.Bind<WeaponBakedDataProvider>()
        .As<IWeaponBakedDataProvider>()
        .AsSingle([](Quor::DI::Container& c) {
            // This recipe has to run after the loop below has bound the assets, or it would not
            // find them.
            std::vector<WeaponBakedData> all;
            for (const auto& asset : c.ResolveAll<WeaponBakedData>()) {
                all.push_back(*asset);
            }
            return std::make_shared<WeaponBakedDataProvider>(all);
        })
        .NonLazy();
    for (const auto& asset : bakedData_) {
        container.Bind<WeaponBakedData>().FromInstance(std::make_shared<WeaponBakedData>(asset));
    }
}

}  // namespace Quorvel::BakedData
