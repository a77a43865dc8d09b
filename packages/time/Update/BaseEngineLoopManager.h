#pragma once

#include <memory>

#include "engine/Frame/FrameLoop.h"
#include "reactive/IDisposable.h"
#include "time/Update/BaseLoopManager.h"
#include "time/Update/IEngineUpdateReceiver.h"

namespace Quor::QuorTime::Update {

// A loop manager driven by the engine's frames through a receiver of its own.
class BaseEngineLoopManager : public BaseLoopManager, public Reactive::IDisposable {
public:
    ~BaseEngineLoopManager() override { Dispose(true); }
    // After disposal the manager is no longer driven.
    void Dispose() override { Dispose(true); }

protected:
    BaseEngineLoopManager(std::shared_ptr<TimeControl::ITimeManager> timeManager,
                          std::shared_ptr<Quorvel::Engine::FrameLoop> frames)
        : BaseLoopManager(std::move(timeManager)), frames_(std::move(frames)) {}

    template <class T>
    void Initialise() {
        auto receiver = std::make_unique<T>(*frames_);
        receiver->Construct(*this);
        receiver_ = std::move(receiver);
    }

    virtual void Dispose(bool disposing) {
        if (disposing) {
            receiver_.reset();
        }
    }

private:
    std::shared_ptr<Quorvel::Engine::FrameLoop> frames_;
    std::unique_ptr<IEngineUpdateReceiver> receiver_;
};

}  // namespace Quor::QuorTime::Update
