#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/Frame/FrameLoop.h"
#include "engine/Frame/Routine.h"
#include "reactive/Subscription.h"

namespace Quorvel::Engine {

// Runs routines: the first step at once when started, later steps in the Routines phase
// of the frames in which their waits are over, in start order. A wait object whose wait
// is already over when it is yielded does not hold the routine at all. A routine that
// fails during a step is ended and the failure goes to the engine console.
// Main thread only.
class RoutineRunner {
public:
    explicit RoutineRunner(FrameLoop& frames);
    RoutineRunner(const RoutineRunner&) = delete;
    RoutineRunner& operator=(const RoutineRunner&) = delete;
    ~RoutineRunner();

    RoutineHandle Start(Routine routine);
    // Ends the routine without running any more of it; false when it is not running.
    bool Stop(const RoutineHandle& handle);
    void StopAll();
    bool IsRunning(std::uint64_t id) const;
    std::size_t RunningCount() const;

private:
    struct Entry;
    void Advance(float deltaTime);
    void RunSteps(Entry& entry);
    Entry* Find(std::uint64_t id) const;
    void Compact();

    FrameLoop& frames_;
    std::vector<std::unique_ptr<Entry>> entries_;
    std::uint64_t next_ = 0;
    int busy_ = 0;
    std::shared_ptr<RoutineRunner*> self_;
    Quor::Reactive::Subscription frameCallback_;
};

}  // namespace Quorvel::Engine
