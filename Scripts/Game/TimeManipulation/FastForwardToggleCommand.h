/*
 * Toggles fast forward through the time service, and is executable only while the current
 * interaction state is Idle. The session controller supplies the state for that check and the
 * change notifications; the service both tells and changes the speed. The factory hands the same
 * service and controller to each command it makes.
 */
#pragma once

#include <memory>
#include <utility>

#include "Game/Match/IGameSessionController.h"
#include "Game/TimeManipulation/ITimeManipulationService.h"
#include "mvrp/Command/Command.h"
#include "reactive/IDisposable.h"
#include "reactive/Subscription.h"

namespace Quorvel::Game::TimeManipulation {

// Switches between fast forward and normal speed; only in Idle. Every change of the
// interaction state tells that its executability may have changed.
class FastForwardToggleCommand final : public Quor::MVRP::Command::Command,
                                       public Quor::Reactive::IDisposable {
public:
    class Factory {
    public:
        Factory(std::shared_ptr<ITimeManipulationService> service,
                std::shared_ptr<Session::IGameSessionController> controller)
            : service_(std::move(service)), controller_(std::move(controller)) {}
        std::shared_ptr<FastForwardToggleCommand> Create() const {
            return std::make_shared<FastForwardToggleCommand>(service_, controller_);
        }

    private:
        std::shared_ptr<ITimeManipulationService> service_;
        std::shared_ptr<Session::IGameSessionController> controller_;
    };

    FastForwardToggleCommand(std::shared_ptr<ITimeManipulationService> service,
                             std::shared_ptr<Session::IGameSessionController> controller)
        : service_(std::move(service)), controller_(std::move(controller)) {
        // The controller is dereferenced here, so it must not be null. The callback keeps a raw
        // this; Dispose ends it by dropping the subscription.
        stateChanged_ = controller_->ObserveCurrentState().Subscribe(
            [this](const std::shared_ptr<State::IGameSessionState>&) { NotifyCanExecuteChanged(); });
    }

    bool CanExecute() override {
        const auto& state = controller_->CurrentState();
        // With no current state the command is not executable.
        return state && state->Type() == State::GameSessionStateType::Idle;
    }

    void Dispose() override { stateChanged_ = {}; }

protected:
    void ExecuteImpl() override {
        // The service is asked instead of a flag kept here, so speed changes made elsewhere are
        // taken into account.
        if (service_->IsFastForwarded()) {
            service_->Reset();
        } else {
            service_->FastForward();
        }
    }

private:
    std::shared_ptr<ITimeManipulationService> service_;
    std::shared_ptr<Session::IGameSessionController> controller_;
    Quor::Reactive::Subscription stateChanged_;
};

}  // namespace Quorvel::Game::TimeManipulation
