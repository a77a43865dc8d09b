/*
 * Wires the superweapons into a match's container: saved kinds, view factories, controllers and
 * the planes' presenters. InstallBindings mostly registers lambdas that resolve their services
 * when the container runs them, so a binding may rely on one made further down. The helpers before
 * it collect services that several controllers share or build the handler factories of the Trident
 * and the solar laser. BindController puts each controller under ISuperweaponController, the
 * contract through which SuperweaponControllerProvider collects them. Resolve fetches what a
 * weapon needs; TryResolve fetches what may be absent and hands on a null.
 */
#include "Superweapons/SuperweaponsInstaller.h"

#include <memory>
#include <utility>

#include "BakedData/IWeaponBakedDataProvider.h"
#include "Expanding/ExpansionController.h"
#include "SpatialTargetActions/SpatialTargetActionKind.h"
#include "Superweapons/IronDome/IronDomeController.h"
#include "Superweapons/IronDome/IronDomeKind.h"
#include "Superweapons/IronDome/IronDomeViews.h"
#include "Superweapons/KaliStorm/KaliStormController.h"
#include "Superweapons/KaliStorm/KaliStormFall.h"
#include "Superweapons/KaliStorm/KaliStormKind.h"
#include "Superweapons/KaliStorm/KaliStormViews.h"
#include "Superweapons/NationFire/INationsFireController.h"
#include "Superweapons/Planes/InfiltratorController.h"
#include "Superweapons/Planes/InfiltratorReactivePresenter.h"
#include "Superweapons/Planes/PlaneViews.h"
#include "Superweapons/Planes/StealthBomberController.h"
#include "Superweapons/Planes/StealthBomberPresenter.h"
#include "Superweapons/RocketWeapons/CobaltBombController.h"
#include "Superweapons/RocketWeapons/DamascusBurnerController.h"
#include "Superweapons/RocketWeapons/DirtyBombController.h"
#include "Superweapons/RocketWeapons/HypersonicController.h"
#include "Superweapons/RocketWeapons/TsarController.h"
#include "Superweapons/SemeyLauncher/SemeyLauncherController.h"
#include "Superweapons/SemeyLauncher/SemeyViews.h"
#include "Superweapons/SolarLaser/SolarLaserController.h"
#include "Superweapons/SolarLaser/SolarLaserViews.h"
#include "Superweapons/SuperweaponControllerProvider.h"
#include "Superweapons/Trident/TridentController.h"
#include "Superweapons/Trident/TridentViews.h"
#include "di/Container.h"
#include "logging/QuorLog.h"
#include "time/Update/ILoopManager.h"

namespace Quorvel::Superweapons {

using Quor::DI::Container;
using namespace RocketWeapons;
using namespace Planes;

namespace {

// All three parts are optional here, so a container without the ability or cooldown bindings can
// still build the controllers; the slots then carry nulls. The order must match the fields of
// Slots, since the braces fill them by position.
TableSuperweaponController::Slots SlotsOf(Container& c) {
    return {c.TryResolve<Ability::State::DefaultSuperweaponStateMachine::Factory>(),
            c.TryResolve<Ability::State::AirplaneStateMachine::Factory>(),
            c.TryResolve<Cooldowns::FixedTimeCooldownFactory::Provider>()};
}

// A cheap wrapper around the shared reader, made anew for each caller, so no controller depends on
// another's copy.
SuperweaponValues ValuesOf(Container& c) {
    return SuperweaponValues(c.Resolve<Quor::DataManagement::IDataRepositoryReader>());
}

RocketSuperweaponController::Services RocketServices(Container& c) {
    return {SlotsOf(c), c.Resolve<Rockets::Offenders::OffensiveRocketLauncher>(),
            c.Resolve<Rockets::IOffendersRepository>()};
}

// Takes the same three parts as RocketServices, but the result is a type of its own, as the
// airplane controllers have a different base.
AirplaneSuperweaponController::Services PlaneServices(Container& c) {
    return {SlotsOf(c), c.Resolve<Rockets::Offenders::OffensiveRocketLauncher>(),
            c.Resolve<Rockets::IOffendersRepository>()};
}

// Binds a controller under its own type, the controller contract and, for those that watch
// storages, IDisposable.
template <class T, class F>
void BindController(Container& container, F make) {
    // The calls below extend one binding, so the controller's own type and its contracts all lead
    // to the same single instance.
    auto binding = container.Bind<T>();
    binding.AsSingle(std::move(make));
    binding.template As<ISuperweaponController>();
    // Decided at compile time: for a controller that is no IDisposable the branch is dropped, so
    // the container is not asked to bind a contract the type lacks.
    if constexpr (std::is_base_of_v<Quor::Reactive::IDisposable, T>) {
        binding.template As<Quor::Reactive::IDisposable>();
    }
    // The controller is built without waiting for somebody to ask for it, so one that watches
    // storages does not miss what happens before the first use.
    binding.NonLazy();
}

using OffenderStorage = Quor::MVRP::Storage::IEntitiesStorage<Rockets::Offenders::IOffender>;

const Rockets::OffenderData* RowOrNone(const Rockets::IOffendersRepository& rows, Rockets::WeaponType type) {
    // Asking IsOffender first keeps GetOffenderData from being called for a type without a row.
    // The pointer refers to the repository's own row and does not own it, so the repository has to
    // outlive whoever keeps the pointer.
    return rows.IsOffender(type) ? &rows.GetOffenderData(type) : nullptr;
}

// Collects everything a Trident handler needs once, when the controller is made; the returned
// factory carries it for the carriers launched later.
Trident::TridentHandler::Factory TridentHandlers(Container& c) {
    Trident::TridentHandler::Services s;
    s.Launcher = c.Resolve<Rockets::Offenders::OffensiveRocketLauncher>();
    s.Actions = c.Resolve<GameActions::GameActionFactory>();
    s.Loop = c.Resolve<Quor::QuorTime::Update::ILoopManager>();
    const auto rows = c.Resolve<Rockets::IOffendersRepository>();
    // The carrier, its real missiles and its decoys have separate rows, and each pointer may be
    // null when the table lacks that type.
    s.Rocket = RowOrNone(*rows, Rockets::WeaponType::Trident);
    s.TrueStrike = RowOrNone(*rows, Rockets::WeaponType::Trident_CHILD);
    s.Decoy = RowOrNone(*rows, Rockets::WeaponType::Trident_DECOY);
    s.Values = Trident::TridentController::ReadValues(ValuesOf(c));
    // Baked data is optional. Without a provider s.Baked stays as default constructed and the
    // count below is not checked.
    if (const auto baked = c.TryResolve<BakedData::IWeaponBakedDataProvider>()) {
        s.Baked = baked->GetData(Rockets::WeaponType::Trident);
        // Real missiles and decoys draw on the same spawn points, so their sum is what counts: 4
        // attacks and 8 decoys need 12 points, and with 10 baked the error is logged. It is only a
        // report; the factory is still built.
        const int missiles = s.Values.AttacksCount + s.Values.DecoysCount;
        if (s.Baked.SpawnPoints().size() < static_cast<std::size_t>(missiles)) {
            Utilities::Logging::QuorLog::Error(
                "The Trident has " + std::to_string(s.Baked.SpawnPoints().size()) + " spawn points for " +
                std::to_string(missiles) + " missiles: the others leave from its centre");
        }
    }
    Trident::TridentStrikeSitesSelector::World world;
    world.Mesh = c.Resolve<Countries::DamageSystem::IDamagePointMesh>();
    world.Nations = c.Resolve<Trident::TridentStrikeSitesSelector::NationStorage>();
    world.Countries = c.Resolve<Countries::ICountryController>();
    // The world's diplomacy is asked for when a carrier attacks: its installer may come later.
    world.Allies = [scope = c.weak_from_this()](const Superpowers::ISuperpower& power) {
        // The scope is held weakly because the container keeps the controller, which keeps this
        // lambda; a strong pointer would close a cycle and neither would be freed. Once the scope
        // is gone, PactMembers gets a null storage, just as when no diplomacy is bound.
        const auto scene = scope.lock();
        return Trident::TridentStrikeSitesSelector::PactMembers(
            scene ? scene->TryResolve<Trident::TridentStrikeSitesSelector::DiplomacyStorage>()
                  : nullptr)(power);
    };
    world.Random = c.Resolve<Engine::IRandomSource>();
    // The selector takes over the whole world struct, so every field has to be set before this
    // move.
    s.Sites = std::make_shared<Trident::TridentStrikeSitesSelector>(std::move(world));
    return Trident::TridentHandler::Factory(std::move(s));
}

// The solar laser's counterpart of TridentHandlers: one set of services, gathered when the
// controller is made and moved into the factory.
SolarLaser::SolarLaserHandler::Factory SolarLaserHandlers(Container& c) {
    SolarLaser::SolarLaserHandler::Services s;
    s.Launcher = c.Resolve<Rockets::Offenders::OffensiveRocketLauncher>();
    s.Actions = c.Resolve<GameActions::GameActionFactory>();
    s.Damage = c.Resolve<Countries::DamageSystem::IDamageDealer>();
    // The hit reporter is optional, unlike the damage dealer above it.
    s.Hits = c.TryResolve<Rockets::Offenders::IRocketHitReporter>();
    s.Loop = c.Resolve<Quor::QuorTime::Update::ILoopManager>();
    s.Satellite = RowOrNone(*c.Resolve<Rockets::IOffendersRepository>(), Rockets::WeaponType::SolarLaser);
    // The balance is read here once, so later lasers from this factory share the same values.
    s.Values = SolarLaser::SolarLaserValues::Read(ValuesOf(c));
    // The match's end is bound by the match flow, after the superweapons.
    s.MatchEnd = [scope = c.weak_from_this()]() -> std::shared_ptr<const Game::IMatchEnd> {
        // Looked up again at each call, through a weak scope for the same ownership reason as the
        // Trident's allies. The result is null both while no match end is bound and after the
        // scope has gone, so the caller has to handle null.
        const auto scene = scope.lock();
        return scene ? scene->TryResolve<Game::IMatchEnd>() : nullptr;
    };
    return SolarLaser::SolarLaserHandler::Factory(std::move(s));
}

}  // namespace

// Delegates to the other constructor, so the shipped curve is only a default and a caller can pass
// a different one.
SuperweaponsInstaller::SuperweaponsInstaller()
    : SuperweaponsInstaller(DirtyBombController::ShippedScaleCurve()) {}

SuperweaponsInstaller::SuperweaponsInstaller(Data::ScriptableData::AnimationCurve dirtyBombScale)
    : dirtyBombScale_(std::move(dirtyBombScale)) {}

void SuperweaponsInstaller::InstallBindings(Container& container) {
    // The weapons' own saved kinds, ahead of the controllers that watch them.
    container.Install(Trident::Generated::TridentInstallerBase{});
    container.Install(SolarLaser::Generated::SolarLaserInstallerBase{});
    // The satellites' looks, under the weapon views where the match is shown (made on first use,
    // after the views' installer).
    container.Bind<SolarLaser::SolarLaserViewFactory>().AsSingle(
        [](Container& c) { return SolarLaser::SolarLaserViewFactory::Make(c); });
    container.Bind<Trident::TridentViewFactory>().AsSingle(
        [](Container& c) { return Trident::TridentViewFactory::Make(c); });
    container.Bind<KaliStorm::KaliStormViewFactory>().AsSingle(
        [](Container& c) { return KaliStorm::KaliStormViewFactory::Make(c); });
    container.Bind<IronDome::IronDomeViewFactory>().AsSingle(
        [](Container& c) { return IronDome::IronDomeViewFactory::Make(c); });
    container.Install(IronDome::Generated::IronDomeInstallerBase{});
    container.Install(SemeyLauncher::Generated::SemeyInstallerBase{});
    container.Bind<SemeyLauncher::SemeyViewFactory>().AsSingle(
        [](Container& c) { return SemeyLauncher::SemeyViewFactory::Make(c); });
    // Bound ahead of the controllers it collects; that works because ResolveAll runs inside the
    // lambda, not at this line. The provider's constructor throws if two of them serve the same
    // weapon type.
    container.Bind<SuperweaponControllerProvider>()
        .AsSingle([](Container& c) {
            return std::make_shared<SuperweaponControllerProvider>(c.ResolveAll<ISuperweaponController>());
        })
        .NonLazy();

    // The order of the BindController calls matters: the provider keeps the bound order and falls
    // back to its first controller for a type that has none. Of the controllers bound here, this
    // one comes first.
    BindController<TsarController>(container, [](Container& c) {
        return std::make_shared<TsarController>(RocketServices(c), ValuesOf(c));
    });
    // The curve is copied into the lambda, so the binding does not depend on the installer still
    // existing when the controller is made.
    BindController<DirtyBombController>(container, [scale = dirtyBombScale_](Container& c) {
        // The hit history is the one optional service here; without its storage the controller
        // receives null.
        return std::make_shared<DirtyBombController>(
            RocketServices(c), ValuesOf(c), c.Resolve<OffenderStorage>(),
            c.Resolve<Countries::ICountryController>(),
            c.Resolve<Countries::DamageSystem::IDamagePointMesh>(),
            c.TryResolve<DirtyBombController::HitHistoryStorage>(), scale);
    });
    BindController<CobaltBombController>(container, [](Container& c) {
        return std::make_shared<CobaltBombController>(RocketServices(c), ValuesOf(c),
                                                      c.Resolve<OffenderStorage>(),
                                                      c.Resolve<Countries::ICountryController>(),
                                                      c.Resolve<Countries::DamageSystem::IDamagePointMesh>());
    });
    BindController<StealthBomberController>(container, [](Container& c) {
        return std::make_shared<StealthBomberController>(PlaneServices(c), ValuesOf(c));
    });
    BindController<HypersonicController>(container, [](Container& c) {
        return std::make_shared<HypersonicController>(RocketServices(c), ValuesOf(c));
    });
    BindController<DamascusBurnerController>(container, [](Container& c) {
        // The nations' fire controller may be null, while the random source must be bound.
        return std::make_shared<DamascusBurnerController>(
            RocketServices(c), ValuesOf(c), c.Resolve<OffenderStorage>(),
            c.TryResolve<NationFire::INationsFireController>(), c.Resolve<Engine::IRandomSource>());
    });
    BindController<InfiltratorController>(container, [](Container& c) {
        InfiltratorController::World world;
        world.Offenders = c.Resolve<OffenderStorage>();
        world.Pods = c.Resolve<InfiltratorController::PodStorage>();
        world.Drops = c.Resolve<InfiltratorController::PodFactory>();
        world.Actions = c.Resolve<GameActions::GameActionFactory>();
        world.Expansion = c.Resolve<Expanding::ExpansionController>();
        world.Nations = c.Resolve<Nations::INationsController>();
        world.Mesh = c.Resolve<Countries::DamageSystem::IDamagePointMesh>();
        // Only the first baked spawn point is used. With no provider or an empty list, SpawnPoint
        // keeps its default, and the check also keeps front() from being called on an empty list,
        // which is undefined.
        if (const auto baked = c.TryResolve<BakedData::IWeaponBakedDataProvider>()) {
            const auto data = baked->GetData(Rockets::WeaponType::Infiltrators);
            if (!data.SpawnPoints().empty()) {
                world.SpawnPoint = data.SpawnPoints().front().Point();
            }
        }
        return std::make_shared<InfiltratorController>(PlaneServices(c), ValuesOf(c), std::move(world));
    });

    BindController<SemeyLauncher::SemeyLauncherController>(container, [](Container& c) {
        // This controller has its own Services struct, so the parts are filled in by name instead
        // of coming from RocketServices.
        SemeyLauncher::SemeyLauncherController::Services s;
        s.Machines = SlotsOf(c);
        s.Launcher = c.Resolve<Rockets::Offenders::OffensiveRocketLauncher>();
        s.Rows = c.Resolve<Rockets::IOffendersRepository>();
        s.Actions = c.Resolve<GameActions::GameActionFactory>();
        s.Callbacks = c.TryResolve<GameActions::IActionCallbacksInput>();
        s.Launchers = c.Resolve<SemeyLauncher::SemeyLauncherController::Factory>();
        s.Launched = c.Resolve<SemeyLauncher::SemeyLauncherController::Storage>();
        s.Random = c.Resolve<Engine::IRandomSource>();
        // Optional, as for the Trident: without a provider s.Baked keeps its default.
        if (const auto baked = c.TryResolve<BakedData::IWeaponBakedDataProvider>()) {
            s.Baked = baked->GetData(Rockets::WeaponType::SemeyLauncher);
        }
        return std::make_shared<SemeyLauncher::SemeyLauncherController>(std::move(s), ValuesOf(c));
    });
    // The shoot command's factory is a binding of its own because the handler factory below
    // resolves it.
    container.Bind<IronDome::IronDomeShootCommand::Factory>().AsSingle([](Container& c) {
        return std::make_shared<IronDome::IronDomeShootCommand::Factory>(
            c.Resolve<Rockets::Defenders::IDefenseService>(), c.Resolve<Rockets::IDefendersRepository>());
    });
    container.Bind<IronDome::IronDomeHandler::Factory>().AsSingle([](Container& c) {
        // The cooldown is read once, when this single factory is made. NotNegative logs a value
        // such as -2 and reads it as 0, so a handler never gets a negative cooldown.
        return std::make_shared<IronDome::IronDomeHandler::Factory>(
            c.Resolve<Quor::QuorTime::Update::ILoopManager>(),
            c.Resolve<IronDome::IronDomeShootCommand::Factory>(),
            ValuesOf(c).NotNegative(
                Quor::DataManagement::Generated::Tables::IRON_DOME,
                Quor::DataManagement::Generated::Tables::IronDome::Headers::SHOT_COOLDOWN));
    });
    BindController<IronDome::IronDomeController>(container, [](Container& c) {
        using D = IronDome::IronDomeController;
        // The world's parts are all required: a missing binding shows when the controller is
        // built, not when a dome is first placed.
        D::World world;
        world.Domes = c.Resolve<D::DomeStorage>();
        world.Factory = c.Resolve<D::DomeFactory>();
        world.Actions = c.Resolve<GameActions::GameActionFactory>();
        world.Areas = c.Resolve<D::AreaFactory>();
        world.AreaHandlers = c.Resolve<D::AreaHandlerFactory>();
        world.Handlers = c.Resolve<IronDome::IronDomeHandler::Factory>();
        return std::make_shared<D>(SlotsOf(c), ValuesOf(c), std::move(world));
    });

    // The storm and its falls are two saved kinds, each with an installer. Both go in ahead of the
    // controller, which takes a storage and a factory for each.
    container.Install(KaliStorm::Generated::KaliStormInstallerBase{});
    container.Install(KaliStorm::Generated::KaliStormFallInstallerBase{});
    BindController<KaliStorm::KaliStormController>(container, [](Container& c) {
        using K = KaliStorm::KaliStormController;
        K::World world;
        world.Offenders = c.Resolve<OffenderStorage>();
        world.Storms = c.Resolve<K::StormStorage>();
        world.Factory = c.Resolve<K::StormFactory>();
        world.Areas = c.Resolve<K::AreaFactory>();
        world.AreaHandlers = c.Resolve<K::AreaHandlerFactory>();
        world.Actions = c.Resolve<GameActions::GameActionFactory>();
        world.Damage = c.Resolve<Countries::DamageSystem::IDamageDealer>();
        world.Globe = c.Resolve<Globe::IGlobeInfo>();
        world.FallsSaved = c.Resolve<K::FallStorage>();
        world.FallsMade = c.Resolve<K::FallFactory>();
        // The only optional part of the storm's world; the others must be bound.
        world.Hits = c.TryResolve<Rockets::Offenders::IRocketHitReporter>();
        return std::make_shared<K>(RocketServices(c), ValuesOf(c), std::move(world));
    });
    // TridentHandlers runs inside this lambda, so its services and balance are resolved only when
    // the controller is made. The arguments are evaluated in no fixed order, so none may rely on
    // another having run.
    BindController<Trident::TridentController>(container, [](Container& c) {
        return std::make_shared<Trident::TridentController>(
            SlotsOf(c), ValuesOf(c), c.Resolve<Trident::TridentController::Factory>(),
            c.Resolve<Trident::TridentController::Storage>(), TridentHandlers(c));
    });
    BindController<SolarLaser::SolarLaserController>(container, [](Container& c) {
        return std::make_shared<SolarLaser::SolarLaserController>(
            SlotsOf(c), ValuesOf(c), c.Resolve<SolarLaser::SolarLaserController::Factory>(),
            c.Resolve<SolarLaser::SolarLaserController::Storage>(), SolarLaserHandlers(c));
    });

    // A factory rather than a single instance: each call supplies one offender and the view that
    // shows it. The container parameter is unnamed because the presenter takes nothing from it.
    container.BindFactory<StealthBomberPresenter, std::shared_ptr<Rockets::Offenders::IOffender>,
                          std::shared_ptr<IStealthView>>(
        [](Container&, std::shared_ptr<Rockets::Offenders::IOffender> offender,
           std::shared_ptr<IStealthView> view) {
            return std::make_shared<StealthBomberPresenter>(offender, std::move(view));
        });
    // The planes' looks, where the weapons are shown.
    container.Bind<PodViewFactory>().AsSingle([](Container& c) {
        // The repository may be null where no weapons are shown; the factory is made all the same.
        return std::make_shared<PodViewFactory>(c.TryResolve<Rockets::View::WeaponViewRepository>());
    });
    // Bound under the provider contract as well, so code that asks for sub-presenters of offenders
    // finds the planes' without knowing this type.
    container.Bind<PlaneSubPresenters>().As<Rockets::View::IOffenderSubPresenterProvider>().AsSingle(
        [](Container& c) {
            return std::make_shared<PlaneSubPresenters>(c.Resolve<StealthBomberPresenter::Factory>());
        });
    // No other binding here asks for this presenter, so it has to be NonLazy to exist at all. The
    // IDisposable contract lets it be disposed through the container like the controllers that
    // watch storages.
    container.Bind<InfiltratorReactivePresenter>()
        .AsSingle([](Container& c) {
            // A pod factory bound for the match (tests bind one) before the pool of the weapons' content.
            std::shared_ptr<IPodViewFactory> pods = c.TryResolve<IPodViewFactory>();
            // PodViewFactory is bound only under its own type, so the lookup above does not find
            // it and this fallback asks for it by name.
            if (!pods) {
                pods = c.Resolve<PodViewFactory>();
            }
            return std::make_shared<InfiltratorReactivePresenter>(
                c.Resolve<InfiltratorReactivePresenter::PodStorage>(), std::move(pods));
        })
        .As<Quor::Reactive::IDisposable>()
        .NonLazy();
}

}  // namespace Quorvel::Superweapons
