#include "Superweapons/SuperweaponsInstaller.h"

#include <memory>
#include <utility>

#include "BakedData/IWeaponBakedDataProvider.h"
#include "Expanding/ExpansionController.h"
#include "SpatialTargetActions/SpatialTargetActionKind.h"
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
#include "Superweapons/SuperweaponControllerProvider.h"
#include "di/Container.h"

namespace Quorvel::Superweapons {

using Quor::DI::Container;
using namespace RocketWeapons;
using namespace Planes;

namespace {

TableSuperweaponController::Slots SlotsOf(Container& c) {
    return {c.TryResolve<Ability::State::DefaultSuperweaponStateMachine::Factory>(),
            c.TryResolve<Ability::State::AirplaneStateMachine::Factory>(),
            c.TryResolve<Cooldowns::FixedTimeCooldownFactory::Provider>()};
}

SuperweaponValues ValuesOf(Container& c) {
    return SuperweaponValues(c.Resolve<Quor::DataManagement::IDataRepositoryReader>());
}

RocketSuperweaponController::Services RocketServices(Container& c) {
    return {SlotsOf(c), c.Resolve<Rockets::Offenders::OffensiveRocketLauncher>(),
            c.Resolve<Rockets::IOffendersRepository>()};
}

AirplaneSuperweaponController::Services PlaneServices(Container& c) {
    return {SlotsOf(c), c.Resolve<Rockets::Offenders::OffensiveRocketLauncher>(),
            c.Resolve<Rockets::IOffendersRepository>()};
}

// Binds a controller under its own type, the controller contract and, for those that watch
// storages, IDisposable.
template <class T, class F>
void BindController(Container& container, F make) {
    auto binding = container.Bind<T>();
    binding.AsSingle(std::move(make));
    binding.template As<ISuperweaponController>();
    if constexpr (std::is_base_of_v<Quor::Reactive::IDisposable, T>) {
        binding.template As<Quor::Reactive::IDisposable>();
    }
    binding.NonLazy();
}

using OffenderStorage = Quor::MVRP::Storage::IEntitiesStorage<Rockets::Offenders::IOffender>;

}  // namespace

SuperweaponsInstaller::SuperweaponsInstaller()
    : SuperweaponsInstaller(DirtyBombController::ShippedScaleCurve()) {}

SuperweaponsInstaller::SuperweaponsInstaller(Data::ScriptableData::AnimationCurve dirtyBombScale)
    : dirtyBombScale_(std::move(dirtyBombScale)) {}

void SuperweaponsInstaller::InstallBindings(Container& container) {
    container.Bind<SuperweaponControllerProvider>()
        .AsSingle([](Container& c) {
            return std::make_shared<SuperweaponControllerProvider>(c.ResolveAll<ISuperweaponController>());
        })
        .NonLazy();

    BindController<TsarController>(container, [](Container& c) {
        return std::make_shared<TsarController>(RocketServices(c), ValuesOf(c));
    });
    BindController<DirtyBombController>(container, [scale = dirtyBombScale_](Container& c) {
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
        if (const auto baked = c.TryResolve<BakedData::IWeaponBakedDataProvider>()) {
            const auto data = baked->GetData(Rockets::WeaponType::Infiltrators);
            if (!data.SpawnPoints().empty()) {
                world.SpawnPoint = data.SpawnPoints().front().Point();
            }
        }
        return std::make_shared<InfiltratorController>(PlaneServices(c), ValuesOf(c), std::move(world));
    });

    container.BindFactory<StealthBomberPresenter, std::shared_ptr<Rockets::Offenders::IOffender>,
                          std::shared_ptr<IStealthView>>(
        [](Container&, std::shared_ptr<Rockets::Offenders::IOffender> offender,
           std::shared_ptr<IStealthView> view) {
            return std::make_shared<StealthBomberPresenter>(offender, std::move(view));
        });
    // The planes' looks, where the weapons are shown.
    container.Bind<PodViewFactory>().AsSingle([](Container& c) {
        return std::make_shared<PodViewFactory>(c.TryResolve<Rockets::View::WeaponViewRepository>());
    });
    container.Bind<PlaneSubPresenters>().As<Rockets::View::IOffenderSubPresenterProvider>().AsSingle(
        [](Container& c) {
            return std::make_shared<PlaneSubPresenters>(c.Resolve<StealthBomberPresenter::Factory>());
        });
    container.Bind<InfiltratorReactivePresenter>()
        .AsSingle([](Container& c) {
            // A pod factory bound for the match (tests bind one) before the pool of the weapons' content.
            std::shared_ptr<IPodViewFactory> pods = c.TryResolve<IPodViewFactory>();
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
