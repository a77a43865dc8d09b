#pragma once

#include "di/IInstaller.h"

namespace Quorvel::Progression {

// Binds PlayerProgressionTracker (eager) under IProgressionNotifier and its own class.
class ProgressionInstaller final : public Quor::DI::IInstaller {
public:
    void InstallBindings(Quor::DI::Container& container) override;
};

}  // namespace Quorvel::Progression
