/*
 * Registers with the dependency container what the computer-run superpowers need, from their
 * controller and factory down to perception, possible actions, strategies, superweapon use and
 * personalities. Each binding pairs a type with a lambda that fetches its dependencies when the
 * object is made. Resolve is used for what an object must have, TryResolve for what a world may
 * lack, so the receiving class has to cope with null. Several lambdas ask for types bound further
 * down, so none may run before InstallBindings has registered them. The order of strategies and
 * personalities matters, because a set-up's rolls become positions in those lists.
 */
#include "Bots/BotsInstaller.h"

#include <memory>
#include <vector>

#include "Bots/Actions/BotPossibleActionFactory.h"
#include "Bots/BotsController.h"
#include "Bots/DefaultBot.h"
#include "Bots/Grudges/GrudgeKind.h"
#include "Bots/Perception/CommonSense.h"
#include "Bots/Perception/NationImaginaryState.h"
#include "Bots/Perception/NationValuePerceptionFactory.h"
#include "Bots/Personalities/BotPersonalities.h"
#include "Bots/Strategies/BotStrategy.h"
#include "Bots/Superweapons/MoreUseStrategies.h"
#include "Bots/Superweapons/SuperweaponActionsProvider.h"
#include "Bots/SuperweaponsPerception.h"
#include "Constructions/IConstructionController.h"
#include "Countries/DamageSystem/IDamageDealer.h"
#include "Data/StaticData.h"
#include "Rockets/Offenders/IOffensiveRocketsController.h"
#include "UiSystem/SuperpowerAnnouncementType.h"
#include "di/Container.h"
#include "engine/Random/RandomSource.h"
#include "time/Update/ILoopManager.h"

namespace Quorvel::Bots {

using Quor::DI::Container;
// Shorthand for the storage of many entities. Single values such as the play time or the state of
// war use ISingletonStorage, which is spelled out where needed.
template <class T>
using Storage = Quor::MVRP::Storage::IEntitiesStorage<T>;
using Personality = Personalities::IBotPersonality;

void BotsInstaller::InstallBindings(Container& container) {
    container.Install(Grudges::GrudgeInstallerBase{});
    // One controller object answers for both interfaces, so overrides and the list of bots share
    // the same state.
    container.Bind<BotsController>()
        .As<IBotOverrides>()
        .As<IBotsStorage>()
        .AsSingle([](Container& c) {
            // Fields whose TryResolve finds nothing stay null, and the controller is still built.
            BotsController::Services s;
            s.Superpowers = c.Resolve<Storage<Superpowers::ISuperpower>>();
            // This factory is bound further down and pulls in the six action factories, which in
            // turn pull in perception and the imaginary states. Resolving the controller therefore
            // builds a large part of this installer's objects.
            s.Actions = c.Resolve<Actions::BotPossibleActionFactory>();
            s.StateOfWar =
                c.TryResolve<Quor::MVRP::Storage::ISingletonStorage<Game::StateOfWar::IStateOfWar>>();
            s.Offenders = c.TryResolve<Storage<Rockets::Offenders::IOffender>>();
            s.Nations = c.Resolve<Storage<Nations::INation>>();
            // The announcers come as one set, so either all three lookups run or the three fields
            // keep their default values.
            if (const auto announcers = c.TryResolve<UiSystem::SuperpowerAnnouncers>()) {
                s.Surrender = announcers->Get(UiSystem::SuperpowerAnnouncementType::Surrender);
                s.Dravel = announcers->Get(UiSystem::SuperpowerAnnouncementType::Dravel);
                s.ArsenalReduction = announcers->Get(UiSystem::SuperpowerAnnouncementType::ArsenalReduction);
            }
            s.Loop = c.TryResolve<Quor::QuorTime::Update::ILoopManager>();
            s.DravelNotifier = c.TryResolve<Rockets::Offenders::IDravelNotifier>();
            s.PlayTime = c.TryResolve<Quor::MVRP::Storage::ISingletonStorage<Game::PlayTime::IPlayTime>>();
            s.Session = c.TryResolve<DefaultBot::SessionStorage>();
            s.Random = c.TryResolve<Engine::IRandomSource>();
            // Settings are taken from the static data once, when the controller is made.
            return std::make_shared<BotsController>(
                BotsController::Settings::From(*c.Resolve<Data::StaticData>()), std::move(s));
        })
        .NonLazy();
    // Bots are not bound themselves: the container holds one factory, which makes a bot for each
    // superpower id and set-up it is given.
    container.Bind<DefaultBot::Factory>().As<IBotFactory>().AsSingle([](Container& c) {
        DefaultBot::Services services;
        services.Superpowers = c.Resolve<DefaultBot::SuperpowerStorage>();
        services.Session = c.TryResolve<DefaultBot::SessionStorage>();
        services.Perceptions = c.Resolve<Perception::INationValuePerceptionFactory>();
        // When no grudge factory is found, DefaultBot::MakeGrudges returns early and the bot
        // starts without grudges.
        services.Grudges = c.TryResolve<DefaultBot::GrudgeFactory>();
        services.Globe = c.Resolve<Globe::IGlobeInfo>();
        // A match without superweapon controllers (some test worlds) has bots that use none.
        if (c.TryResolve<Quorvel::Superweapons::SuperweaponControllerProvider>()) {
            // The binding of this factory resolves the same SuperweaponControllerProvider that was
            // just probed. Without the check, a world lacking the provider would fail here instead
            // of leaving SuperweaponUse null, which the DefaultBot constructor accepts.
            services.SuperweaponUse = c.Resolve<Superweapons::SuperweaponActionsProvider::Factory>();
        }
        // The list keeps the order in which the container returns the personalities, since
        // DefaultBot::Factory picks by index.
        std::vector<std::shared_ptr<const Personality>> personalities;
        for (const auto& personality : c.ResolveAll<Personality>()) {
            personalities.push_back(personality);
        }
        // These are factories rather than strategies, because a strategy object belongs to one
        // bot, while a personality is const and shared.
        std::vector<std::shared_ptr<Strategies::IBotStrategyFactory>> strategies;
        for (const auto& strategy : c.ResolveAll<Strategies::IBotStrategyFactory>()) {
            strategies.push_back(strategy);
        }
        return std::make_shared<DefaultBot::Factory>(std::move(personalities), std::move(strategies),
                                                     std::move(services));
    });

    // Bound by interface as well, because the bots and the construction, attack and defend
    // factories ask for INationValuePerceptionFactory. Only the watcher of attacks en route may be
    // missing.
    container.Bind<Perception::NationValuePerceptionFactory>()
        .As<Perception::INationValuePerceptionFactory>()
        .AsSingle([](Container& c) {
            return std::make_shared<Perception::NationValuePerceptionFactory>(
                c.Resolve<Storage<Nations::INation>>(), c.Resolve<Storage<Countries::ICountry>>(),
                c.Resolve<Globe::IGlobeInfo>(), c.TryResolve<Rockets::Offenders::IAttacksEnRouteWatcher>(),
                c.Resolve<Perception::ITilePerceptionCalculation>());
        });
    // The formulas and their settings are separate bindings, so either can be replaced without
    // touching the perception factory, which sees only ITilePerceptionCalculation.
    container.Bind<Perception::DefaultTilePerceptionCalculation>()
        .As<Perception::ITilePerceptionCalculation>()
        .AsSingle([](Container& c) {
            return std::make_shared<Perception::DefaultTilePerceptionCalculation>(
                c.Resolve<Perception::ITilePerceptionSettings>());
        });
    container.Bind<Perception::DefaultTilePerceptionSettings>()
        .As<Perception::ITilePerceptionSettings>()
        .AsSingle([](Container&) { return std::make_shared<Perception::DefaultTilePerceptionSettings>(); });

    // The repository is handed over by reference, so it must be bound. PossibleResearchFactory is
    // the consumer in this installer.
    container.Bind<SuperweaponsPerception>().AsSingle([](Container& c) {
        return std::make_shared<SuperweaponsPerception>(
            *c.Resolve<Quor::DataManagement::IDataRepositoryReader>());
    });
    // Each strategy gets this one object through strategyServices. The play time may be missing,
    // the data repository may not.
    container.Bind<Perception::CommonSense>().AsSingle([](Container& c) {
        return std::make_shared<Perception::CommonSense>(
            c.TryResolve<Perception::CommonSense::PlayTimeStorage>(),
            *c.Resolve<Quor::DataManagement::IDataRepositoryReader>());
    });

    // A single repository serves the nation repository below as well as the attack and defend
    // factories, so they work on the same imagined countries.
    container.Bind<Perception::CountryImaginaryState::Repository>().AsSingle([](Container& c) {
        return std::make_shared<Perception::CountryImaginaryState::Repository>(
            c.Resolve<Storage<Countries::ICountry>>());
    });
    // Built on top of the country repository, which the container creates first if it does not
    // exist yet.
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
    // Uses the imagined nations, whereas the attack and defend factories use the imagined
    // countries directly.
    container.Bind<Actions::PossibleConstructionFactory>().AsSingle([](Container& c) {
        return std::make_shared<Actions::PossibleConstructionFactory>(
            c.Resolve<Perception::INationValuePerceptionFactory>(), c.Resolve<Rockets::IRocketsRepository>(),
            c.Resolve<Perception::NationImaginaryState::Repository>());
    });
    // Every dependency here is required, so a world without offensive rockets or a damage dealer
    // cannot build this factory, nor BotPossibleActionFactory, which resolves it.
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
    // The three research services may be null in a world without research, but the superweapons'
    // worth is always needed.
    container.Bind<Actions::PossibleResearchFactory>().AsSingle([](Container& c) {
        return std::make_shared<Actions::PossibleResearchFactory>(
            c.TryResolve<Storage<Research::ISuperpowerResearch>>(),
            c.TryResolve<Storage<Research::IResearchJob>>(), c.TryResolve<Research::IResearchController>(),
            c.Resolve<SuperweaponsPerception>());
    });
    // Diplomacy and session are optional, so this factory can be built for a match that has
    // neither.
    container.Bind<Actions::PossibleNegotiationsFactory>().AsSingle([](Container& c) {
        return std::make_shared<Actions::PossibleNegotiationsFactory>(
            c.Resolve<Storage<Superpowers::ISuperpower>>(),
            c.TryResolve<Actions::PossibleNegotiationsFactory::DiplomacyStorage>(),
            c.TryResolve<Actions::PossibleNegotiationsFactory::SessionStorage>());
    });
    // Not one of the six passed to BotPossibleActionFactory below; it reaches the strategies
    // through strategyServices instead.
    container.Bind<Actions::PossibleDeconstruction::Factory>().AsSingle([](Container& c) {
        return std::make_shared<Actions::PossibleDeconstruction::Factory>(
            c.TryResolve<Constructions::IConstructionController>());
    });
    // The arguments go by position, so a new kind of action needs a binding above and a matching
    // constructor parameter.
    container.Bind<Actions::BotPossibleActionFactory>().AsSingle([](Container& c) {
        return std::make_shared<Actions::BotPossibleActionFactory>(
            c.Resolve<Actions::PossibleExpansionsFactory>(),
            c.Resolve<Actions::PossibleConstructionFactory>(), c.Resolve<Actions::PossibleAttackFactory>(),
            c.Resolve<Actions::PossibleDefendFactory>(), c.Resolve<Actions::PossibleResearchFactory>(),
            c.Resolve<Actions::PossibleNegotiationsFactory>());
    });

    // Each bot makes its own strategy; a set-up's strategy roll picks among these, in this order.
    const auto strategyServices = [](Container& c) {
        // Runs once for each strategy factory, giving each its own Services struct that points to
        // the same shared objects.
        Strategies::BotStrategy::Services s;
        s.CommonSense = c.Resolve<Perception::CommonSense>();
        s.Diplomacy = c.TryResolve<Strategies::BotStrategy::DiplomacyStorage>();
        s.Powers = c.Resolve<Storage<Superpowers::ISuperpower>>();
        s.Deconstructions = c.Resolve<Actions::PossibleDeconstruction::Factory>();
        return s;
    };
    // The helper is captured by value, because the inner lambda runs after InstallBindings has
    // returned and its locals are gone. First of the three, so a strategy roll of 0 or 3 selects
    // it.
    container.Bind<Strategies::ExpansiveBotStrategy::Factory>()
        .As<Strategies::IBotStrategyFactory>()
        .AsSingle([strategyServices](Container& c) {
            // The expansion storage is passed separately, as the other two strategies do not take
            // it.
            return std::make_shared<Strategies::ExpansiveBotStrategy::Factory>(
                strategyServices(c), c.TryResolve<Storage<Expanding::IExpansion>>());
        });
    container.Bind<Strategies::ScientificBotStrategy::Factory>()
        .As<Strategies::IBotStrategyFactory>()
        .AsSingle([strategyServices](Container& c) {
            return std::make_shared<Strategies::ScientificBotStrategy::Factory>(strategyServices(c));
        });
    // Third in the list: a strategy roll of 5 gives 5 % 3 = 2 and lands here. A new binding placed
    // earlier, or a fourth one, changes what existing rolls select.
    container.Bind<Strategies::AggressiveBotStrategy::Factory>()
        .As<Strategies::IBotStrategyFactory>()
        .AsSingle([strategyServices](Container& c) {
            return std::make_shared<Strategies::AggressiveBotStrategy::Factory>(strategyServices(c));
        });

    // The use strategies are shared by every bot; a bot uses those of its own two superweapons.
    container.Bind<Superweapons::SuperweaponActionsProvider::Factory>().AsSingle([](Container& c) {
        const auto& data = *c.Resolve<Quor::DataManagement::IDataRepositoryReader>();
        // The two radii read from data are divided by 180 before use, so a stored 18 becomes 0.1.
        // The Damascus radius below is passed on undivided.
        const float solarRange = data.Read(" SolarLaser", "DamageRadius").GetFloat(0.0f) / 180.0f;
        const float kaliRange = data.Read(" KaliStorm", "Radius").GetFloat(0.0f) / 180.0f;
        const auto offenders = c.Resolve<Rockets::IOffendersRepository>();
        // The radius comes from the CHILD entry, while the strategy below is registered for
        // Damascus itself. IsOffender is asked first so that data is fetched only for a known
        // offender; otherwise the range is 0.
        const float damascusRange =
            offenders->IsOffender(Rockets::WeaponType::Damascus_CHILD)
                ? offenders->GetOffenderData(Rockets::WeaponType::Damascus_CHILD).ImpactRadius()
                : 0.0f;
        const auto globe = c.Resolve<Globe::IGlobeInfo>();
        const auto damage = c.Resolve<Countries::DamageSystem::IDamageDealer>();
        const auto nations = c.Resolve<Storage<Nations::INation>>();
        Superweapons::SuperweaponActionsProvider::Strategies strategies;
        // These six weapons share one strategy class, and each is passed for both weapon
        // parameters. With the four strategies added afterwards, Aggressive ends up with ten
        // entries.
        for (const auto weapon :
             {Rockets::WeaponType::Tsar, Rockets::WeaponType::Trident, Rockets::WeaponType::DirtyBomb,
              Rockets::WeaponType::CobaltBomb, Rockets::WeaponType::StealthBomber,
              Rockets::WeaponType::HypersonicMissile}) {
            strategies.Aggressive.push_back(
                std::make_shared<Superweapons::DefaultAggressiveSuperweaponStrategy>(
                    weapon, weapon, offenders, globe, damage, nations));
        }
        // KaliStorm and Damascus share the anti-rocket strategy and differ only in weapon and
        // range.
        strategies.Aggressive.push_back(std::make_shared<Superweapons::AntiRocketSuperweaponStrategy>(
            Rockets::WeaponType::KaliStorm, kaliRange, damage, nations));
        strategies.Aggressive.push_back(std::make_shared<Superweapons::AntiRocketSuperweaponStrategy>(
            Rockets::WeaponType::Damascus, damascusRange, damage, nations));
        strategies.Aggressive.push_back(
            std::make_shared<Superweapons::SemeyLauncherStrategy>(offenders, globe, damage, nations));
        strategies.Aggressive.push_back(
            std::make_shared<Superweapons::DumbSolarLaserStrategy>(solarRange, damage, nations));
        // Defensive holds a single strategy, unlike the other two, which are lists.
        strategies.Defensive = std::make_shared<Superweapons::IronDomeSuperweaponUseStrategy>(nations);
        strategies.Expansive.push_back(std::make_shared<Superweapons::InfiltratorsUseStrategy>(globe));
        // This Resolve needs the controller provider, which is why the bot factory probes for it
        // before asking for this binding.
        return std::make_shared<Superweapons::SuperweaponActionsProvider::Factory>(
            c.Resolve<Quorvel::Superweapons::SuperweaponControllerProvider>(), std::move(strategies));
    });

    // The roll of a bot's set-up picks among these, in this order.
    container.Bind<Personalities::AggressiveBotPersonality>().As<Personality>().AsSingle(
        [](Container&) { return std::make_shared<Personalities::AggressiveBotPersonality>(); });
    // Second of three, so a personality roll of 4 gives 4 % 3 = 1 and selects it. Reordering these
    // bindings changes the personality that a saved set-up leads to.
    container.Bind<Personalities::DefensiveBotPersonality>().As<Personality>().AsSingle(
        [](Container&) { return std::make_shared<Personalities::DefensiveBotPersonality>(); });
    container.Bind<Personalities::BalancedBotPersonality>().As<Personality>().AsSingle(
        [](Container&) { return std::make_shared<Personalities::BalancedBotPersonality>(); });

    // Lets saved properties refer to grudges; the factory type is the alias declared beside
    // GrudgeKind.
    Serialization::BindPropertySerializationFactory<Grudges::GrudgePropertySerializationFactory,
                                                    Grudges::IGrudge>(container);
}

}  // namespace Quorvel::Bots
