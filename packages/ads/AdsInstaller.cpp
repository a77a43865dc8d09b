/*
 * Binds the ad commands to the container and settles which provider stands behind them: the null
 * one, or that of a network installer wrapped with analytics.
 */
#include "ads/AdsInstaller.h"

#include "ads/AdsAnalyticsDecorator.h"
#include "ads/AdsCommandsFactory.h"
#include "ads/NullAdsProvider.h"
#include "di/Container.h"

namespace Quorvel::Ads {

using Quor::DI::Container;

void AdsInstaller::InstallCommands(Container& container) {
    container.BindFactory<WatchAdsCommand, AdsCallbacks>([](Container& c, AdsCallbacks callbacks) {
        return std::make_shared<WatchAdsCommand>(c.Resolve<IAdsProvider>(), std::move(callbacks));
    });
    container.BindInterfaces<AdsCommandsFactory>()
        .As<IAdsCommandFactory>()
        .As<Quor::DI::IFactory<Quor::MVRP::Command::ICommand, AdsCallbacks>>()
        .AsSingle([](Container& c) {
            // TryResolve, because the factory accepts a null analytics service and then drops the
            // events.
            return std::make_shared<AdsCommandsFactory>(c.Resolve<WatchAdsCommand::Factory>(),
                                                        c.TryResolve<Analytics::IAnalyticsApi>());
        });
}

void AdsInstaller::InstallBindings(Container& container) {
    InstallCommands(container);
    // False makes each request report not ready, so a WatchAdsCommand built on this provider
    // cannot execute.
    container.BindInterfaces<NullAdsProvider>().As<IAdsProvider>().AsSingle(
        [](Container&) { return std::make_shared<NullAdsProvider>(false); });
}

void AdsInstaller::InstallFreeAds(Container& container, Quor::DI::IInstaller& adNetworkInstaller) {
    InstallCommands(container);
    container.Install(adNetworkInstaller);
    // Comes after the network installer, since the provider to wrap is the one it binds. Analytics
    // is required here: the decorator calls the service without a null check.
    container.Decorate<IAdsProvider>(
        [](Container& c, std::shared_ptr<IAdsProvider> inner) -> std::shared_ptr<IAdsProvider> {
            return std::make_shared<AdsAnalyticsDecorator>(std::move(inner),
                                                           c.Resolve<Analytics::IAnalyticsApi>());
        });
}

}  // namespace Quorvel::Ads
