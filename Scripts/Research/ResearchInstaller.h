#pragma once

#include "di/Container.h"
#include "di/IInstaller.h"

namespace Quorvel::Research {

// Binds, in this order (which places the two saved storages among the match's): the research
// jobs, the superpowers' research, the research tree (a new one per request), the research
// controller (eager), the research command factory, the effects of "Effects" and the blackboard
// factory of "Variables".
class ResearchInstaller final : public Quor::DI::IInstaller {
public:
    void InstallBindings(Quor::DI::Container& container) override;
};

}  // namespace Quorvel::Research
