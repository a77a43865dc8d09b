/*
 * Teaches the container how to build the diplomacy models, commands and controller. Three of the
 * four commands are given the same DiplomacyController, so negotiating, leaving a pact and
 * aborting talks all act on one shared state. The controller receives its collaborators in one
 * Services bundle, filled inside its creation lambda.
 */
#include "Diplomacy/DiplomacyInstaller.h"

#include <memory>

#include "Diplomacy/DiplomacyCommands.h"
#include "Diplomacy/DiplomacyController.h"
#include "Diplomacy/DiplomacyKinds.h"
#include "data-management/IDataRepositoryReader.h"

namespace Quorvel::Diplomacy {

using Quor::DI::Container;

void DiplomacyInstaller::InstallBindings(Container& container) {
    container.Install(Generated::WorldDiplomacyInstallerBase{});
    container.Install(Generated::TreatyInstallerBase{});
    container.Install(Generated::TalksInstallerBase{});

    container.BindFactory<DiplomacyCommand>([](Container& c) {
        return std::make_shared<DiplomacyCommand>(c.Resolve<Game::Session::IGameSessionController>());
    });
    // Bound under the command interface, so a caller asks for ICommandOf<int> and supplies the
    // int, while the container adds the controller. That int becomes the command's ownId.
    container.BindFactory<Quor::MVRP::Command::ICommandOf<int>, int>([](Container& c, int ownId) {
        return std::make_shared<NegotiateCommand>(c.Resolve<DiplomacyController>(), ownId);
    });
    container.BindFactory<Quor::MVRP::Command::ICommand, std::shared_ptr<Superpowers::ISuperpower>>(
        [](Container& c, std::shared_ptr<Superpowers::ISuperpower> self) {
            return std::make_shared<LeavePactCommand>(c.Resolve<DiplomacyController>(), self);
        });
    // This command needs no argument from its caller, so one shared instance is enough.
    container.Bind<AbortTalksCommand>().AsSingle(
        [](Container& c) { return std::make_shared<AbortTalksCommand>(c.Resolve<DiplomacyController>()); });

    // One instance answers to all the interfaces listed below, so a pact forged through the cheats
    // meets the same controller that runs the talks.
    container.Bind<DiplomacyController>()
        .AsSingle([](Container& c) {
            DiplomacyController::Services s;
            s.treaties = c.Resolve<TreatyFactory>();
            s.talks = c.Resolve<TalksFactory>();
            s.actions = c.Resolve<DiplomacyController::ActionFactory>();
            s.treatyStorage = c.Resolve<Quor::MVRP::Storage::IEntitiesStorage<ITreaty>>();
            s.powers = c.Resolve<Quor::MVRP::Storage::IEntitiesStorage<Superpowers::ISuperpower>>();
            // Entries fetched with TryResolve are optional and may be empty in the bundle, unlike
            // those fetched with Resolve.
            s.offenders =
                c.TryResolve<Quor::MVRP::Storage::IEntitiesStorage<Rockets::Offenders::IOffender>>();
            s.diplomacy = c.Resolve<Quor::MVRP::Storage::ISingletonStorage<IWorldDiplomacy>>();
            s.matches = c.TryResolve<Quor::MVRP::Storage::ISingletonStorage<Game::Session::IGameSession>>();
            s.sessions = c.TryResolve<Quor::MVRP::Storage::ISingletonStorage<Game::Session::ISession>>();
            // Built before the controller, so it hears each launch first.
            s.watcher = c.TryResolve<Rockets::Offenders::IAttacksEnRouteWatcher>();
            s.bots = c.TryResolve<Bots::IBotsStorage>();
            s.announcer = c.TryResolve<DiplomacyController::Announcer>();
            // The duration is read once and kept as a plain number, so a later change in the
            // tables does not reach this controller. Without a reader it is 0.
            s.talksDuration =
                DiplomacyTalksDuration(c.TryResolve<Quor::DataManagement::IDataRepositoryReader>().get());
            return std::make_shared<DiplomacyController>(std::move(s));
        })
        .As<IDiplomacyController>()
        .As<IDiplomacyCheats>()
        .As<Quor::Reactive::IDisposable>()
        .NonLazy();

    // WorldDiplomacyKind::MakeModel looks up a reference factory for ITreaty, so this binding has
    // to be in place before a world model is made.
    Serialization::BindPropertySerializationFactory<TreatyPropertySerializationFactory, ITreaty>(container);
}

}  // namespace Quorvel::Diplomacy
