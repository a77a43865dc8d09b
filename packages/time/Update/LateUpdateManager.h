#pragma once

#include "time/Update/BaseEngineLoopManager.h"
#include "time/Update/EngineUpdateReceiver.h"

namespace Quor::QuorTime::Update {

// The late loop: driven once per frame after every update of that frame.
class LateUpdateManager final : public BaseEngineLoopManager {
public:
    LateUpdateManager(std::shared_ptr<TimeControl::ITimeManager> timeManager,
                      std::shared_ptr<Quorvel::Engine::FrameLoop> frames)
        : BaseEngineLoopManager(std::move(timeManager), std::move(frames)) {
        Initialise<EngineLateUpdateReceiver>();
    }
};

}  // namespace Quor::QuorTime::Update
