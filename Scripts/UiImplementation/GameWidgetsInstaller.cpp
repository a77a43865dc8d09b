#include "UiImplementation/GameWidgetsInstaller.h"

#include "UiImplementation/Widgets/DoomsdayClock.h"
#include "UiImplementation/Windows/GamePauseWindow.h"
#include "di/Container.h"

namespace Quorvel::UiImplementation {

void GameWidgetsInstaller::InstallBindings(Quor::DI::Container& container) {
    container.Bind<DoomsdayClockPresenter>()
        .As<Quor::Reactive::IDisposable>()
        .AsSingle([](Quor::DI::Container& c) {
            return std::make_shared<DoomsdayClockPresenter>(
                c.TryResolve<DoomsdayClockProxy>(),
                c.Resolve<Quor::MVRP::Storage::IEntitiesStorage<Countries::ICountry>>(),
                c.TryResolve<GamePauseWindow>());
        })
        .NonLazy();
}

}  // namespace Quorvel::UiImplementation
