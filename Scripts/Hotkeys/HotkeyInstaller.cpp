/*
 * Binds the key map read from a file and the configuration resolved from it.
 */
#include "Hotkeys/HotkeyInstaller.h"

#include "Hotkeys/HotkeyConfig.h"
#include "di/Container.h"

namespace Quorvel::Hotkeys {

void HotkeyInstaller::InstallBindings(Quor::DI::Container& container) {
    // The factory captures its own copy of the path, so it does not depend on this installer's
    // lifetime.
    container.Bind<HotkeyBindMap>().As<IHotkeyBindMap>().AsSingle(
        [file = file_](Quor::DI::Container&) { return HotkeyBindMap::Read(file); });
    container.Bind<HotkeyConfig>()
        .AsSingle([](Quor::DI::Container& c) {
            return std::make_shared<HotkeyConfig>(c.Resolve<IHotkeyBindMap>());
        })
        .NonLazy();
}

}  // namespace Quorvel::Hotkeys
