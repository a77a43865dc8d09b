#pragma once

#include "di/IInstaller.h"

namespace Quorvel::Ads {

// Binds the watch-command factory, IAdsCommandFactory and the ads provider.
class AdsInstaller final : public Quor::DI::IInstaller {
public:
    // The game has no ad network: the provider reports every ad as unavailable.
    void InstallBindings(Quor::DI::Container& container) override;
    // With an ad network: its installer binds the real IAdsProvider, which is then
    // decorated with the analytics reports.
    void InstallFreeAds(Quor::DI::Container& container, Quor::DI::IInstaller& adNetworkInstaller);

private:
    static void InstallCommands(Quor::DI::Container& container);
};

}  // namespace Quorvel::Ads
