/*
 * Queues entries on the thread that logs them and delivers them from the frame loop's Update
 * phase. Each route's input gets a handler that filters by severity and queues; DeliverQueue then
 * looks up the outputs by input and logs entries in arrival order. SubmitLogs flushes the outputs,
 * and Dispose detaches everything and drops what is still queued.
 */
#include "logging/QuorvelLogger.h"

#include <algorithm>

namespace Quorvel::Utilities::Logging {

QuorvelLogger::QuorvelLogger(LogSeverity loggingLevel, LoggerConfig loggerConfig,
                             std::shared_ptr<Engine::FrameLoop> frames)
    : loggingLevel_(loggingLevel), loggerConfig_(std::move(loggerConfig)), frames_(std::move(frames)) {
    dispatcher_ = frames_->Add(Engine::FramePhase::Update, [this](float) { DeliverQueue(); });
    for (const auto& route : loggerConfig_) {
        handlerIds_.push_back(route.input->AddHandler(
            [this](Input::ILogInput& input, const LogEntry& entry) { OnMessageReceived(input, entry); }));
        for (const auto& output : route.outputs) {
            // An output shared by several routes is kept once, at its first position, so
            // SubmitLogs flushes it once and in routing order.
            if (std::find(distinctOutputs_.begin(), distinctOutputs_.end(), output) == distinctOutputs_.end()) {
                distinctOutputs_.push_back(output);
            }
        }
    }
}

void QuorvelLogger::OnMessageReceived(Input::ILogInput& input, const LogEntry& entry) {
    if (entry.Severity < loggingLevel_) {
        return;
    }
    std::lock_guard lock(queueMutex_);
    entriesQueue_.push_back(QueueEntry{entry, &input});
}

const std::vector<std::shared_ptr<Output::ILogOutput>>* QuorvelLogger::OutputsOf(const Input::ILogInput* input) const {
    for (const auto& route : loggerConfig_) {
        if (route.input.get() == input) {
            return &route.outputs;
        }
    }
    return nullptr;
}

void QuorvelLogger::DeliverQueue() {
    for (;;) {
        QueueEntry next{};
        {
            // Held only while taking one entry: an output that logs from its Log call can queue
            // again without deadlock, and that entry goes out in this same pass.
            std::lock_guard lock(queueMutex_);
            if (entriesQueue_.empty()) {
                return;
            }
            next = std::move(entriesQueue_.front());
            entriesQueue_.pop_front();
        }
        if (const auto* outputs = OutputsOf(next.LogInput)) {
            for (const auto& output : *outputs) {
                output->Log(next.Entry);
            }
        }
    }
}

void QuorvelLogger::SubmitLogs() {
    for (const auto& output : distinctOutputs_) {
        output->Flush();
    }
}

void QuorvelLogger::Dispose() {
    if (disposed_) {
        return;
    }
    disposed_ = true;
    // handlerIds_[i] belongs to route i. Handlers go first, so the inputs stop feeding the queue
    // before it is cleared.
    for (std::size_t i = 0; i < loggerConfig_.size() && i < handlerIds_.size(); ++i) {
        loggerConfig_[i].input->RemoveHandler(handlerIds_[i]);
    }
    dispatcher_.Dispose();
    std::lock_guard lock(queueMutex_);
    entriesQueue_.clear();
}

}  // namespace Quorvel::Utilities::Logging
