/*
 * Lets a nation shoot at enemy rockets by asking the defence service first and ordering the shot
 * afterwards. In both commands CanExecute passes info_ to CanDefend, and ExecuteImpl hands the
 * same info_ to Defend, so a check has to precede the shot. The quick command also polls its own
 * answer while it has listeners and reports it when it differs from canExecute_.
 */
#include "Rockets/Defenders/DefendCommands.h"

#include <algorithm>
#include <utility>

namespace Quorvel::Rockets::Defenders {

QuickDefendCommand::QuickDefendCommand(const std::shared_ptr<Nations::INation>& nation,
                                       std::shared_ptr<IDefenseService> service,
                                       std::shared_ptr<Quor::QuorTime::Update::ILoopManager> loop)
    : nation_(nation), service_(std::move(service)), loop_(std::move(loop)) {
    // Sets the baseline that the first OnUpdate compares with.
    canExecute_ = CanExecute();
}

QuickDefendCommand::~QuickDefendCommand() {
    if (loop_) {
        loop_->Detach(*this);
    }
}

bool QuickDefendCommand::CanExecute() {
    const auto nation = nation_.lock();
    // A busy nation fails before the service is asked, so info_ keeps its earlier content.
    return nation && !nation->Activity() && service_->CanDefend(*nation, info_);
}

void QuickDefendCommand::ExecuteImpl() {
    if (const auto nation = nation_.lock()) {
        service_->Defend(nation, info_);
    }
}

Quor::Reactive::HandlerId QuickDefendCommand::SubscribeToCanExecuteChanged(
    Quor::MVRP::Command::CommandChangeNotification subscription) {
    const auto id = SubscribeCanExecuteChanged(std::move(subscription));
    listeners_.push_back(id);
    // Polling starts just on the step from zero to one listener, so later ones do not subscribe
    // the command to the loop again.
    if (listeners_.size() == 1 && loop_) {
        loop_->Subscribe(*this);
    }
    return id;
}

void QuickDefendCommand::UnsubscribeFromCanExecuteChanged(Quor::Reactive::HandlerId subscription) {
    UnsubscribeCanExecuteChanged(subscription);
    const auto it = std::find(listeners_.begin(), listeners_.end(), subscription);
    // An unknown or already removed id stops here; otherwise, with an empty list, it would
    // unsubscribe from the loop a second time.
    if (it == listeners_.end()) {
        return;
    }
    listeners_.erase(it);
    if (listeners_.empty() && loop_) {
        loop_->Unsubscribe(*this);
    }
}

void QuickDefendCommand::OnUpdate(float) {
    const bool value = CanExecute();
    const bool changed = value != canExecute_;
    // Stored before notifying, so the state is current if a listener calls back.
    canExecute_ = value;
    if (changed) {
        NotifyCanExecuteChanged();
    }
}

ManualDefendCommand::ManualDefendCommand(const std::shared_ptr<Nations::INation>& nation,
                                         std::shared_ptr<IDefenseService> service)
    : nation_(nation), service_(std::move(service)) {}

bool ManualDefendCommand::CanExecute() {
    const auto nation = nation_.lock();
    return nation && service_->CanDefend(*nation, Value, info_);
}

void ManualDefendCommand::ExecuteImpl() {
    if (const auto nation = nation_.lock()) {
        service_->Defend(nation, info_);
    }
}

}  // namespace Quorvel::Rockets::Defenders
