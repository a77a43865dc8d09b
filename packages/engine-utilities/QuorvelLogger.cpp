/*
 * Routes log entries from inputs to outputs through a locked queue. Input handlers only filter and
 * enqueue; the Update phase of the frame loop later empties the queue and calls the outputs.
 * Dispose cuts off the inputs and the frame callback, then closes the queue.
 */
#include "engine-utilities/QuorvelLogger.h"

#include <algorithm>

namespace Quorvel::Utilities::Logging {

QuorvelLogger::QuorvelLogger(LogSeverity loggingLevel, LoggerConfig loggerConfig,
                             std::shared_ptr<Engine::FrameLoop> frames)
    : loggingLevel_(loggingLevel),
      loggerConfig_(std::move(loggerConfig)),
      entriesQueue_(std::make_shared<Queue>()),
      frames_(std::move(frames)) {
    entriesQueue_->level = loggingLevel_;
    dispatcher_ = frames_->Add(Engine::FramePhase::Update, [this](float) { DeliverQueue(); });
    for (const auto& route : loggerConfig_) {
        handlerIds_.push_back(
            route.input->AddHandler([queue = entriesQueue_](Input::ILogInput& input, const LogEntry& entry) {
                queue->OnMessageReceived(input, entry);
            }));
        for (const auto& output : route.outputs) {
            // An output used by several routes is listed once, so SubmitLogs flushes it once.
            if (std::find(distinctOutputs_.begin(), distinctOutputs_.end(), output) ==
                distinctOutputs_.end()) {
                distinctOutputs_.push_back(output);
            }
        }
    }
}

void QuorvelLogger::Queue::OnMessageReceived(Input::ILogInput& input, const LogEntry& entry) {
    if (entry.Severity < level) {
        return;
    }
    std::lock_guard lock(mutex);
    // Checked under the lock that Dispose takes to close the queue, so no entry can slip in
    // afterwards.
    if (!closed) {
        entries.push_back(QueueEntry{entry, &input});
    }
}

const std::vector<std::shared_ptr<Output::ILogOutput>>* QuorvelLogger::OutputsOf(
    const Input::ILogInput* input) const {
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
            // The lock covers only taking one entry. Outputs run without it, so one that logs does
            // not deadlock; its new entry is delivered in this same loop.
            std::lock_guard lock(entriesQueue_->mutex);
            if (entriesQueue_->entries.empty()) {
                return;
            }
            next = std::move(entriesQueue_->entries.front());
            entriesQueue_->entries.pop_front();
        }
        if (const auto* outputs = OutputsOf(next.LogInput)) {
            for (const auto& output : *outputs) {
                output->Log(next.Entry);
            }
        }
    }
}

// Flushes the outputs only; entries still queued wait for DeliverQueue.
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
    for (std::size_t i = 0; i < loggerConfig_.size() && i < handlerIds_.size(); ++i) {
        loggerConfig_[i].input->RemoveHandler(handlerIds_[i]);
    }
    // The frame callback captures this logger, so it has to be removed before the logger goes
    // away.
    dispatcher_.Dispose();
    std::lock_guard lock(entriesQueue_->mutex);
    entriesQueue_->closed = true;
    // Entries not yet delivered are discarded.
    entriesQueue_->entries.clear();
}

}  // namespace Quorvel::Utilities::Logging
