/*
 * Wires the superpower feature into the dependency container. The generated installers for
 * superpowers and ability containers go in first, followed by the controller, the rocket-count
 * watcher and the three reference factories. The controller is built inside a lambda that
 * separates what it cannot do without, fetched with Resolve, from optional services, which are
 * probed with TryResolve and handed over as plain functions.
 */
#include "Superpowers/SuperpowerInstaller.h"

#include <memory>

#include "Research/ISuperpowerResearch.h"
#include "Superpowers/Abilities/AbilityKinds.h"
#include "Superpowers/SuperpowerKind.h"
#include "Superpowers/SuperpowerSiloWatcher.h"
#include "Superpowers/SuperpowersController.h"
#include "UiSystem/SuperpowerAnnouncementType.h"

namespace Quorvel::Superpowers {

using Quor::DI::Container;

void SuperpowerInstaller::InstallBindings(Container& container) {
    container.Install(Generated::SuperpowerInstallerBase{});
    container.Install(Abilities::Generated::SuperpowerAbilitiesInstallerBase{});
    container.Bind<SuperpowersController>()
        .AsSingle([](Container& c) {
            SuperpowersController::Services services;
            // Each optional service is tested before it is wrapped, so one that does not resolve
            // leaves its member of services unset instead of stopping the controller's
            // construction.
            if (auto negotiate =
                    c.TryResolve<Quor::DI::IFactory<Quor::MVRP::Command::ICommandOf<int>, int>>()) {
                // The factory pointer is captured by value, which keeps the factory alive for as
                // long as the controller holds this function.
                services.negotiate = [negotiate](int ownId) { return negotiate->Create(ownId); };
            }
            if (auto leave =
                    c.TryResolve<
                        Quor::DI::IFactory<Quor::MVRP::Command::ICommand, std::shared_ptr<ISuperpower>>>()) {
                services.leavePact = [leave](const std::shared_ptr<ISuperpower>& power) {
                    return leave->Create(power);
                };
            }
            if (auto research =
                    c.TryResolve<Quor::MVRP::Model::IModelFactory<Research::ISuperpowerResearch, int>>()) {
                // The created research model is not returned: the function is wanted only for the
                // effect of Create.
                services.createResearch = [research](int superpowerId) { research->Create(superpowerId); };
            }
            if (auto announcers = c.TryResolve<UiSystem::SuperpowerAnnouncers>()) {
                // The announcer is looked up once, here, so the controller receives the one for
                // Destruction and not the whole set.
                services.destructionAnnouncer =
                    announcers->Get(UiSystem::SuperpowerAnnouncementType::Destruction);
            }
            return std::make_shared<SuperpowersController>(
                c.Resolve<SuperpowersController::PowerFactory>(),
                c.Resolve<SuperpowersController::AbilitiesFactory>(),
                c.Resolve<Nations::INationsController>(), c.Resolve<SuperpowersController::Storage>(),
                std::move(services));
        })
        .As<ISuperpowersController>()
        .As<Quor::Reactive::IDisposable>()
        .NonLazy();
    container.Bind<SuperpowerSiloWatcher>().AsSingle(
        [](Container& c) { return std::make_shared<SuperpowerSiloWatcher>(c.Resolve<Engine::FrameLoop>()); });
    // These three factories turn references into model ids when saving and back when loading, one
    // for each kind of model referred to.
    Serialization::BindPropertySerializationFactory<
        Abilities::SuperpowerAbilitiesPropertySerializationFactory, Abilities::ISuperpowerAbilities>(
        container);
    Serialization::BindPropertySerializationFactory<SuperpowersPropertySerializationFactory, ISuperpower>(
        container);
    Serialization::BindPropertySerializationFactory<Abilities::AbilityPropertySerializationFactory,
                                                    Abilities::IAbility>(container);
}

}  // namespace Quorvel::Superpowers
