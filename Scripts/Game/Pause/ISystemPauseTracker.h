#pragma once

#include "reactive/Event.h"

namespace Quorvel::Game::Pause {

// Tells when the system suspends (true) or resumes (false) the application.
class ISystemPauseTracker {
public:
    virtual ~ISystemPauseTracker() = default;
    virtual Quor::Reactive::Event<bool>& OnSystemPause() = 0;
};

// Keeps its subscribers and never raises the event.
class NullSystemPauseTracker final : public ISystemPauseTracker {
public:
    Quor::Reactive::Event<bool>& OnSystemPause() override { return onSystemPause_; }

private:
    Quor::Reactive::Event<bool> onSystemPause_;
};

}  // namespace Quorvel::Game::Pause
