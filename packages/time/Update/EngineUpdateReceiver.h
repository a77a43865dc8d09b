#pragma once

#include "engine/Frame/FrameLoop.h"
#include "reactive/Subscription.h"
#include "time/Update/IEngineUpdateReceiver.h"

namespace Quor::QuorTime::Update {

// Calls its manager's NotifySubscribers with the frame time in one phase of every frame.
class EnginePhaseReceiver : public IEngineUpdateReceiver {
public:
    EnginePhaseReceiver(Quorvel::Engine::FrameLoop& frames, Quorvel::Engine::FramePhase phase)
        : frames_(frames), phase_(phase) {}
    IEngineUpdateReceiver& Construct(ILoopManager& manager) override;

private:
    Quorvel::Engine::FrameLoop& frames_;
    Quorvel::Engine::FramePhase phase_;
    ILoopManager* manager_ = nullptr;
    Reactive::Subscription callback_;
};

// Runs in the update phase of the frame.
class EngineUpdateReceiver final : public EnginePhaseReceiver {
public:
    explicit EngineUpdateReceiver(Quorvel::Engine::FrameLoop& frames)
        : EnginePhaseReceiver(frames, Quorvel::Engine::FramePhase::Update) {}
};

// Runs after every update of the frame.
class EngineLateUpdateReceiver final : public EnginePhaseReceiver {
public:
    explicit EngineLateUpdateReceiver(Quorvel::Engine::FrameLoop& frames)
        : EnginePhaseReceiver(frames, Quorvel::Engine::FramePhase::LateUpdate) {}
};

}  // namespace Quor::QuorTime::Update
