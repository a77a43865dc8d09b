#pragma once

#include <memory>

#include "Ability/GlobeActionCommand.h"
#include "Ability/ScanAbilityService.h"
#include "Superpowers/ISuperpower.h"
#include "di/IFactory.h"
#include "reactive/Subscription.h"

namespace Quorvel::Ability {

// The scan ability's command: available once the superpower has researched
// "TacticalHighlight" (for the rest of the match); executing it scans.
class ScanCommand final : public GlobeActionCommand {
public:
    using Factory = Quor::DI::IFactory<ScanCommand, std::shared_ptr<Superpowers::ISuperpower>>;

    ScanCommand(std::shared_ptr<Superpowers::ISuperpower> superpower,
                std::shared_ptr<ScanAbilityService> scanService);
    ~ScanCommand() override { Dispose(); }

    bool IsAvailable() override { return isAvailable_; }
    void Dispose() override { blackboard_.Dispose(); }

protected:
    void ExecuteImpl() override;

private:
    bool Researched() const;

    std::shared_ptr<Superpowers::ISuperpower> superpower_;
    std::shared_ptr<ScanAbilityService> scanService_;
    bool isAvailable_ = false;
    Quor::Reactive::Subscription blackboard_;
};

}  // namespace Quorvel::Ability
