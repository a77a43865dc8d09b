#pragma once

#include <memory>

#include "Diplomacy/DiplomacyController.h"
#include "Game/Match/IGameSessionController.h"
#include "Superpowers/ISuperpower.h"
#include "mvrp/Command/Command.h"

// The four commands through which the player, the bots and the screens act on diplomacy. None
// raises CanExecuteChanged.
namespace Quorvel::Diplomacy {

// Opens diplomacy: the match enters its Diplomacy interaction state, which opens the window.
class DiplomacyCommand final : public Quor::MVRP::Command::Command {
public:
    explicit DiplomacyCommand(std::weak_ptr<Game::Session::IGameSessionController> sessions);

protected:
    void ExecuteImpl() override;

private:
    std::weak_ptr<Game::Session::IGameSessionController> sessions_;
};

// Ends the local player's talks, for every participant.
class AbortTalksCommand final : public Quor::MVRP::Command::Command {
public:
    explicit AbortTalksCommand(std::weak_ptr<DiplomacyController> controller);

protected:
    void ExecuteImpl() override;

private:
    std::weak_ptr<DiplomacyController> controller_;
};

// A superpower's proposal of talks to the superpower whose catalogue id is the parameter;
// executable while that superpower exists and is alive.
class NegotiateCommand final : public Quor::MVRP::Command::CommandOf<int> {
public:
    NegotiateCommand(std::weak_ptr<DiplomacyController> controller, int ownId);

    using CommandOf<int>::CanExecute;
    bool CanExecute() override;

protected:
    void ExecuteImpl() override;

private:
    std::weak_ptr<DiplomacyController> controller_;
    int ownId_;
};

// A superpower leaves its pact; executable while it is in one.
class LeavePactCommand final : public Quor::MVRP::Command::Command {
public:
    LeavePactCommand(std::weak_ptr<DiplomacyController> controller,
                     std::weak_ptr<Superpowers::ISuperpower> self);

    using CommandBase::CanExecute;
    bool CanExecute() override;

protected:
    void ExecuteImpl() override;

private:
    std::weak_ptr<DiplomacyController> controller_;
    std::weak_ptr<Superpowers::ISuperpower> self_;
};

}  // namespace Quorvel::Diplomacy
