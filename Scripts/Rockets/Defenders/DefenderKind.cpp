/*
 * Adds the defender kind's bindings to the container and instantiates its installer template.
 */
#include "Rockets/Defenders/DefenderKind.h"

namespace Quorvel::Rockets::Defenders {

void DefenderInstaller::InstallBindings(Quor::DI::Container& container) {
    container.Install(Generated::DefenderInstallerBase{});
}

}  // namespace Quorvel::Rockets::Defenders

template class Quor::MVRP::Installer::ModelKind<Quorvel::Rockets::Defenders::DefenderKind>::Installer;
