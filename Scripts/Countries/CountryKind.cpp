/*
 * Binds the country kind and the factory that saves references to countries, and instantiates the
 * kind's installer template.
 */
#include "Countries/CountryKind.h"

namespace Quorvel::Countries {

void CountryInstaller::InstallBindings(Quor::DI::Container& container) {
    container.Install(Generated::CountryInstallerBase{});
    Serialization::BindPropertySerializationFactory<CountryPropertySerializationFactory, ICountry>(container);
}

}  // namespace Quorvel::Countries

template class Quor::MVRP::Installer::ModelKind<Quorvel::Countries::CountryKind>::Installer;
