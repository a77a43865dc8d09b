/*
 * Registers the recipes by which the container makes the parts of the ability system. Values that
 * differ per object, such as an owner id, a superpower or a weapon type, arrive as factory
 * arguments, while shared services and tuning values are resolved inside the lambdas when an
 * object is made. AbilitiesController is the consumer that sets this in motion: it is built
 * eagerly, receives the factories and calls them as containers arrive. Dependencies fetched with
 * TryResolve are optional and are passed on as null when absent.
 */
#include "Ability/AbilitiesInstaller.h"

#include <memory>
#include <string>

#include "Ability/AbilitiesController.h"
#include "Ability/State/AirplaneStateMachine.h"
#include "Ability/State/DefaultSuperweaponStateMachine.h"
#include "Data/StaticData.h"
#include "Rockets/Offenders/IOffender.h"
#include "Superpowers/Abilities/AbilityKinds.h"
#include "di/Container.h"
#include "mvrp/Model/ID.h"

namespace Quorvel::Ability {

namespace {

using Quor::DI::Container;
using Superpowers::ISuperpower;
using Superpowers::Abilities::IAbility;

// Gives -1 when there is no session or it has no description yet. The answer reflects the moment
// of the call, so an object that stores it keeps that value even if the session changes later.
int LocalSuperpower(Container& c) {
    const auto session = c.Resolve<AbilitiesController::SessionStorage>()->Value();
    const auto& description = session ? session->GameSessionDescription() : nullptr;
    return description ? description->SelectedSuperpower() : -1;
}

// Looks up by catalogue id, passing over superpowers without static data, and gives null when none
// matches. This is the same test the controller applies before it asks for a load progress, so an
// id coming from there has already been found once.
std::shared_ptr<ISuperpower> FindSuperpower(Container& c, int id) {
    for (const auto& power : c.Resolve<AbilitiesController::SuperpowerStorage>()->Entities()) {
        if (power->StaticData() && power->StaticData()->SuperpowerId() == id) {
            return power;
        }
    }
    return nullptr;
}

// Bundles what both superweapon machines need from the container. The job storage is the one
// optional member and may be null; the other two are required.
State::DefaultSuperweaponStateMachine::Services SlotServices(Container& c) {
    return {c.Resolve<State::DefaultSuperweaponStateMachine::SuperpowerStorage>(),
            c.TryResolve<State::DefaultSuperweaponStateMachine::JobStorage>(),
            c.Resolve<State::DefaultSuperweaponStateMachine::StateOfWarStorage>()};
}

// The flight of the first offender of that superpower and weapon type, as a continued match
// restored it.
State::AirplaneStateMachine::FlightFinder AircraftInTheAir(Container& c) {
    // The closure captures the offender storage itself, not the container, so a machine can call
    // the finder later without resolving anything. The storage is looked up once, when the machine
    // is made.
    return [offenders = c.TryResolve<Quor::MVRP::Storage::IEntitiesStorage<Rockets::Offenders::IOffender>>()](
               int owner, Rockets::WeaponType type) -> std::shared_ptr<GameActions::IGameAction> {
        if (!offenders) {
            return nullptr;
        }
        for (const auto& offender : offenders->Entities()) {
            // Owner and type must both match: with two aircraft of the same type in the air, one
            // for owner 3 and one for owner 5, a search for owner 5 passes over the first and
            // returns the second one's action.
            if (offender && offender->OwnerId() == owner && offender->OffenderData().Type() == type) {
                return offender->Action();
            }
        }
        return nullptr;
    };
}

}  // namespace

void AbilitiesInstaller::InstallBindings(Container& container) {
    container.Install(Superpowers::Abilities::Generated::AbilityInstallerBase{});

    container.BindFactory<DravelLoadProgress, std::shared_ptr<ISuperpower>>(
        [](Container& c, std::shared_ptr<ISuperpower> power) {
            // Read before the call below, because power is moved there and the order in which
            // arguments are evaluated is not fixed. The superpower must not be null here.
            const int id = power->StaticData() ? power->StaticData()->SuperpowerId() : -1;
            return std::make_shared<DravelLoadProgress>(
                std::move(power), c.Resolve<DravelLoadProgress::NationStorage>(),
                c.TryResolve<Tutorial::ITutorialTrigger>(), c.Resolve<Data::StaticData>()->DravelThreshold(),
                id == LocalSuperpower(c));
        });
    // Every Create makes a fresh load progress inside a fresh storage, so two calls with the same
    // id share no rocket count and no cooldown. The controller makes one per container and passes
    // it to the Dravel machine as its cooldown source.
    container.BindFactory<DravelLoadProgressStorage, int>([](Container& c, int superpowerId) {
        return std::make_shared<DravelLoadProgressStorage>(
            c.Resolve<GameActions::GameActionFactory>(),
            c.Resolve<DravelLoadProgress::Factory>()->Create(FindSuperpower(c, superpowerId)));
    });

    // The command starts without an ability and stays unavailable until BindAbilityState gives it
    // one.
    container.BindFactory<DravelCommand>([](Container& c) {
        return std::make_shared<DravelCommand>(c.Resolve<Game::Session::IGameSessionController>());
    });
    // Commands differ by superpower but share the single scan service, which itself ignores
    // requests from a superpower that is not local.
    container.BindFactory<ScanCommand, std::shared_ptr<ISuperpower>>(
        [](Container& c, std::shared_ptr<ISuperpower> power) {
            return std::make_shared<ScanCommand>(std::move(power), c.Resolve<ScanAbilityService>());
        });
    // The weapon can be None, when the superpower has fewer superweapons than slots. The last
    // argument is the slot's blackboard key, such as Superweapon_1.
    container.BindFactory<SuperweaponAbility, Rockets::WeaponType, std::shared_ptr<ISuperpower>, std::string>(
        [](Container& c, Rockets::WeaponType weapon, std::shared_ptr<ISuperpower> power,
           std::string variable) {
            return std::make_shared<SuperweaponAbility>(weapon, std::move(power),
                                                        c.Resolve<Game::Session::IGameSessionController>(),
                                                        std::move(variable));
        });

    // A single instance, so there is one running scan to track. The local superpower id and the
    // scan time are fixed when it is first resolved, while the session is read again at each use.
    container.Bind<ScanAbilityService>().AsSingle([](Container& c) {
        return std::make_shared<ScanAbilityService>(
            c.Resolve<Quor::QuorTime::Coroutines::ICoroutineDispatcher>(),
            c.Resolve<ScanAbilityService::SessionStorage>(), LocalSuperpower(c),
            c.Resolve<Data::StaticData>()->ScanTime());
    });
    container.Bind<AbilitiesController>()
        .AsSingle([](Container& c) {
            // The members are filled by position, so this list must keep the order in which
            // Factories declares its fields.
            AbilitiesController::Factories factories{
                c.Resolve<AbilitiesController::AbilityFactory>(),
                [scope = c.weak_from_this()](int owner) -> std::shared_ptr<IAbility> {
                    // The controller stores this function and the container holds the controller,
                    // so a strong capture would make the two keep each other alive. If the
                    // container is already gone, the ability is still made, with null action
                    // references.
                    auto s = scope.lock();
                    return std::make_shared<Superpowers::Abilities::AbilityModel>(
                        Quor::MVRP::Model::ID::Next(), owner,
                        s ? s->TryResolve<Superpowers::Abilities::AbilityModel::ActionReferences>()
                          : nullptr);
                },
                c.Resolve<DravelCommand::Factory>(),
                c.Resolve<ScanCommand::Factory>(),
                c.Resolve<SuperweaponAbility::Factory>(),
                c.Resolve<State::DefaultAbilityStateMachine::Factory>(),
                c.Resolve<State::DravelAbilityStateMachine::Factory>(),
                c.Resolve<Cooldowns::FixedTimeCooldownFactory::Provider>(),
                c.Resolve<DravelLoadProgressStorage::Provider>(),
            };
            // The required storages are resolved here once and handed over. The superweapon
            // provider may be null, and the controller checks for that.
            return std::make_shared<AbilitiesController>(
                c.Resolve<AbilitiesController::ContainerStorage>(),
                c.Resolve<AbilitiesController::SuperpowerStorage>(),
                c.Resolve<AbilitiesController::AbilityStorage>(),
                c.Resolve<AbilitiesController::SessionStorage>(), std::move(factories),
                c.TryResolve<Superweapons::SuperweaponControllerProvider>(),
                c.Resolve<Data::StaticData>()->ScanCooldown());
        })
        .As<Quor::Reactive::IDisposable>()
        .NonLazy();

    // The controller uses this for the scan, passing COOLDOWN_KEY as the description and a
    // fixed-time factory as the cooldown source.
    container.BindFactory<State::DefaultAbilityStateMachine, std::string, std::shared_ptr<IAbility>,
                          std::shared_ptr<Cooldowns::IAbilityCooldownFactory>>(
        [](Container&, std::string description, std::shared_ptr<IAbility> ability,
           std::shared_ptr<Cooldowns::IAbilityCooldownFactory> cooldowns) {
            return std::make_shared<State::DefaultAbilityStateMachine>(std::move(description), ability,
                                                                       std::move(cooldowns));
        });
    // The weapon controller and cooldown source come from the caller, so one recipe serves
    // different superweapons; the shared services are gathered at each creation.
    container.BindFactory<State::DefaultSuperweaponStateMachine, std::shared_ptr<IAbility>,
                          std::shared_ptr<Superweapons::ISuperweaponController>,
                          std::shared_ptr<Cooldowns::IAbilityCooldownFactory>, std::string>(
        [](Container& c, std::shared_ptr<IAbility> ability,
           std::shared_ptr<Superweapons::ISuperweaponController> weapon,
           std::shared_ptr<Cooldowns::IAbilityCooldownFactory> cooldowns, std::string researchName) {
            return std::make_shared<State::DefaultSuperweaponStateMachine>(
                ability, std::move(weapon), std::move(cooldowns), std::move(researchName), SlotServices(c));
        });
    // Takes the weapon type in addition, because the machine's flight finder needs it, together
    // with an owner, to pick out the right aircraft.
    container
        .BindFactory<State::AirplaneStateMachine, std::shared_ptr<IAbility>,
                     std::shared_ptr<Superweapons::ISuperweaponController>,
                     std::shared_ptr<Cooldowns::IAbilityCooldownFactory>, std::string, Rockets::WeaponType>(
            [](Container& c, std::shared_ptr<IAbility> ability,
               std::shared_ptr<Superweapons::ISuperweaponController> weapon,
               std::shared_ptr<Cooldowns::IAbilityCooldownFactory> cooldowns, std::string researchName,
               Rockets::WeaponType type) {
                return std::make_shared<State::AirplaneStateMachine>(
                    ability, std::move(weapon), std::move(cooldowns), std::move(researchName), type,
                    SlotServices(c), AircraftInTheAir(c));
            });
    // The storage passed here is both cooldown factory and holder of the load progress, so machine
    // and progress stay tied to the same superpower. The notifier may be null.
    container.BindFactory<State::DravelAbilityStateMachine, std::shared_ptr<IAbility>,
                          std::shared_ptr<DravelLoadProgressStorage>>(
        [](Container& c, std::shared_ptr<IAbility> ability,
           std::shared_ptr<DravelLoadProgressStorage> storage) {
            return std::make_shared<State::DravelAbilityStateMachine>(
                ability, std::move(storage), c.TryResolve<Rockets::Offenders::IDravelNotifier>(),
                c.Resolve<Data::StaticData>()->DravelCooldown());
        });
}

}  // namespace Quorvel::Ability
