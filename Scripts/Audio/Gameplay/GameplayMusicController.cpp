/*
 * Runs the drama countdown that is stored in the match's state of war. The constructor picks that
 * state up from its storage, or waits for it to be added, and listens for Dravel launches. A
 * launch with enough rockets in flight sets the drama time and subscribes to the loop; OnUpdate
 * then lowers the time until it ends. The music itself is not touched here.
 */
#include "Audio/Gameplay/GameplayMusicController.h"

#include "reactive/Event.h"

namespace Quorvel::Audio {

GameplayMusicController::GameplayMusicController(std::shared_ptr<Quor::QuorTime::Update::ILoopManager> loop,
                                                 GameplayAudioSettings settings,
                                                 std::shared_ptr<StateOfWarStorage> statesOfWar,
                                                 std::shared_ptr<OffenderStorage> offenders,
                                                 std::shared_ptr<Rockets::Offenders::IDravelNotifier> dravel)
    : loop_(std::move(loop)),
      settings_(settings),
      statesOfWar_(std::move(statesOfWar)),
      offenders_(std::move(offenders)),
      dravel_(std::move(dravel)) {
    if (statesOfWar_) {
        // The state may already be stored when this is created; Added is needed only when it is
        // not.
        if (auto existing = statesOfWar_->Value()) {
            OnStateOfWar(existing);
        } else {
            added_ = statesOfWar_->Added().Subscribe(
                [this](const std::shared_ptr<Game::StateOfWar::IStateOfWar>& added) { OnStateOfWar(added); });
        }
    }
    if (dravel_) {
        launched_ = dravel_->DravelLaunched().Subscribe(
            [this](const std::shared_ptr<Superpowers::ISuperpower>&) { OnDravel(); });
    }
}

GameplayMusicController::~GameplayMusicController() {
    // The loop is given a reference to this object, so it must let go before the object dies.
    if (loop_) {
        loop_->Detach(*this);
    }
}

void GameplayMusicController::OnStateOfWar(const std::shared_ptr<Game::StateOfWar::IStateOfWar>& stateOfWar) {
    stateOfWar_ = stateOfWar;
    // Once per match: a continued match may come back in drama.
    added_.Dispose();
    if (stateOfWar && stateOfWar->DramaTime() > 0.0f) {
        StartCounting();
    }
}

void GameplayMusicController::OnDravel() {
    auto stateOfWar = stateOfWar_.lock();
    // A strike during drama does not extend it.
    if (!stateOfWar || stateOfWar->IsDrama()) {
        return;
    }
    // Counts all stored offenders, not just those of this strike. With a critical count of 10, 9
    // in flight do nothing and 10 start the drama.
    const auto inFlight = offenders_ ? offenders_->Entities().size() : 0u;
    if (static_cast<float>(inFlight) < static_cast<float>(settings_.criticalRocketsCount)) {
        return;
    }
    StartCounting();
    stateOfWar->SetDramaTime(settings_.maxDramaDuration);
}

void GameplayMusicController::StartCounting() {
    counting_ = true;
    if (loop_) {
        loop_->Subscribe(*this);
    }
}

void GameplayMusicController::StopCounting() {
    counting_ = false;
    if (loop_) {
        loop_->Unsubscribe(*this);
    }
}

void GameplayMusicController::OnUpdate(float deltaTime) {
    if (!counting_) {
        return;
    }
    auto stateOfWar = stateOfWar_.lock();
    // The state is held weakly; once the match has released it there is nothing left to count.
    if (!stateOfWar) {
        StopCounting();
        return;
    }
    // With 0.5 s left and a 0.2 s frame, 0.3 s is written back. With 0.1 s left the result is
    // negative, so the time is set to exactly 0.
    const float left = stateOfWar->DramaTime() - deltaTime;
    const bool inFlight = offenders_ && !offenders_->Entities().empty();
    if (left > 0.0f && inFlight) {
        stateOfWar->SetDramaTime(left);
        return;
    }
    StopCounting();
    stateOfWar->SetDramaTime(0.0f);
}

void GameplayMusicController::Dispose() {
    // Stops the countdown but leaves the stored drama time as it is.
    launched_.Dispose();
    added_.Dispose();
    if (loop_) {
        loop_->Unsubscribe(*this);
    }
    counting_ = false;
}

}  // namespace Quorvel::Audio
