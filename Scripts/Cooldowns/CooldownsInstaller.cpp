/*
 * Binds the cooldown services in the container and instantiates the kind's installer template.
 */
#include "Cooldowns/CooldownsInstaller.h"

#include <memory>

#include "Cooldowns/CooldownKind.h"
#include "Cooldowns/FixedTimeCooldownFactory.h"

namespace Quorvel::Cooldowns {

void CooldownsInstaller::InstallBindings(Quor::DI::Container& container) {
    container.Install(Generated::CooldownInstallerBase{});
    // Owner and time come from the caller for each factory made, whereas the action factory is
    // resolved from the container inside the lambda.
    container.BindFactory<FixedTimeCooldownFactory, int, float>(
        [](Quor::DI::Container& c, int owner, float time) {
            return std::make_shared<FixedTimeCooldownFactory>(owner, time,
                                                              c.Resolve<GameActions::GameActionFactory>());
        });
}

}  // namespace Quorvel::Cooldowns

template class Quor::MVRP::Installer::ModelKind<Quorvel::Cooldowns::CooldownKind>::Installer;
