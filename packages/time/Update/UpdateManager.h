#pragma once

#include "time/Update/BaseEngineLoopManager.h"
#include "time/Update/EngineUpdateReceiver.h"

namespace Quor::QuorTime::Update {

// The application's loop: driven once per frame in the update phase.
class UpdateManager final : public BaseEngineLoopManager {
public:
    UpdateManager(std::shared_ptr<TimeControl::ITimeManager> timeManager,
                  std::shared_ptr<Quorvel::Engine::FrameLoop> frames)
        : BaseEngineLoopManager(std::move(timeManager), std::move(frames)) {
        Initialise<EngineUpdateReceiver>();
    }
};

}  // namespace Quor::QuorTime::Update
