#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>
#include <utility>
#include <vector>

namespace Quorvel::AsyncLoading {

template <class T>
class AsyncOperationSource;

// A value that an asynchronous operation delivers later, on the main thread. Work on
// another thread completes its source through the main-thread dispatcher.
template <class T>
class AsyncOperation {
public:
    static AsyncOperation FromResult(T value) {
        AsyncOperation operation(std::make_shared<State>());
        operation.state_->value.emplace(std::move(value));
        return operation;
    }

    bool IsDone() const { return state_->value.has_value(); }
    // Throws std::logic_error while the operation is running.
    const T& Value() const {
        if (!state_->value) {
            throw std::logic_error("AsyncOperation has no value yet");
        }
        return *state_->value;
    }
    // Runs the continuation with the value: at once when done, else when it completes.
    void Then(std::function<void(const T&)> continuation) const {
        if (state_->value) {
            continuation(*state_->value);
        } else {
            state_->continuations.push_back(std::move(continuation));
        }
    }

private:
    friend class AsyncOperationSource<T>;
    struct State {
        std::optional<T> value;
        std::vector<std::function<void(const T&)>> continuations;
    };
    explicit AsyncOperation(std::shared_ptr<State> state) : state_(std::move(state)) {}

    std::shared_ptr<State> state_;
};

// The producing side of an AsyncOperation. Main thread only.
template <class T>
class AsyncOperationSource {
public:
    AsyncOperationSource() : state_(std::make_shared<typename AsyncOperation<T>::State>()) {}

    AsyncOperation<T> Operation() const { return AsyncOperation<T>(state_); }
    bool IsDone() const { return state_->value.has_value(); }

    // Completes the operation and runs its continuations in the order they were given.
    // Throws std::logic_error when it was already completed.
    void SetResult(T value) {
        if (state_->value) {
            throw std::logic_error("AsyncOperation completed twice");
        }
        state_->value.emplace(std::move(value));
        auto continuations = std::move(state_->continuations);
        state_->continuations.clear();
        for (auto& continuation : continuations) {
            continuation(*state_->value);
        }
    }

private:
    std::shared_ptr<typename AsyncOperation<T>::State> state_;
};

}  // namespace Quorvel::AsyncLoading
