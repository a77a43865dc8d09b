/*
 * Registers the city model kind, the shared city list and the controller built from them. The
 * announcer is fetched with TryResolve because the controller works without one and then destroys
 * cities unannounced.
 */
#include "Cities/CityInstaller.h"

#include <memory>

#include "Cities/CitiesController.h"
#include "Cities/CityModel.h"

namespace Quorvel::Cities {

void CityInstaller::InstallBindings(Quor::DI::Container& container) {
    container.Install(Generated::CityInstallerBase{});
    container.Bind<CitiesData>().FromInstance(data_);
    container.Bind<CitiesController>()
        .AsSingle([](Quor::DI::Container& c) {
            return std::make_shared<CitiesController>(
                c.Resolve<Quor::MVRP::Storage::IEntitiesStorage<ICity>>(),
                c.TryResolve<UiSystem::IAnnouncer<CityData>>(), c.Resolve<CitiesData>());
        })
        .NonLazy();
}

}  // namespace Quorvel::Cities

// Provides the single instantiation that the header's extern macro relies on.
template class Quor::MVRP::Installer::ModelKind<Quorvel::Cities::CityKind>::Installer;
