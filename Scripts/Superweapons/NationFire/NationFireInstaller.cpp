/*
 * Wires nation fires into a match's container. The controller is built from table values and the
 * match's services, while each fire's presenter gets a view source and a random source kept apart
 * from the match's. The view factory is bound for the presenters to find, and it works without
 * weapon views to stand under.
 */
#include "Superweapons/NationFire/NationFireInstaller.h"

#include <algorithm>
#include <memory>

#include <fmt/format.h>

#include "Superweapons/NationFire/NationFireKind.h"
#include "Superweapons/NationFire/NationFireViews.h"
#include "Superweapons/NationFire/NationsFireController.h"
#include "Superweapons/SuperweaponValues.h"
#include "data-management/Generated/Tables.h"
#include "di/Container.h"
#include "logging/QuorLog.h"

namespace Quorvel::Superweapons::NationFire {

namespace {

// The fires' views draw their effects' offsets from this, never from the match's source.
struct FireSpreadRandom final : Engine::IRandomSource {
    // The upper bound is excluded: Range(0, 3) gives 0, 1 or 2.
    int Range(int minInclusive, int maxExclusive) override {
        return source.Range(minInclusive, maxExclusive);
    }
    float Value() override { return source.Value(); }
    Engine::RandomSource source;
};

using Headers = Quor::DataManagement::Generated::Tables::DamascusBurner::Headers;
constexpr auto DAMASCUS = Quor::DataManagement::Generated::Tables::DAMASCUS_BURNER;

}  // namespace

// Defined here and not in the kind's header because it needs FireSpreadRandom, which is local to
// this file.
std::shared_ptr<NationFireReactivePresenter> NationFireKind::MakePresenter(
    Quor::DI::Container& c, const std::shared_ptr<NationFireModel>& model) {
    // A view factory bound for the match (tests bind one) before the pool of the weapons' content.
    std::shared_ptr<INationFireViewFactory> views = c.TryResolve<INationFireViewFactory>();
    // If neither factory is bound, the presenter is made with null views.
    if (!views) {
        views = c.TryResolve<NationFireViewFactory>();
    }
    return std::make_shared<NationFireReactivePresenter>(model, std::move(views),
                                                         c.TryResolve<FireSpreadRandom>());
}

void NationFireInstaller::InstallBindings(Quor::DI::Container& container) {
    container.Install(Generated::NationFireInstallerBase{});
    // Bound under its own type and not as Engine::IRandomSource, so a request for the interface
    // does not reach this source. One instance serves all the fires of the container.
    container.Bind<FireSpreadRandom>().AsSingle(
        [](Quor::DI::Container&) { return std::make_shared<FireSpreadRandom>(); });
    // One controller answers for its own type and both interfaces. NonLazy has it built even if
    // nothing asks for it.
    container.Bind<NationsFireController>()
        .AsSingle([](Quor::DI::Container& c) {
            const SuperweaponValues values(c.Resolve<Quor::DataManagement::IDataRepositoryReader>());
            NationsFireController::Durations durations;
            durations.InitialBurning = values.NotNegative(DAMASCUS, Headers::INITIAL_BURNING_DURATION);
            durations.ConsequentBurning = values.NotNegative(DAMASCUS, Headers::CONSEQUENT_BURNING_DURATION);
            // Read as a plain integer, unlike the durations, so its lower bound is checked here.
            const int explosions = values.Int(DAMASCUS, Headers::EXPLOSIONS_TO_DESTROY_NATION);
            if (explosions < 1) {
                Utilities::Logging::QuorLog::Error(
                    fmt::format("\"ExplosionsToDestroyNation\" of \" DamascusBurner\" is {}, not a count of "
                                "explosions: read as 1",
                                explosions));
            }
            // A nation needs at least one explosion: 0 or -3 is logged above and becomes 1, while
            // 5 stays 5.
            durations.ExplosionsToDestroyNation = std::max(1, explosions);
            NationsFireController::Services s;
            // Resolve, not TryResolve, from here on: the controller cannot work without these
            // services, whereas a fire can do without its looks.
            s.Nations = c.Resolve<NationsFireController::NationStorage>();
            s.Fires = c.Resolve<NationsFireController::FireStorage>();
            s.Factory = c.Resolve<NationsFireController::FireFactory>();
            s.Actions = c.Resolve<GameActions::GameActionFactory>();
            s.Countries = c.Resolve<Countries::ICountryController>();
            s.Loop = c.Resolve<Quor::QuorTime::Update::ILoopManager>();
            return std::make_shared<NationsFireController>(std::move(s), durations);
        })
        .As<INationsFireController>()
        .As<Quor::Reactive::IDisposable>()
        .NonLazy();
    // The fires' looks, under the weapon views where the match is shown (the views' installer comes
    // after this one, so the pool is made on first use).
    container.Bind<NationFireViewFactory>().AsSingle([](Quor::DI::Container& c) {
        // Null where the match has no weapon views; the factory then gets an empty parent.
        const auto weapons = c.TryResolve<Rockets::View::WeaponViewRepository>();
        Rockets::View::RocketContent::Services services;
        services.Updates = c.Resolve<Quor::QuorTime::Update::ILoopManager>();
        services.Time = c.TryResolve<Quor::QuorTime::TimeControl::ITimeManager>();
        // The globe is required here and has no fallback radius, unlike the storm's dome factory.
        return std::make_shared<NationFireViewFactory>(
            weapons ? weapons->Parent() : std::weak_ptr<Engine::GameObject>{}, std::move(services),
            c.Resolve<Globe::IGlobeInfo>());
    });
}

}  // namespace Quorvel::Superweapons::NationFire
