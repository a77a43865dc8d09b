#pragma once

#include <memory>
#include <vector>

#include "Nations/INation.h"
#include "Rockets/Defenders/IDefenseService.h"
#include "di/IFactory.h"
#include "mvrp/Command/Command.h"
#include "time/Update/ILoopManager.h"

namespace Quorvel::Rockets::Defenders {

// A nation's shot at the nearest enemy rocket nobody intercepts yet. Listeners subscribed through
// SubscribeToCanExecuteChanged are told of changes by polling every real-time frame while at least
// one listens.
class QuickDefendCommand final
    : public Quor::MVRP::Command::CommandBase<Quor::MVRP::Command::IValidatingCommand>,
      public Quor::QuorTime::Update::IUpdateable {
public:
    // The contract the nations look up: one command per nation.
    using Factory =
        Quor::DI::IFactory<Quor::MVRP::Command::IValidatingCommand, std::shared_ptr<Nations::INation>>;

    QuickDefendCommand(const std::shared_ptr<Nations::INation>& nation,
                       std::shared_ptr<IDefenseService> service,
                       std::shared_ptr<Quor::QuorTime::Update::ILoopManager> loop);
    ~QuickDefendCommand() override;
    QuickDefendCommand(const QuickDefendCommand&) = delete;
    QuickDefendCommand& operator=(const QuickDefendCommand&) = delete;

    // False while the nation is busy; otherwise the quick decision.
    bool CanExecute() override;
    Quor::Reactive::HandlerId SubscribeToCanExecuteChanged(
        Quor::MVRP::Command::CommandChangeNotification subscription) override;
    void UnsubscribeFromCanExecuteChanged(Quor::Reactive::HandlerId subscription) override;
    void OnUpdate(float deltaTime) override;

protected:
    void ExecuteImpl() override;

private:
    std::weak_ptr<Nations::INation> nation_;
    std::shared_ptr<IDefenseService> service_;
    std::shared_ptr<Quor::QuorTime::Update::ILoopManager> loop_;
    DefenseInfo info_;
    bool canExecute_ = false;
    std::vector<Quor::Reactive::HandlerId> listeners_;
};

// A nation's shot at one given enemy rocket, also one that is intercepted already.
class ManualDefendCommand final
    : public Quor::MVRP::Command::CommandOf<std::shared_ptr<Offenders::IOffender>, IManualDefendCommand> {
public:
    // The contract the nations look up: one command per nation.
    using Factory = Quor::DI::IFactory<IManualDefendCommand, std::shared_ptr<Nations::INation>>;

    ManualDefendCommand(const std::shared_ptr<Nations::INation>& nation,
                        std::shared_ptr<IDefenseService> service);

    using CommandOf::CanExecute;
    bool CanExecute() override;

protected:
    void ExecuteImpl() override;

private:
    std::weak_ptr<Nations::INation> nation_;
    std::shared_ptr<IDefenseService> service_;
    DefenseInfo info_;
};

}  // namespace Quorvel::Rockets::Defenders
