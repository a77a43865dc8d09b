/*
 * Keeps a list of entries, one per started routine, and steps each routine's coroutine until it
 * yields a wait that still holds. Start runs a new routine at once; after that the frame loop
 * calls Advance, which checks the waits and passes the ready entries to RunSteps. A routine may
 * start or stop routines while it is being stepped, so busy_ counts the loops and steps in
 * progress and Compact erases finished entries only when it is zero. Handles find an entry by id
 * through self_, which dies with the runner.
 */
#include "engine/Frame/RoutineRunner.h"

#include <algorithm>

#include "logging/Platform/EngineConsole.h"

namespace Quorvel::Engine {

using Utilities::Logging::Platform::EngineConsole;

bool RoutineHandle::IsRunning() const {
    // The lock fails once the runner has dropped self_, so a handle that outlives its runner
    // reports false.
    auto runner = runner_.lock();
    return runner && (*runner)->IsRunning(id_);
}

struct RoutineRunner::Entry {
    std::uint64_t id;
    Routine routine;
    float secondsLeft = 0.0f;
    // Frame number of the last step; Advance skips the entry while it equals the current one.
    std::uint64_t steppedInFrame = 0;
    bool executing = false;
    bool stopRequested = false;
    bool finished = false;
};

namespace {

// Merges the lambdas' call operators into one overload set, from which std::visit picks by the
// wait's type.
template <class... Ts>
struct Overloaded : Ts... {
    using Ts::operator()...;
};
template <class... Ts>
Overloaded(Ts...) -> Overloaded<Ts...>;

// True when a wait object or another routine no longer holds the routine.
bool WaitIsOver(const YieldInstruction& wait) {
    // A null wait object counts as over, so yielding one goes straight on to the next step. The
    // two timed waits answer false here because Advance decides when they end.
    return std::visit(
        Overloaded{[](const NextFrame&) { return false; }, [](const WaitForSeconds&) { return false; },
                   [](const IWaitObject* w) { return w == nullptr || !w->KeepWaiting(); },
                   [](const std::shared_ptr<const IWaitObject>& w) { return !w || !w->KeepWaiting(); },
                   [](const RoutineHandle& h) { return !h.IsRunning(); }},
        wait);
}

}  // namespace

RoutineRunner::RoutineRunner(FrameLoop& frames)
    : frames_(frames), self_(std::make_shared<RoutineRunner*>(this)) {
    frameCallback_ = frames_.Add(FramePhase::Routines, [this](float dt) { Advance(dt); });
}

RoutineRunner::~RoutineRunner() {
    // The callback goes first so no frame can reach a half-destroyed runner; self_ goes before the
    // entries so code run by dying coroutines sees its handles as not running.
    frameCallback_.Dispose();
    self_.reset();
    entries_.clear();
}

RoutineHandle RoutineRunner::Start(Routine routine) {
    // Ids start at 1 and are not reused, so an old handle cannot match a newer routine.
    auto id = ++next_;
    entries_.push_back(std::make_unique<Entry>(Entry{id, std::move(routine)}));
    RoutineHandle handle(self_, id);
    RunSteps(*entries_.back());
    Compact();
    return handle;
}

void RoutineRunner::RunSteps(Entry& entry) {
    ++busy_;
    entry.executing = true;
    // Set before stepping, so a routine started during a frame is not stepped again by Advance in
    // that same frame.
    entry.steppedInFrame = frames_.FrameCount();
    bool more = false;
    do {
        try {
            more = entry.routine.Step();
        } catch (...) {
            more = false;
            EngineConsole::LogException(std::current_exception());
        }
    } while (more && !entry.stopRequested && WaitIsOver(entry.routine.Current()));
    entry.executing = false;
    if (more && !entry.stopRequested) {
        if (const auto* seconds = std::get_if<WaitForSeconds>(&entry.routine.Current())) {
            entry.secondsLeft = seconds->Seconds;
        }
    } else {
        // Marked finished before the coroutine is destroyed, so Find no longer returns it to code
        // that runs during the destruction. The entry itself stays until a caller's Compact.
        entry.finished = true;
        entry.routine = Routine();
    }
    --busy_;
}

void RoutineRunner::Advance(float deltaTime) {
    ++busy_;
    const std::uint64_t frame = frames_.FrameCount();
    // The count is taken once: routines started by a step are appended behind it and have already
    // had their first step.
    const std::size_t count = entries_.size();
    for (std::size_t i = 0; i < count; ++i) {
        Entry& entry = *entries_[i];
        if (entry.finished || entry.steppedInFrame == frame) {
            continue;
        }
        const auto& wait = entry.routine.Current();
        bool ready = false;
        if (std::holds_alternative<NextFrame>(wait)) {
            ready = true;
        } else if (std::holds_alternative<WaitForSeconds>(wait)) {
            entry.secondsLeft -= deltaTime;
            // A wait of 1.0 with frames of 0.25 is over on the fourth one, when exactly 0 is left.
            ready = entry.secondsLeft <= 0.0f;
        } else {
            ready = WaitIsOver(wait);
        }
        if (ready) {
            RunSteps(entry);
        }
    }
    --busy_;
    Compact();
}

RoutineRunner::Entry* RoutineRunner::Find(std::uint64_t id) const {
    for (const auto& entry : entries_) {
        if (entry->id == id) {
            return entry->finished ? nullptr : entry.get();
        }
    }
    return nullptr;
}

bool RoutineRunner::Stop(const RoutineHandle& handle) {
    Entry* entry = Find(handle.Id());
    if (entry == nullptr || entry->stopRequested) {
        return false;
    }
    if (entry->executing) {
        // Its coroutine is on the stack: it is destroyed when the step returns.
        entry->stopRequested = true;
        return true;
    }
    entry->finished = true;
    entry->routine = Routine();
    Compact();
    return true;
}

void RoutineRunner::StopAll() {
    // Holding busy_ up stops the Compact inside Stop from shifting entries under the index.
    ++busy_;
    for (std::size_t i = 0; i < entries_.size(); ++i) {
        Stop(RoutineHandle(self_, entries_[i]->id));
    }
    --busy_;
    Compact();
}

bool RoutineRunner::IsRunning(std::uint64_t id) const {
    const Entry* entry = Find(id);
    return entry != nullptr && !entry->stopRequested;
}

std::size_t RoutineRunner::RunningCount() const {
    return static_cast<std::size_t>(std::count_if(
        entries_.begin(), entries_.end(), [](const auto& e) { return !e->finished && !e->stopRequested; }));
}

void RoutineRunner::Compact() {
    if (busy_ > 0) {
        return;
    }
    std::erase_if(entries_, [](const std::unique_ptr<Entry>& e) { return e->finished; });
}

}  // namespace Quorvel::Engine
