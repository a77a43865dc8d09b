#pragma once

#include <coroutine>
#include <cstdint>
#include <exception>
#include <memory>
#include <type_traits>
#include <utility>
#include <variant>

namespace Quorvel::Engine {

// A wait object: the routine runner asks it once per frame whether to keep waiting.
class IWaitObject {
public:
    virtual ~IWaitObject() = default;
    virtual bool KeepWaiting() const = 0;
};

// Resume in the next frame.
struct NextFrame {};
// Resume once this many seconds of frame time have passed.
struct WaitForSeconds {
    float Seconds = 0.0f;
};

class RoutineRunner;

// Names one routine started on a runner; yielding it waits until that routine ends.
class RoutineHandle {
public:
    RoutineHandle() = default;
    RoutineHandle(std::weak_ptr<RoutineRunner*> runner, std::uint64_t id)
        : runner_(std::move(runner)), id_(id) {}
    std::uint64_t Id() const { return id_; }
    bool IsRunning() const;

private:
    std::weak_ptr<RoutineRunner*> runner_;
    std::uint64_t id_ = 0;
};

// What a routine waits for after a step. A wait object given by reference must live as
// long as the wait (a local of the routine does); one given shared is kept alive by it.
using YieldInstruction = std::variant<NextFrame, WaitForSeconds, const IWaitObject*,
                                      std::shared_ptr<const IWaitObject>, RoutineHandle>;

// A resumable routine: a C++20 coroutine that runs in steps. Each `co_yield` ends a step
// and names what to wait for (NextFrame{} or nullptr, WaitForSeconds{s}, a wait object,
// a RoutineHandle); `co_return` (or falling off the end) ends the routine.
// A Routine does nothing until it is stepped; destroying it destroys the coroutine.
class [[nodiscard]] Routine {
public:
    struct promise_type {
        YieldInstruction current;
        std::exception_ptr failure;

        Routine get_return_object() {
            return Routine(std::coroutine_handle<promise_type>::from_promise(*this));
        }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() noexcept {}
        void unhandled_exception() noexcept { failure = std::current_exception(); }

        std::suspend_always yield_value(NextFrame) noexcept { return Set(NextFrame{}); }
        std::suspend_always yield_value(std::nullptr_t) noexcept { return Set(NextFrame{}); }
        std::suspend_always yield_value(WaitForSeconds wait) noexcept { return Set(wait); }
        std::suspend_always yield_value(const IWaitObject& wait) noexcept { return Set(&wait); }
        template <class W, class = std::enable_if_t<std::is_base_of_v<IWaitObject, W>>>
        std::suspend_always yield_value(std::shared_ptr<W> wait) noexcept {
            return Set(std::shared_ptr<const IWaitObject>(std::move(wait)));
        }
        std::suspend_always yield_value(RoutineHandle handle) noexcept { return Set(std::move(handle)); }
        // Hands on the wait of another routine's step unchanged.
        std::suspend_always yield_value(const YieldInstruction& instruction) noexcept {
            return Set(instruction);
        }

    private:
        std::suspend_always Set(YieldInstruction instruction) noexcept {
            current = std::move(instruction);
            return {};
        }
    };

    Routine() = default;
    Routine(Routine&& other) noexcept : handle_(std::exchange(other.handle_, {})) {}
    Routine& operator=(Routine&& other) noexcept {
        if (this != &other) {
            Reset();
            handle_ = std::exchange(other.handle_, {});
        }
        return *this;
    }
    Routine(const Routine&) = delete;
    Routine& operator=(const Routine&) = delete;
    ~Routine() { Reset(); }

    // Runs the next step. Returns true when the routine yielded (see Current), false when
    // it has ended. A failure inside the step is rethrown here; the routine is then over.
    bool Step() {
        if (!handle_ || handle_.done()) {
            return false;
        }
        handle_.resume();
        if (auto failure = std::exchange(handle_.promise().failure, nullptr)) {
            std::rethrow_exception(failure);
        }
        return !handle_.done();
    }

    bool IsDone() const { return !handle_ || handle_.done(); }
    // The wait named by the last step.
    const YieldInstruction& Current() const { return handle_.promise().current; }
    explicit operator bool() const { return static_cast<bool>(handle_); }

private:
    explicit Routine(std::coroutine_handle<promise_type> handle) : handle_(handle) {}
    void Reset() {
        if (handle_) {
            handle_.destroy();
            handle_ = {};
        }
    }

    std::coroutine_handle<promise_type> handle_;
};

}  // namespace Quorvel::Engine
