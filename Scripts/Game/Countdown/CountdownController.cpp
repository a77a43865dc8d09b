/*
 * Runs the ceasefire at the start of a round as a chain of at most two updateables on the game
 * loop. Init picks the entry point from the sign of the stored countdown: negative waits first,
 * positive counts at once, zero lifts the ceasefire. Each stage raises Finished from inside its
 * own update, and the handler swaps in the next stage or none. The countdown lives in the shared
 * state of war, while the timers live in the stages.
 */
#include "Game/Countdown/CountdownController.h"

#include <utility>

#include "logging/QuorLog.h"

namespace Quorvel::Game::Countdown {

void CountdownController::WaitBeforeCounting::OnUpdate(float deltaTime) {
    timer_ -= deltaTime;
    if (timer_ <= 0.0f) {
        Finished.Raise();
    }
}

void CountdownController::Count::OnUpdate(float deltaTime) {
    if (stateOfWar_->RoundStartCountdown() == 0) {
        Finished.Raise();
        return;
    }
    timer_ -= deltaTime;
    // One update lowers the countdown by at most 1 and the overshoot is dropped: with updates of
    // 0.4 s a period of 1 s ends at 1.2 s, and the next starts again from the full 1 s.
    if (timer_ <= 0.0f && stateOfWar_->RoundStartCountdown() > 0) {
        stateOfWar_->SetRoundStartCountdown(stateOfWar_->RoundStartCountdown() - 1);
        timer_ = period_;
    }
}

CountdownController::CountdownController(float gameStartDelay,
                                         std::shared_ptr<Quor::QuorTime::Update::ILoopManager> loop,
                                         std::shared_ptr<StateOfWarStorage> stateOfWar)
    : gameStartDelay_(gameStartDelay), loop_(std::move(loop)), stateOfWar_(std::move(stateOfWar)) {}

CountdownController::~CountdownController() {
    Dispose();
    Retire(nullptr);
}

void CountdownController::Init() {
    auto stateOfWar = stateOfWar_ ? stateOfWar_->Value() : nullptr;
    if (!stateOfWar) {
        Utilities::Logging::QuorLog::Error("The countdown has no state of war to count");
        return;
    }
    const int countdown = stateOfWar->RoundStartCountdown();
    if (countdown > 0) {
        stateOfWar->SetIsCeasefire(true);
        StartCounting(stateOfWar);
    } else if (countdown < 0) {
        stateOfWar->SetIsCeasefire(true);
        auto wait = std::make_shared<WaitBeforeCounting>(gameStartDelay_);
        finished_ = wait->Finished.Subscribe([this, stateOfWar] {
            // Until this point the stored countdown stays negative, which is what leads a match
            // saved during the wait back into this branch.
            stateOfWar->SetRoundStartCountdown(3);
            StartCounting(stateOfWar);
        });
        SetCurrentUpdateable(std::move(wait));
    } else {
        stateOfWar->SetIsCeasefire(false);
    }
}

void CountdownController::StartCounting(const std::shared_ptr<StateOfWar::IStateOfWar>& stateOfWar) {
    auto count = std::make_shared<Count>(1.0f, stateOfWar);
    // When the wait's handler calls this, stateOfWar refers to that handler's own capture, and
    // assigning finished_ replaces its subscription. Both copies are taken before that, so do not
    // use the parameter afterwards.
    finished_ = count->Finished.Subscribe([this, stateOfWar] {
        stateOfWar->SetIsCeasefire(false);
        SetCurrentUpdateable(nullptr);
    });
    SetCurrentUpdateable(std::move(count));
}

void CountdownController::SetCurrentUpdateable(
    std::shared_ptr<Quor::QuorTime::Update::IUpdateable> updateable) {
    if (current_) {
        loop_->UnsubscribeTimeDependant(*current_);
    }
    Retire(std::move(current_));
    current_ = std::move(updateable);
    if (current_) {
        loop_->SubscribeTimeDependant(*current_);
    }
}

void CountdownController::Retire(std::shared_ptr<Quor::QuorTime::Update::IUpdateable> updateable) {
    // The one retired before is not running now; it leaves the loop at once, before it goes.
    if (retired_ && loop_) {
        loop_->Detach(*retired_);
    }
    retired_ = std::move(updateable);
}

void CountdownController::Dispose() {
    if (current_) {
        SetCurrentUpdateable(nullptr);
    }
}

}  // namespace Quorvel::Game::Countdown
