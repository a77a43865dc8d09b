/*
 * Turns the commands into calls on the session controller or the DiplomacyController. Targets are
 * held weakly and locked on each call, so a command that outlives its target does nothing and
 * reports that it cannot execute where it has a check of its own.
 */
#include "Diplomacy/DiplomacyCommands.h"

#include <utility>

#include "Game/State/GameSessionStateType.h"

namespace Quorvel::Diplomacy {

DiplomacyCommand::DiplomacyCommand(std::weak_ptr<Game::Session::IGameSessionController> sessions)
    : sessions_(std::move(sessions)) {}

void DiplomacyCommand::ExecuteImpl() {
    if (const auto sessions = sessions_.lock()) {
        sessions->TransitionToState(Game::State::GameSessionStateType::Diplomacy);
    }
}

AbortTalksCommand::AbortTalksCommand(std::weak_ptr<DiplomacyController> controller)
    : controller_(std::move(controller)) {}

void AbortTalksCommand::ExecuteImpl() {
    const auto controller = controller_.lock();
    if (!controller) {
        return;
    }
    // Without a local superpower there is nobody whose talks could end.
    const auto local = controller->LocalSuperpowerId();
    if (const auto power = local ? controller->FindPower(*local) : nullptr) {
        controller->LeaveTalks(*power);
    }
}

NegotiateCommand::NegotiateCommand(std::weak_ptr<DiplomacyController> controller, int ownId)
    : controller_(std::move(controller)), ownId_(ownId) {}

bool NegotiateCommand::CanExecute() {
    const auto controller = controller_.lock();
    // Value is the command's parameter, here the catalogue id of the power to ask.
    const auto target = controller ? controller->FindPower(Value) : nullptr;
    return target && target->IsAlive();
}

void NegotiateCommand::ExecuteImpl() {
    if (const auto controller = controller_.lock()) {
        // Being executable does not mean the talks will start: pact rules and consent are judged
        // inside Negotiate.
        controller->Negotiate(ownId_, Value);
    }
}

LeavePactCommand::LeavePactCommand(std::weak_ptr<DiplomacyController> controller,
                                   std::weak_ptr<Superpowers::ISuperpower> self)
    : controller_(std::move(controller)), self_(std::move(self)) {}

bool LeavePactCommand::CanExecute() {
    const auto controller = controller_.lock();
    const auto self = self_.lock();
    const auto world = controller ? controller->World() : nullptr;
    return world && self && world->GetPowersTreaty(*self);
}

void LeavePactCommand::ExecuteImpl() {
    if (const auto controller = controller_.lock()) {
        // A power that is gone locks to null, which LeaveTreaty ignores.
        controller->LeaveTreaty(self_.lock());
    }
}

}  // namespace Quorvel::Diplomacy
