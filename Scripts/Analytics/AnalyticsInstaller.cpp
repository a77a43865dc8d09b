/*
 * Registers the analytics objects with the dependency container: three event handlers, the
 * tracking authorization handler, and the manager and window watcher built on top of them. The
 * event handlers share one interface and the manager gathers them with ResolveAll(), so a further
 * service needs only another binding here.
 */
#include "Analytics/AnalyticsInstaller.h"

#include "Analytics/AnalyticsHandlers.h"
#include "Analytics/AnalyticsManager.h"
#include "Analytics/UIWindowAnalytics.h"
#include "di/Container.h"

namespace Quorvel::Analytics {

using Quor::DI::Container;

void AnalyticsInstaller::InstallBindings(Container& container) {
    // Empty token data leaves this handler without records, so it finds no entry for an event and
    // sends nothing even during a session.
    container.Bind<AdjustAnalyticsHandler>().As<IAnalyticsHandler>().AsSingle([](Container&) {
        return std::make_shared<AdjustAnalyticsHandler>(AdjustTokenData{},
                                                        std::make_shared<NullAttributionOneSdk>());
    });
    container.Bind<NullTrackingAuthorizationHandler>().As<ITrackingAuthorizationHandler>().AsSingle(
        [](Container&) { return std::make_shared<NullTrackingAuthorizationHandler>(); });
    // The null SDK answers the dependency check inside the call, so this handler is already active
    // when its StartSession() returns.
    container.Bind<FirebaseAnalyticsHandler>().As<IAnalyticsHandler>().AsSingle([](Container&) {
        return std::make_shared<FirebaseAnalyticsHandler>(std::make_shared<NullAnalyticsSdk>());
    });
    // The null SDK is a real object, not a null pointer, so the handler counts as initialized and
    // runs its sessions normally.
    container.Bind<AppsFlyerAnalyticsHandler>().As<IAnalyticsHandler>().AsSingle([](Container&) {
        return std::make_shared<AppsFlyerAnalyticsHandler>(std::string(),
                                                           std::make_shared<NullAttributionTwoSdk>());
    });
    container.Bind<AnalyticsManager>()
        .As<IAnalyticsApi>()
        .As<IAnalyticsConsent>()
        .AsSingle([](Container& c) {
            // Attribution 1, analytics, attribution 2: the order the events are handed on.
            return std::make_shared<AnalyticsManager>(c.ResolveAll<IAnalyticsHandler>(),
                                                      c.TryResolve<Superpowers::ISuperpowersReader>(),
                                                      c.Resolve<ITrackingAuthorizationHandler>());
        })
        .NonLazy();
    container.Bind<UIWindowAnalytics>()
        .As<Quor::Reactive::IDisposable>()
        .AsSingle([](Container& c) {
            return std::make_shared<UIWindowAnalytics>(c.TryResolve<UiSystem::UiManager>(),
                                                       c.Resolve<AnalyticsManager>());
        })
        .NonLazy();
}

}  // namespace Quorvel::Analytics
