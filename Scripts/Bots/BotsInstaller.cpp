#include "Bots/BotsInstaller.h"

#include <memory>
#include <vector>

#include "Bots/Actions/BotPossibleActionFactory.h"
#include "Bots/BotsController.h"
#include "Bots/Grudges/GrudgeKind.h"
#include "Bots/IdleBot.h"
#include "Bots/Perception/CommonSense.h"
#include "Bots/Perception/NationImaginaryState.h"
#include "Bots/Perception/NationValuePerceptionFactory.h"
#include "Bots/Personalities/BotPersonalities.h"
#include "Bots/Superweapons/MoreUseStrategies.h"
#include "Bots/Superweapons/SuperweaponActionsProvider.h"
#include "Bots/SuperweaponsPerception.h"
#include "Countries/DamageSystem/IDamageDealer.h"
#include "Data/StaticData.h"
#include "Rockets/Offenders/IOffensiveRocketsController.h"
#include "di/Container.h"

namespace Quorvel::Bots {

using Quor::DI::Container;
template <class T>
using Storage = Quor::MVRP::Storage::IEntitiesStorage<T>;
using Personality = Personalities::IBotPersonality;

void BotsInstaller::InstallBindings(Container& container) {
    container.Install(Grudges::GrudgeInstallerBase{});
    container.Bind<BotsController>()
        .As<IBotOverrides>()
        .As<IBotsStorage>()
        .AsSingle([](Container&) { return std::make_shared<BotsController>(); })
        .NonLazy();
    container.Bind<IdleBot::Factory>().As<IBotFactory>().AsSingle([](Container& c) {
        IdleBot::Services services;
        services.Superpowers = c.Resolve<IdleBot::SuperpowerStorage>();
        services.Session = c.TryResolve<IdleBot::SessionStorage>();
        services.Perceptions = c.Resolve<Perception::INationValuePerceptionFactory>();
        services.Grudges = c.TryResolve<IdleBot::GrudgeFactory>();
        services.Globe = c.Resolve<Globe::IGlobeInfo>();
        std::vector<std::shared_ptr<const Personality>> personalities;
        for (const auto& personality : c.ResolveAll<Personality>()) {
            personalities.push_back(personality);
        }
        return std::make_shared<IdleBot::Factory>(std::move(personalities), std::move(services));
    });

    container.Bind<Perception::NationValuePerceptionFactory>()
        .As<Perception::INationValuePerceptionFactory>()
        .AsSingle([](Container& c) {
            return std::make_shared<Perception::NationValuePerceptionFactory>(
                c.Resolve<Storage<Nations::INation>>(), c.Resolve<Storage<Countries::ICountry>>(),
                c.Resolve<Globe::IGlobeInfo>(), c.TryResolve<Rockets::Offenders::IAttacksEnRouteWatcher>(),
                c.Resolve<Perception::ITilePerceptionCalculation>());
        });
    container.Bind<Perception::DefaultTilePerceptionCalculation>()
        .As<Perception::ITilePerceptionCalculation>()
        .AsSingle([](Container& c) {
            return std::make_shared<Perception::DefaultTilePerceptionCalculation>(
                c.Resolve<Perception::ITilePerceptionSettings>());
        });
    container.Bind<Perception::DefaultTilePerceptionSettings>()
        .As<Perception::ITilePerceptionSettings>()
        .AsSingle([](Container&) { return std::make_shared<Perception::DefaultTilePerceptionSettings>(); });

    container.Bind<SuperweaponsPerception>().AsSingle([](Container& c) {
        return std::make_shared<SuperweaponsPerception>(
            *c.Resolve<Quor::DataManagement::IDataRepositoryReader>());
    });
    container.Bind<Perception::CommonSense>().AsSingle([](Container& c) {
        return std::make_shared<Perception::CommonSense>(
            c.TryResolve<Perception::CommonSense::PlayTimeStorage>(),
            *c.Resolve<Quor::DataManagement::IDataRepositoryReader>());
    });

    container.Bind<Perception::CountryImaginaryState::Repository>().AsSingle([](Container& c) {
        return std::make_shared<Perception::CountryImaginaryState::Repository>(
            c.Resolve<Storage<Countries::ICountry>>());
    });
    container.Bind<Perception::NationImaginaryState::Repository>().AsSingle([](Container& c) {
        return std::make_shared<Perception::NationImaginaryState::Repository>(
            c.Resolve<Storage<Nations::INation>>(),
            c.Resolve<Perception::CountryImaginaryState::Repository>(),
            c.Resolve<Storage<Superpowers::ISuperpower>>(), c.Resolve<Data::StaticData>());
    });

    container.Bind<Actions::PossibleExpansionsFactory>().AsSingle([](Container& c) {
        return std::make_shared<Actions::PossibleExpansionsFactory>(c.Resolve<Globe::IGlobeInfo>(),
                                                                    c.Resolve<Data::StaticData>());
    });
    container.Bind<Actions::PossibleConstructionFactory>().AsSingle([](Container& c) {
        return std::make_shared<Actions::PossibleConstructionFactory>(
            c.Resolve<Perception::INationValuePerceptionFactory>(), c.Resolve<Rockets::IRocketsRepository>(),
            c.Resolve<Perception::NationImaginaryState::Repository>());
    });
    container.Bind<Actions::PossibleAttackFactory>().AsSingle([](Container& c) {
        return std::make_shared<Actions::PossibleAttackFactory>(
            c.Resolve<Rockets::IOffendersRepository>(), c.Resolve<Storage<Nations::INation>>(),
            c.Resolve<Perception::INationValuePerceptionFactory>(),
            c.Resolve<Countries::DamageSystem::IDamageDealer>(),
            c.Resolve<Rockets::Offenders::IOffensiveRocketsController>(),
            c.Resolve<Perception::CountryImaginaryState::Repository>());
    });
    container.Bind<Actions::PossibleDefendFactory>().AsSingle([](Container& c) {
        return std::make_shared<Actions::PossibleDefendFactory>(
            c.Resolve<Storage<Rockets::Offenders::IOffender>>(), c.Resolve<Storage<Nations::INation>>(),
            c.Resolve<Perception::INationValuePerceptionFactory>(),
            c.Resolve<Perception::CountryImaginaryState::Repository>());
    });
    container.Bind<Actions::BotPossibleActionFactory>().AsSingle([](Container& c) {
        return std::make_shared<Actions::BotPossibleActionFactory>(
            c.Resolve<Actions::PossibleExpansionsFactory>(),
            c.Resolve<Actions::PossibleConstructionFactory>(), c.Resolve<Actions::PossibleAttackFactory>(),
            c.Resolve<Actions::PossibleDefendFactory>());
    });

    // The use strategies are shared by every bot; a bot uses those of its own two superweapons.
    container.Bind<Superweapons::SuperweaponActionsProvider::Factory>().AsSingle([](Container& c) {
        const auto& data = *c.Resolve<Quor::DataManagement::IDataRepositoryReader>();
        const float solarRange = data.Read(" SolarLaser", "DamageRadius").GetFloat(0.0f) / 180.0f;
        const float kaliRange = data.Read(" KaliStorm", "Radius").GetFloat(0.0f) / 180.0f;
        const auto offenders = c.Resolve<Rockets::IOffendersRepository>();
        const float damascusRange =
            offenders->IsOffender(Rockets::WeaponType::Damascus_CHILD)
                ? offenders->GetOffenderData(Rockets::WeaponType::Damascus_CHILD).ImpactRadius()
                : 0.0f;
        const auto globe = c.Resolve<Globe::IGlobeInfo>();
        const auto damage = c.Resolve<Countries::DamageSystem::IDamageDealer>();
        const auto nations = c.Resolve<Storage<Nations::INation>>();
        Superweapons::SuperweaponActionsProvider::Strategies strategies;
        for (const auto weapon :
             {Rockets::WeaponType::Tsar, Rockets::WeaponType::Trident, Rockets::WeaponType::DirtyBomb,
              Rockets::WeaponType::CobaltBomb, Rockets::WeaponType::StealthBomber,
              Rockets::WeaponType::HypersonicMissile}) {
            strategies.Aggressive.push_back(
                std::make_shared<Superweapons::DefaultAggressiveSuperweaponStrategy>(
                    weapon, weapon, offenders, globe, damage, nations));
        }
        strategies.Aggressive.push_back(std::make_shared<Superweapons::AntiRocketSuperweaponStrategy>(
            Rockets::WeaponType::KaliStorm, kaliRange, damage, nations));
        strategies.Aggressive.push_back(std::make_shared<Superweapons::AntiRocketSuperweaponStrategy>(
            Rockets::WeaponType::Damascus, damascusRange, damage, nations));
        strategies.Aggressive.push_back(
            std::make_shared<Superweapons::SemeyLauncherStrategy>(offenders, globe, damage, nations));
        strategies.Aggressive.push_back(
            std::make_shared<Superweapons::DumbSolarLaserStrategy>(solarRange, damage, nations));
        strategies.Defensive = std::make_shared<Superweapons::IronDomeSuperweaponUseStrategy>(nations);
        strategies.Expansive.push_back(std::make_shared<Superweapons::InfiltratorsUseStrategy>(globe));
        return std::make_shared<Superweapons::SuperweaponActionsProvider::Factory>(
            c.Resolve<Quorvel::Superweapons::SuperweaponControllerProvider>(), std::move(strategies));
    });

    // The roll of a bot's set-up picks among these, in this order.
    container.Bind<Personalities::AggressiveBotPersonality>().As<Personality>().AsSingle(
        [](Container&) { return std::make_shared<Personalities::AggressiveBotPersonality>(); });
    container.Bind<Personalities::DefensiveBotPersonality>().As<Personality>().AsSingle(
        [](Container&) { return std::make_shared<Personalities::DefensiveBotPersonality>(); });
    container.Bind<Personalities::BalancedBotPersonality>().As<Personality>().AsSingle(
        [](Container&) { return std::make_shared<Personalities::BalancedBotPersonality>(); });

    Serialization::BindPropertySerializationFactory<Grudges::GrudgePropertySerializationFactory,
                                                    Grudges::IGrudge>(container);
}

}  // namespace Quorvel::Bots
