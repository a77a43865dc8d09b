/*
 * Adds up match time in the stored play-time model. Init subscribes to the time-dependent loop,
 * OnUpdate adds a frame's length, and Dispose or the destructor ends the callbacks.
 */
#include "Game/PlayTime/PlayTimeController.h"

#include <algorithm>
#include <limits>
#include <utility>

namespace Quorvel::Game::PlayTime {

PlayTimeController::PlayTimeController(std::shared_ptr<PlayTimeStorage> storage,
                                       std::shared_ptr<Quor::QuorTime::Update::ILoopManager> loop,
                                       std::shared_ptr<Engine::FrameLoop> frames)
    : storage_(std::move(storage)), loop_(std::move(loop)), frames_(std::move(frames)) {}

PlayTimeController::~PlayTimeController() {
    // The loop was given a reference to this object, so it has to let go before the object dies.
    if (loop_) {
        loop_->Detach(*this);
    }
}

void PlayTimeController::Init() {
    loop_->SubscribeTimeDependant(*this);
}

void PlayTimeController::OnUpdate(float) {
    // With no model in the storage the frame's time is dropped, not carried over.
    if (auto playTime = storage_->Value()) {
        playTime->SetPlayTime(playTime->PlayTime() + frames_->DeltaTime());
    }
}

void PlayTimeController::Dispose() {
    loop_->UnsubscribeTimeDependant(*this);
}

float PlayTimeExtensions::GetProgressTowardGameTime(const IPlayTime& playTime, float target) {
    if (target < std::numeric_limits<float>::denorm_min()) {
        return 1.0f;
    }
    // 30 seconds played of 120 give 0.25; 150 of 120 give 1.25, cut to 1.
    const float ratio = playTime.PlayTime() / target;
    if (ratio < 0.0f) {
        return 0.0f;
    }
    return std::min(ratio, 1.0f);
}

}  // namespace Quorvel::Game::PlayTime
