/*
 * Registers two presenters as disposable singletons and gathers their collaborators from the
 * container. Both are non-lazy, so they are built without waiting for someone to ask for them.
 * Optional services are looked up with TryResolve and handed on even when they are null.
 */
#include "UiImplementation/GameWidgetsInstaller.h"

#include "GlobeInput/CancelInputCommand.h"
#include "Research/Data/ResearchIconsMapping.h"
#include "Research/IResearchController.h"
#include "Research/ResearchCommand.h"
#include "UITools/IconLibrary.h"
#include "UiImplementation/Widgets/DoomsdayClock.h"
#include "UiImplementation/Windows/GamePauseWindow.h"
#include "UiImplementation/Windows/SuperpowerResearchReactivePresenter.h"
#include "di/Container.h"

namespace Quorvel::UiImplementation {

void GameWidgetsInstaller::InstallBindings(Quor::DI::Container& container) {
    container.Bind<DoomsdayClockPresenter>()
        .As<Quor::Reactive::IDisposable>()
        .AsSingle([](Quor::DI::Container& c) {
            // Only the countries storage goes through Resolve, as a required dependency; the proxy
            // and the pause window may come out null.
            return std::make_shared<DoomsdayClockPresenter>(
                c.TryResolve<DoomsdayClockProxy>(),
                c.Resolve<Quor::MVRP::Storage::IEntitiesStorage<Countries::ICountry>>(),
                c.TryResolve<GamePauseWindow>());
        })
        .NonLazy();
    container.Bind<SuperpowerResearchReactivePresenter>()
        .As<Quor::Reactive::IDisposable>()
        .AsSingle([](Quor::DI::Container& c) {
            SuperpowerResearchReactivePresenter::Services s;
            s.Window = c.TryResolve<ResearchWindow>();
            s.Session = c.TryResolve<Quor::MVRP::Storage::ISingletonStorage<Game::Session::ISession>>();
            s.Research = c.TryResolve<Quor::MVRP::Storage::IEntitiesStorage<Research::ISuperpowerResearch>>();
            s.Superpowers = c.TryResolve<Quor::MVRP::Storage::IEntitiesStorage<Superpowers::ISuperpower>>();
            s.Jobs = c.TryResolve<Quor::MVRP::Storage::IEntitiesStorage<Research::IResearchJob>>();
            if (auto commands = c.TryResolve<Quor::DI::IFactory<Research::ResearchCommand>>()) {
                // The lambda keeps its own pointer to the factory, so the factory outlives this
                // call. Each use asks it for a command.
                s.MakeResearchCommand = [commands] { return commands->Create(); };
            }
            if (auto controller = c.TryResolve<Research::IResearchAdsProvider>()) {
                // Unlike the research command, this one is created a single time, while the
                // presenter is being built.
                s.WatchAds = controller->CreateResearchAdsCommand();
            }
            s.Cancel = c.TryResolve<GlobeInput::CancelInputCommand>();
            s.Hotkeys = c.TryResolve<Hotkeys::IHotkeyMonitor>();
            auto icons = c.TryResolve<UITools::IconLibrary>();
            auto mapping = c.TryResolve<Research::Data::ResearchIconsMapping>();
            // Both are needed: the mapping turns a research name into an icon name, and the
            // library turns that into a sprite. If either is missing, Icons stays unset.
            if (icons && mapping) {
                s.Icons = [icons,
                           mapping](const std::string& research) -> std::shared_ptr<const Engine::Sprite> {
                    const auto icon = mapping->IconFor(research);
                    // A research without a mapped icon yields a null sprite, with no library
                    // lookup.
                    return icon ? icons->GetIcon(*icon) : nullptr;
                };
            }
            return std::make_shared<SuperpowerResearchReactivePresenter>(std::move(s));
        })
        .NonLazy();
}

}  // namespace Quorvel::UiImplementation
