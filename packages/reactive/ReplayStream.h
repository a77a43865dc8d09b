#pragma once

#include <cstdint>
#include <exception>
#include <functional>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

#include "reactive/Subscription.h"

namespace Quor::Reactive {

// What a failable stream delivers to one subscriber: values, then a completion or a
// failure. A subscriber without onError does not handle failures: a failure delivered to
// it is rethrown to whoever caused the delivery (the failing producer, or Subscribe).
template <class T>
struct StreamObserver {
    std::function<void(const T&)> onNext;
    std::function<void(std::exception_ptr)> onError;
    std::function<void()> onCompleted;
};

// A stream that keeps its latest value and replays it, and then its end (completion or
// failure), to every new subscriber. Values after the end are ignored. Delivery walks a
// snapshot; a subscriber whose subscription ended during a delivery is skipped.
// Lives in std::shared_ptr (Create). Main thread only.
template <class T>
class ReplayStream final : public ISubscriptionSource, public std::enable_shared_from_this<ReplayStream<T>> {
    struct Passkey {
        explicit Passkey() = default;
    };

public:
    explicit ReplayStream(Passkey) {}
    static std::shared_ptr<ReplayStream> Create() { return std::make_shared<ReplayStream>(Passkey{}); }

    Subscription Subscribe(StreamObserver<T> observer) {
        if (latest_ && observer.onNext) {
            observer.onNext(*latest_);
        }
        if (IsEnded()) {
            Finish(observer);
            return Subscription();
        }
        auto entry = std::make_shared<Entry>(Entry{++next_, std::move(observer), true});
        entries_.push_back(entry);
        return Subscription(std::weak_ptr<ISubscriptionSource>(this->shared_from_this()), entry->id);
    }

    void OnNext(const T& value) {
        if (IsEnded()) {
            return;
        }
        latest_ = value;
        for (const auto& entry : Snapshot()) {
            if (entry->alive && entry->observer.onNext) {
                entry->observer.onNext(value);
            }
        }
    }
    void OnCompleted() { End(nullptr); }
    void OnError(std::exception_ptr failure) { End(std::move(failure)); }

    const std::optional<T>& Latest() const { return latest_; }
    bool IsEnded() const { return completed_ || failure_; }
    bool IsCompleted() const { return completed_; }
    const std::exception_ptr& Failure() const { return failure_; }
    bool HasObservers() const { return !entries_.empty(); }

    void Unsubscribe(std::uint64_t id) override {
        for (auto& entry : entries_) {
            if (entry->id == id) {
                entry->alive = false;
            }
        }
        std::erase_if(entries_, [](const std::shared_ptr<Entry>& e) { return !e->alive; });
    }

private:
    struct Entry {
        std::uint64_t id;
        StreamObserver<T> observer;
        bool alive;
    };

    std::vector<std::shared_ptr<Entry>> Snapshot() const { return entries_; }

    void End(std::exception_ptr failure) {
        if (IsEnded()) {
            return;
        }
        if (failure) {
            failure_ = std::move(failure);
        } else {
            completed_ = true;
        }
        // The list stays in place during the walk, so an observer ending another's
        // subscription still reaches it; everyone hears the end, even when an observer
        // without a handler rethrows it.
        const auto entries = entries_;
        std::exception_ptr unhandled;
        for (const auto& entry : entries) {
            if (!entry->alive) {
                continue;
            }
            entry->alive = false;
            try {
                Finish(entry->observer);
            } catch (...) {
                if (!unhandled) {
                    unhandled = std::current_exception();
                }
            }
        }
        entries_.clear();
        if (unhandled) {
            std::rethrow_exception(unhandled);
        }
    }

    void Finish(const StreamObserver<T>& observer) const {
        if (failure_) {
            if (!observer.onError) {
                std::rethrow_exception(failure_);
            }
            observer.onError(failure_);
        } else if (observer.onCompleted) {
            observer.onCompleted();
        }
    }

    std::vector<std::shared_ptr<Entry>> entries_;
    std::optional<T> latest_;
    bool completed_ = false;
    std::exception_ptr failure_;
    std::uint64_t next_ = 0;
};

}  // namespace Quor::Reactive
