#pragma once

#include <cstdint>
#include <deque>
#include <memory>
#include <mutex>
#include <utility>
#include <vector>

#include "engine/Frame/FrameLoop.h"
#include "logging/ILogger.h"
#include "logging/Input/ILogInput.h"
#include "logging/LogEntry.h"
#include "logging/Output/ILogOutput.h"
#include "reactive/Subscription.h"

namespace Quorvel::Utilities::Logging {

// One row of the routing table: an input and the outputs its entries go to, in order.
struct LogRoute {
    std::shared_ptr<Input::ILogInput> input;
    std::vector<std::shared_ptr<Output::ILogOutput>> outputs;
};
using LoggerConfig = std::vector<LogRoute>;

// Drops entries below its level, queues the rest from any thread, and once per frame,
// on the main thread, hands each queued entry to the outputs of the input it came from.
// An output that throws ends that frame's delivery; the rest follow next frame.
class QuorvelLogger final : public ILogger {
public:
    struct QueueEntry {
        LogEntry Entry;
        const Input::ILogInput* LogInput;
    };

    QuorvelLogger(LogSeverity loggingLevel, LoggerConfig loggerConfig,
                  std::shared_ptr<Engine::FrameLoop> frames);
    QuorvelLogger(const QuorvelLogger&) = delete;
    QuorvelLogger& operator=(const QuorvelLogger&) = delete;
    ~QuorvelLogger() override { Dispose(); }

    LogSeverity LoggingLevel() const { return loggingLevel_; }
    void SubmitLogs() override;
    // Stops listening to the inputs and to the frames; queued entries are dropped.
    void Dispose() override;

    // Delivers the queue until it is empty (the frame callback's work).
    void DeliverQueue();
    // Takes an entry as if `input` had just raised it: for entries made before the logger listened.
    void Receive(Input::ILogInput& input, const LogEntry& entry) {
        entriesQueue_->OnMessageReceived(input, entry);
    }

private:
    // What the inputs' handlers touch, on any thread. The handlers share it, so an entry
    // raised on a worker thread while the logger goes away still lands somewhere valid.
    struct Queue {
        LogSeverity level;
        std::mutex mutex;
        std::deque<QueueEntry> entries;
        bool closed = false;
        void OnMessageReceived(Input::ILogInput& input, const LogEntry& entry);
    };

    const std::vector<std::shared_ptr<Output::ILogOutput>>* OutputsOf(const Input::ILogInput* input) const;

    LogSeverity loggingLevel_;
    LoggerConfig loggerConfig_;
    std::vector<std::uint64_t> handlerIds_;
    std::shared_ptr<Queue> entriesQueue_;
    std::vector<std::shared_ptr<Output::ILogOutput>> distinctOutputs_;
    std::shared_ptr<Engine::FrameLoop> frames_;
    Quor::Reactive::Subscription dispatcher_;
    bool disposed_ = false;
};

}  // namespace Quorvel::Utilities::Logging
