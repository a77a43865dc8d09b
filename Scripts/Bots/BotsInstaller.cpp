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
