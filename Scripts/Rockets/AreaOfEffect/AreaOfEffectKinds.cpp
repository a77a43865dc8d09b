/*
 * Wires zones, their handlers, the controller and the saved zone references into the container,
 * and instantiates the installer templates of both kinds.
 */
#include "Rockets/AreaOfEffect/AreaOfEffectKinds.h"

#include "Rockets/AreaOfEffect/AreaOfEffectController.h"
#include "time/Update/UpdateManager.h"

namespace Quorvel::Rockets::AreaOfEffect {

void AreaOfEffectInstaller::InstallBindings(Quor::DI::Container& container) {
    container.Install(Generated::AreaOfEffectInstallerBase{});
    container.Install(Generated::AreaOfEffectHandlerInstallerBase{});
    // One shared instance, also bound as IDisposable. NonLazy builds it without waiting for a
    // first request, so the zone storage, the offender storage and the update manager must all be
    // resolvable by then.
    container.Bind<AreaOfEffectController>()
        .AsSingle([](Quor::DI::Container& c) {
            return std::make_shared<AreaOfEffectController>(
                c.Resolve<AreaOfEffectController::ZoneStorage>(),
                c.Resolve<AreaOfEffectController::OffenderStorage>(),
                c.Resolve<Quor::QuorTime::Update::UpdateManager>());
        })
        .As<Quor::Reactive::IDisposable>()
        .NonLazy();
    Serialization::BindPropertySerializationFactory<AreaOfEffectPropertySerializationFactory, IAreaOfEffect>(
        container);
}

}  // namespace Quorvel::Rockets::AreaOfEffect

template class Quor::MVRP::Installer::ModelKind<Quorvel::Rockets::AreaOfEffect::AreaOfEffectKind>::Installer;
template class Quor::MVRP::Installer::ModelKind<
    Quorvel::Rockets::AreaOfEffect::AreaOfEffectHandlerKind>::Installer;
