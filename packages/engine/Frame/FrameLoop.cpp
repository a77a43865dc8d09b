/*
 * Drives frames: RunFrame picks the frame time and waits for any deadline, Step moves the clock
 * and runs the three phases, and a shared core holds the callbacks. Subscriptions point weakly at
 * that core, so they do not keep it alive. Removal during a phase only marks an entry; it is
 * erased when no phase is being walked.
 */
#include "engine/Frame/FrameLoop.h"

#include <algorithm>
#include <array>
#include <thread>

#include "logging/Platform/EngineConsole.h"

namespace Quorvel::Engine {

using Utilities::Logging::Platform::EngineConsole;

struct FrameLoop::Core final : Quor::Reactive::ISubscriptionSource {
    struct Entry {
        std::uint64_t id;
        Callback callback;
        bool removed = false;
    };
    // Entries are boxed so that a callback stays in place while the list grows under it.
    std::array<std::vector<std::unique_ptr<Entry>>, 3> phases;
    std::uint64_t next = 0;
    int walking = 0;
    bool dirty = false;

    void Unsubscribe(std::uint64_t id) override {
        for (auto& list : phases) {
            for (auto& entry : list) {
                if (entry->id == id) {
                    // Marked rather than erased, since the entry may be the callback now running
                    // and erasing would shift the indices Run walks by.
                    entry->removed = true;
                    dirty = true;
                }
            }
        }
        Compact();
    }

    void Compact() {
        if (walking > 0 || !dirty) {
            return;
        }
        for (auto& list : phases) {
            std::erase_if(list, [](const std::unique_ptr<Entry>& e) { return e->removed; });
        }
        dirty = false;
    }

    void Run(FramePhase phase, float deltaTime) {
        auto& list = phases[static_cast<std::size_t>(phase)];
        // Counted up front, so a callback added to this phase while it runs waits for the phase's
        // next run.
        const std::size_t count = list.size();
        ++walking;
        for (std::size_t i = 0; i < count; ++i) {
            Entry& entry = *list[i];
            if (entry.removed) {
                continue;
            }
            try {
                entry.callback(deltaTime);
            } catch (...) {
                // Catching here also lets the loop reach the decrement of walking; left raised, it
                // would keep Compact from ever erasing.
                EngineConsole::LogException(std::current_exception());
            }
        }
        --walking;
    }
};

FrameLoop::FrameLoop() : core_(std::make_shared<Core>()) {}

Quor::Reactive::Subscription FrameLoop::Add(FramePhase phase, Callback callback) {
    auto id = ++core_->next;
    core_->phases[static_cast<std::size_t>(phase)].push_back(
        std::make_unique<Core::Entry>(Core::Entry{id, std::move(callback)}));
    return Quor::Reactive::Subscription(std::weak_ptr<Quor::Reactive::ISubscriptionSource>(core_), id);
}

void FrameLoop::Step(float deltaTime) {
    // The core stays alive for the whole frame even if a callback destroys this loop's owner.
    auto core = core_;
    // The clock moves before the phases so callbacks read this frame's number and time. After them
    // only the local core is used.
    ++frameCount_;
    deltaTime_ = deltaTime;
    time_ += deltaTime;
    core->Run(FramePhase::Update, deltaTime);
    core->Run(FramePhase::Routines, deltaTime);
    core->Run(FramePhase::LateUpdate, deltaTime);
    core->Compact();
}

void FramePacer::FrameBegins(Clock::time_point now, int framesPerSecond) {
    const auto share =
        std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(1.0 / framesPerSecond));
    // At 50 frames per second the share is 20 ms: with a deadline at 100 ms, a start at 103 makes
    // the next one 120, while a start at 125 makes it 145.
    if (!deadline_ || now - *deadline_ > share) {
        deadline_ = now;  // the first paced frame, or one that fell behind: no rush to catch up
    }
    *deadline_ += share;
}

void FrameLoop::StepFrames(int frames, float deltaTime) {
    for (int i = 0; i < frames; ++i) {
        Step(deltaTime);
    }
}

void FrameLoop::RunFrame() {
    if (fixedStep_) {
        Step(*fixedStep_);
        return;
    }
    using Clock = std::chrono::steady_clock;
    auto now = Clock::now();
    if (targetFrameRate_ > 0) {
        if (const auto deadline = pacer_.Deadline()) {
            std::this_thread::sleep_until(*deadline);
            // Read again after the sleep so that the wait counts toward the frame time.
            now = Clock::now();
        }
        pacer_.FrameBegins(now, targetFrameRate_);
    } else {
        pacer_.Reset();
    }
    // The first timed frame has no predecessor and gets 0 seconds.
    float elapsed = lastFrame_ ? std::chrono::duration<float>(now - *lastFrame_).count() : 0.0f;
    lastFrame_ = now;
    Step(std::min(elapsed, MaximumDeltaTime));
}

}  // namespace Quorvel::Engine
