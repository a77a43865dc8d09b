#pragma once

#include <algorithm>
#include <cstdint>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "reactive/ListWalk.h"
#include "reactive/Subscription.h"

namespace Quor::Reactive {

// What a stream delivers to one subscriber: values, then at most one completion.
template <class T>
struct Observer {
    std::function<void(const T&)> onNext;
    std::function<void()> onCompleted;
};

// A stream of values that can be subscribed to.
template <class T>
class IObservable {
public:
    virtual ~IObservable() = default;
    virtual Subscription Subscribe(Observer<T> observer) = 0;

    Subscription Subscribe(std::function<void(const T&)> onNext) {
        return Subscribe(Observer<T>{std::move(onNext), nullptr});
    }
    Subscription Subscribe(std::function<void(const T&)> onNext, std::function<void()> onCompleted) {
        return Subscribe(Observer<T>{std::move(onNext), std::move(onCompleted)});
    }
};

// The unit value of streams that carry no data (a reset, a tick).
struct Unit {
    friend bool operator==(Unit, Unit) { return true; }
};

namespace detail {

// Ordered observer list shared by subjects, cells and collections. Delivery walks a
// snapshot, so observers added during a delivery wait for the next one; an observer
// whose subscription ended during a delivery is skipped from then on.
template <class T>
class ObserverList final : public ISubscriptionSource, public std::enable_shared_from_this<ObserverList<T>> {
public:
    struct Entry {
        std::uint64_t id;
        Observer<T> observer;
        std::shared_ptr<bool> alive;
    };
    // An observer that leaves while deliveries walk the list stays in it, no longer alive, so
    // that leaving copies nothing; the last walk to end drops such entries.
    struct List {
        std::vector<Entry> entries;
        std::size_t dead = 0;
        int walks = 0;

        std::size_t Live() const { return entries.size() - dead; }
        void DropLeft() {
            if (dead > 0) {
                std::erase_if(entries, [](const Entry& e) { return !*e.alive; });
                dead = 0;
            }
        }
    };

    Subscription Add(Observer<T> observer) {
        // A list that no delivery holds is extended in place; one being delivered is copied.
        if (!list_ || list_.use_count() > 1) {
            auto list = std::make_shared<List>();
            if (list_) {
                list->entries.reserve(list_->Live() + 1);
                for (const auto& e : list_->entries) {
                    if (*e.alive) {
                        list->entries.push_back(e);
                    }
                }
            } else {
                list->entries.reserve(1);
            }
            list_ = std::move(list);
        }
        list_->entries.push_back(Entry{++next_, std::move(observer), std::make_shared<bool>(true)});
        return Subscription(std::weak_ptr<ISubscriptionSource>(this->shared_from_this()), next_);
    }

    void Unsubscribe(std::uint64_t id) override {
        if (!list_) {
            return;
        }
        auto& entries = list_->entries;
        auto it = std::find_if(entries.begin(), entries.end(),
                               [id](const Entry& e) { return e.id == id && *e.alive; });
        if (it == entries.end()) {
            return;
        }
        *it->alive = false;  // an older snapshot that a delivery still walks skips it too
        if (list_->walks > 0) {
            ++list_->dead;
        } else {
            entries.erase(it);
        }
        if (list_->Live() == 0) {
            list_.reset();
        }
    }

    void Next(const T& value) const {
        std::shared_ptr<List> list = list_;
        if (!list) {
            return;
        }
        const detail::ListWalk<List> walk(*list);
        for (const auto& e : list->entries) {
            if (*e.alive && e.observer.onNext) {
                e.observer.onNext(value);
            }
        }
    }

    // Completes every observer in subscription order and forgets them all.
    void Complete() {
        std::shared_ptr<List> list = std::move(list_);
        list_.reset();
        if (!list) {
            return;
        }
        const detail::ListWalk<List> walk(*list);
        for (const auto& e : list->entries) {
            if (*e.alive) {
                *e.alive = false;
                if (e.observer.onCompleted) {
                    e.observer.onCompleted();
                }
            }
        }
    }

    bool Empty() const { return !list_; }
    std::size_t Count() const { return list_ ? list_->Live() : 0; }

private:
    template <class>
    friend class CellObservers;

    std::shared_ptr<List> list_;  // entries neither added nor moved while a delivery holds it
    std::uint64_t next_ = 0;
    std::shared_ptr<ObserverList> self_;  // a cell's hold (CellObservers)
};

// A value cell's observer list, held by one pointer (a model holds dozens of cells): the list
// holds itself until the cell lets it go, and subscriptions hold it weakly.
template <class T>
class CellObservers {
public:
    CellObservers() = default;
    CellObservers(const CellObservers&) = delete;
    CellObservers& operator=(const CellObservers&) = delete;
    ~CellObservers() { Reset(); }

    explicit operator bool() const { return list_ != nullptr; }
    ObserverList<T>* operator->() const { return list_; }

    ObserverList<T>& Made() {
        if (list_ == nullptr) {
            auto made = std::make_shared<ObserverList<T>>();
            list_ = made.get();
            list_->self_ = std::move(made);
        }
        return *list_;
    }
    // The cell no longer points at the list while it ends.
    void Reset() {
        if (list_ != nullptr) {
            const std::shared_ptr<ObserverList<T>> last = std::move(std::exchange(list_, nullptr)->self_);
        }
    }

private:
    ObserverList<T>* list_ = nullptr;
};

// What a value cell does on a subscription: a disposed cell completes the observer at once; a
// live one gives it the current value and lists it, making the list with the first observer.
template <class T>
Subscription SubscribeToCell(bool disposed, CellObservers<T>& observers, const T& value,
                             Observer<T> observer) {
    if (disposed) {
        if (observer.onCompleted) {
            observer.onCompleted();
        }
        return Subscription();
    }
    if (observer.onNext) {
        observer.onNext(value);
    }
    return observers.Made().Add(std::move(observer));
}

// Disposing a value cell: once, completing its observers.
template <class T>
void DisposeCell(bool& disposed, const CellObservers<T>& observers) {
    if (disposed) {
        return;
    }
    disposed = true;
    if (observers) {
        observers->Complete();
    }
}

}  // namespace detail

// A hot stream: OnNext delivers to the current subscribers in subscription order.
// After OnCompleted or Dispose it delivers nothing and completes new subscribers at once.
template <class T>
class Subject final : public IObservable<T>, public IDisposable {
public:
    // The observer list is made with the first subscriber.
    Subject() = default;
    Subject(const Subject&) = delete;
    Subject& operator=(const Subject&) = delete;

    using IObservable<T>::Subscribe;
    Subscription Subscribe(Observer<T> observer) override {
        if (completed_) {
            if (observer.onCompleted) {
                observer.onCompleted();
            }
            return Subscription();
        }
        if (!observers_) {
            observers_ = std::make_shared<detail::ObserverList<T>>();
        }
        return observers_->Add(std::move(observer));
    }

    void OnNext(const T& value) {
        if (!completed_ && observers_) {
            observers_->Next(value);
        }
    }
    void OnCompleted() {
        if (!completed_) {
            completed_ = true;
            if (observers_) {
                observers_->Complete();
            }
        }
    }
    void Dispose() override { OnCompleted(); }

    bool IsCompleted() const { return completed_; }
    bool HasObservers() const { return observers_ && !observers_->Empty(); }

private:
    std::shared_ptr<detail::ObserverList<T>> observers_;
    bool completed_ = false;
};

}  // namespace Quor::Reactive
