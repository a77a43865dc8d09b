/*
 * Binds the offender kind and the factory for saved references to offenders, and holds the one
 * explicit instantiation of the kind's installer.
 */
#include "Rockets/Offenders/OffenderKind.h"

namespace Quorvel::Rockets::Offenders {

void OffenderInstaller::InstallBindings(Quor::DI::Container& container) {
    container.Install(Generated::OffenderInstallerBase{});
    Serialization::BindPropertySerializationFactory<OffenderPropertySerializationFactory, IOffender>(
        container);
}

}  // namespace Quorvel::Rockets::Offenders

template class Quor::MVRP::Installer::ModelKind<Quorvel::Rockets::Offenders::OffenderKind>::Installer;
