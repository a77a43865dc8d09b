#pragma once

#include "di/IInstaller.h"

namespace Quorvel::Analytics {

// The analytics of the run. This build binds the handlers over null services and ships no keys
// (the tokens and the developer key are empty settings): nothing leaves the machine.
class AnalyticsInstaller final : public Quor::DI::IInstaller {
public:
    void InstallBindings(Quor::DI::Container& container) override;
};

}  // namespace Quorvel::Analytics
