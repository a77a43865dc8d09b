/*
 * Registers a single tracker under two types, so that handlers added through the notifier
 * interface sit on the same object that receives match results and raises the event.
 */
#include "Progression/ProgressionInstaller.h"

#include "PersistentData/PersistentProgressionData.h"
#include "Progression/PlayerProgressionTracker.h"
#include "di/Container.h"

namespace Quorvel::Progression {

void ProgressionInstaller::InstallBindings(Quor::DI::Container& container) {
    container.Bind<PlayerProgressionTracker>()
        .As<IProgressionNotifier>()
        .AsSingle([](Quor::DI::Container& c) {
            return std::make_shared<PlayerProgressionTracker>(
                c.Resolve<PlayerProgressionTracker::ProgressionAccess>());
        })
        .NonLazy();
}

}  // namespace Quorvel::Progression
