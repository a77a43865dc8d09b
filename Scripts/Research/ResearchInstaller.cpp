/*
 * Registers everything the research feature needs in the container. The two kind installers come
 * first, since the decorator that follows wraps the superpower research factory one of them
 * provides. The controller is a single object shared under several interfaces, and the commands
 * are built around that same controller. Dependencies are looked up inside the lambdas, so a
 * binding may ask for a type that is bound further down, as the controller does with the effects
 * reader.
 */
#include "Research/ResearchInstaller.h"

#include <memory>

#include "Research/Data/ResearchEffectsRepository.h"
#include "Research/Effects/EffectsBlackboard.h"
#include "Research/ResearchCommand.h"
#include "Research/ResearchController.h"
#include "Research/ResearchKinds.h"
#include "Research/SuperpowerResearchFactory.h"
#include "data-management/Generated/Tables.h"

namespace Quorvel::Research {

namespace {

using Quor::DataManagement::IDataRepositoryReader;
namespace Tables = Quor::DataManagement::Generated;

template <class T>
using Storage = Quor::MVRP::Storage::IEntitiesStorage<T>;

}  // namespace

void ResearchInstaller::InstallBindings(Quor::DI::Container& container) {
    container.Install(Generated::ResearchJobInstallerBase{});
    container.Install(Generated::SuperpowerResearchInstallerBase{});
    // A superpower joining a new match gets its starting research with its research model.
    container.Decorate<SuperpowerResearchFactory::Models>(
        [](Quor::DI::Container& c, std::shared_ptr<SuperpowerResearchFactory::Models> models) {
            // The wrapped factory goes in as the first service, so creation still runs through it.
            // The catalogue and the session are optional, because Create copes with either being
            // null, while the effects reader must exist, because Create dereferences it without a
            // check.
            return std::make_shared<SuperpowerResearchFactory>(SuperpowerResearchFactory::Services{
                std::move(models), c.TryResolve<Superpowers::ISuperpowersReader>(),
                c.Resolve<Storage<Superpowers::ISuperpower>>(),
                c.TryResolve<Quor::MVRP::Storage::ISingletonStorage<Game::Session::ISession>>(),
                c.Resolve<Data::IResearchEffectsReader>()});
        });
    // Also the research names the option input knows.
    container.Bind<Data::ResearchLibrary>().As<Data::IResearchLibrary>().AsTransient(
        [](Quor::DI::Container& c) {
            // Being transient, this hands out a fresh tree per resolve. A shared one would let one
            // superpower's researched flags show up in another's research.
            return std::make_shared<Data::ResearchLibrary>(*c.Resolve<IDataRepositoryReader>());
        });
    container.Bind<ResearchController>()
        .AsSingle([](Quor::DI::Container& c) {
            ResearchController::Services services;
            services.BaseResearchTime =
                c.Resolve<IDataRepositoryReader>()
                    ->Read(Tables::Tables::NATIONS, Tables::Tables::Nations::Headers::RESEARCH_DURATION)
                    .GetFloat(0.0f);
            services.Jobs = c.Resolve<Storage<IResearchJob>>();
            services.NewJobs = c.Resolve<ResearchController::JobFactory>();
            services.Research = c.Resolve<Storage<ISuperpowerResearch>>();
            services.Superpowers = c.Resolve<Storage<Superpowers::ISuperpower>>();
            services.Nations = c.Resolve<Storage<Nations::INation>>();
            services.Actions = c.Resolve<GameActions::GameActionFactory>();
            services.Effects = c.Resolve<Data::IResearchEffectsReader>();
            // This resolve yields yet another tree, separate from those inside the superpowers'
            // research models, so a flag set on a model's tree does not appear here.
            services.Library = c.Resolve<Data::ResearchLibrary>();
            services.Session = c.Resolve<Quor::MVRP::Storage::ISingletonStorage<Game::Session::ISession>>();
            // The announcers, the advert commands and the advert context are resolved as optional,
            // so the controller has to be built with any of them absent.
            services.ResearchAnnouncer = c.TryResolve<UiSystem::IAnnouncer<ResearchAnnouncementData>>();
            services.SuperweaponAnnouncer =
                c.TryResolve<UiSystem::IAnnouncer<SuperweaponResearchAnnouncementData>>();
            services.Adverts = c.TryResolve<Ads::IAdsCommandFactory>();
            services.AdsContext = c.TryResolve<IResearchAdsContext>();
            return std::make_shared<ResearchController>(std::move(services));
        })
        .As<IResearchController>()
        .As<IResearchAdsProvider>()
        .As<Quor::Reactive::IDisposable>()
        .NonLazy();
    container.BindFactory<ResearchCommand>([](Quor::DI::Container& c) {
        return std::make_shared<ResearchCommand>(c.Resolve<ResearchController>(),
                                                 c.TryResolve<IResearchSelection>());
    });
    container.Bind<Data::ResearchEffectsRepository>()
        .AsSingle([](Quor::DI::Container& c) {
            return std::make_shared<Data::ResearchEffectsRepository>(*c.Resolve<IDataRepositoryReader>());
        })
        .As<Data::IResearchEffectsReader>();
    container.Bind<Effects::EffectsBlackboard::Factory>().AsSingle([](Quor::DI::Container& c) {
        return std::make_shared<Effects::EffectsBlackboard::Factory>(*c.Resolve<IDataRepositoryReader>());
    });
}

}  // namespace Quorvel::Research

// Explicit instantiations must stand in a namespace that encloses the template's own, hence their
// place after the research namespace closes. A new kind declared extern in ResearchKinds.h needs
// its line here too, or linking fails.
template class Quor::MVRP::Installer::ModelKind<Quorvel::Research::ResearchJobKind>::Installer;
template class Quor::MVRP::Installer::ModelKind<Quorvel::Research::SuperpowerResearchKind>::Installer;
