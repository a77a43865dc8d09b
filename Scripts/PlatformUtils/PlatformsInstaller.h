#pragma once

#include <memory>

#include "di/Container.h"
#include "di/IInstaller.h"

namespace Quorvel::PlatformUtils {

// The hook for store platforms: this variant binds nothing; a store variant installs its
// platform's installer.
class PlatformsInstaller final : public Quor::DI::IInstaller {
public:
    explicit PlatformsInstaller(std::shared_ptr<Quor::DI::IInstaller> steamInstaller = nullptr)
        : steamInstaller_(std::move(steamInstaller)) {}

    void InstallBindings(Quor::DI::Container&) override {}
    void InstallSteam(Quor::DI::Container& container) {
        if (steamInstaller_) {
            Install(container, *steamInstaller_);
        }
    }
    static void Install(Quor::DI::Container& container, Quor::DI::IInstaller& installer) {
        container.Install(installer);
    }

private:
    std::shared_ptr<Quor::DI::IInstaller> steamInstaller_;
};

}  // namespace Quorvel::PlatformUtils
