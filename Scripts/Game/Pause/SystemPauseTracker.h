#pragma once

#include <memory>

#include "Game/Pause/ISystemPauseTracker.h"
#include "Serialization/SerializationRequest.h"
#include "engine/Application/Application.h"
#include "reactive/Subscription.h"

namespace Quorvel::Game::Pause {

// Turns the application's callbacks into saves and system pauses, for the game scene only:
// quitting saves; losing focus or being suspended saves first, then pauses; regaining focus
// or resuming only says so (the player resumes from the pause window). The save is the
// match's serialization request, which has no subscriber once the match has ended.
class SystemPauseTracker final : public ISystemPauseTracker {
public:
    explicit SystemPauseTracker(Engine::Application& application);

    void Init(std::shared_ptr<Serialization::SerializationRequest> request) { request_ = std::move(request); }

    Quor::Reactive::Event<bool>& OnSystemPause() override { return onSystemPause_; }

private:
    void Save();
    void OnFocusChanged(bool hasFocus);
    void OnPauseChanged(bool paused);

    std::shared_ptr<Serialization::SerializationRequest> request_;
    Quor::Reactive::Event<bool> onSystemPause_;
    Quor::Reactive::Subscription focus_;
    Quor::Reactive::Subscription pause_;
    Quor::Reactive::Subscription quit_;
};

}  // namespace Quorvel::Game::Pause
