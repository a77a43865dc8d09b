/*
 * Keeps a vector and turns each successful edit into events on typed subjects. An edit checks its
 * index first, so a bad one throws with the list untouched and nothing raised. It then changes the
 * vector and only afterwards pushes an event, so observers that read the list see the new state
 * and find the old value in the event. Adds and removes share the paths of Insert and RemoveAt,
 * which push the new size last.
 */
#pragma once

#include <cstddef>
#include <initializer_list>
#include <stdexcept>
#include <utility>
#include <vector>

#include "reactive/Observable.h"
#include "reactive/ValueEquals.h"

namespace Quor::Reactive {

template <class T>
struct CollectionAddEvent {
    std::size_t Index;
    T Value;
};
template <class T>
struct CollectionRemoveEvent {
    // Position the item held before removal; by the time observers run, the next item, if there
    // was one, has moved into it.
    std::size_t Index;
    T Value;
};
template <class T>
struct CollectionReplaceEvent {
    std::size_t Index;
    T OldValue;
    T NewValue;
};
template <class T>
struct CollectionMoveEvent {
    std::size_t OldIndex;
    // Counted in the finished list, that is, after the item was taken out of its old place.
    std::size_t NewIndex;
    T Value;
};

// An ordered list whose changes are raised, after the list has changed, on one stream
// per kind of change. Count changes follow adds, removes and a clear that emptied a
// non-empty list; every clear raises a reset, even of an empty list. After disposal the
// list can still change but raises nothing, and new observers are completed at once.
template <class T>
class ReactiveCollection final : public IDisposable {
public:
    using value_type = T;
    using const_iterator = typename std::vector<T>::const_iterator;

    ReactiveCollection() = default;
    explicit ReactiveCollection(std::vector<T> items) : items_(std::move(items)) {}
    ReactiveCollection(std::initializer_list<T> items) : items_(items) {}
    ReactiveCollection(const ReactiveCollection&) = delete;
    ReactiveCollection& operator=(const ReactiveCollection&) = delete;

    std::size_t Count() const { return items_.size(); }
    bool Empty() const { return items_.empty(); }
    // Bounds-checked like At: an index outside the list throws std::out_of_range, unlike the same
    // operator on a vector.
    const T& operator[](std::size_t index) const { return items_.at(index); }
    const T& At(std::size_t index) const { return items_.at(index); }
    const_iterator begin() const { return items_.begin(); }
    const_iterator end() const { return items_.end(); }
    // The live list, not a copy: later edits show through this reference and can invalidate
    // iterators taken from it.
    const std::vector<T>& Items() const { return items_; }

    bool Contains(const T& item) const { return IndexOf(item) >= 0; }
    // Linear scan with ValueEquals, so a floating-point NaN can be found, which plain == would
    // miss. Gives the first match, or -1, which is why the result is signed.
    std::ptrdiff_t IndexOf(const T& item) const {
        for (std::size_t i = 0; i < items_.size(); ++i) {
            if (ValueEquals<T>{}(items_[i], item)) {
                return static_cast<std::ptrdiff_t>(i);
            }
        }
        return -1;
    }

    void Add(T item) { Insert(items_.size(), std::move(item)); }

    void Insert(std::size_t index, T item) {
        // An index equal to the size is allowed and appends; Add relies on this.
        if (index > items_.size()) {
            throw std::out_of_range("ReactiveCollection::Insert index out of range");
        }
        // The list gets a copy because the event below takes the original by move.
        items_.insert(items_.begin() + static_cast<std::ptrdiff_t>(index), item);
        add_.OnNext(CollectionAddEvent<T>{index, std::move(item)});
        // The size is read again after the add observers have run, so if one of them edited the
        // list this reports the size at that point.
        countChanged_.OnNext(static_cast<int>(items_.size()));
    }

    // Removes the first occurrence; false when the item is not held.
    bool Remove(const T& item) {
        auto index = IndexOf(item);
        if (index < 0) {
            return false;
        }
        RemoveAt(static_cast<std::size_t>(index));
        return true;
    }

    void RemoveAt(std::size_t index) {
        if (index >= items_.size()) {
            throw std::out_of_range("ReactiveCollection::RemoveAt index out of range");
        }
        // Taken out before the erase destroys the slot, so the event can still carry the value.
        T old = std::move(items_[index]);
        items_.erase(items_.begin() + static_cast<std::ptrdiff_t>(index));
        remove_.OnNext(CollectionRemoveEvent<T>{index, std::move(old)});
        countChanged_.OnNext(static_cast<int>(items_.size()));
    }

    // Replaces the item at index; raises a replace even when the value is equal.
    void Set(std::size_t index, T item) {
        if (index >= items_.size()) {
            throw std::out_of_range("ReactiveCollection::Set index out of range");
        }
        // The slot receives a copy, leaving item free to be moved into the event as the new value.
        T old = std::exchange(items_[index], item);
        replace_.OnNext(CollectionReplaceEvent<T>{index, std::move(old), std::move(item)});
    }

    void Move(std::size_t oldIndex, std::size_t newIndex) {
        if (oldIndex >= items_.size() || newIndex >= items_.size()) {
            throw std::out_of_range("ReactiveCollection::Move index out of range");
        }
        T item = std::move(items_[oldIndex]);
        items_.erase(items_.begin() + static_cast<std::ptrdiff_t>(oldIndex));
        // After the erase, newIndex is already the final position and needs no adjustment: moving
        // 0 to 2 in a, b, c, d leaves b, c, d and then gives b, c, a, d. Moving to the last index
        // inserts at the end of the shortened list. Equal indexes leave the order as it was but
        // still raise a move.
        items_.insert(items_.begin() + static_cast<std::ptrdiff_t>(newIndex), item);
        move_.OnNext(CollectionMoveEvent<T>{oldIndex, newIndex, std::move(item)});
    }

    void Clear() {
        // Must be read before the clear, which would make every list look empty.
        bool hadItems = !items_.empty();
        items_.clear();
        reset_.OnNext(Unit{});
        if (hadItems) {
            countChanged_.OnNext(0);
        }
    }

    IObservable<CollectionAddEvent<T>>& ObserveAdd() { return add_; }
    IObservable<CollectionRemoveEvent<T>>& ObserveRemove() { return remove_; }
    IObservable<CollectionReplaceEvent<T>>& ObserveReplace() { return replace_; }
    IObservable<CollectionMoveEvent<T>>& ObserveMove() { return move_; }
    IObservable<Unit>& ObserveReset() { return reset_; }
    IObservable<int>& ObserveCountChanged() { return countChanged_; }

    // Completes every stream, in the order add, remove, replace, move, reset, count.
    void Dispose() override {
        if (disposed_) {
            return;
        }
        // Set before the completions go out, so an observer that calls Dispose again from its
        // completion returns at once.
        disposed_ = true;
        add_.OnCompleted();
        remove_.OnCompleted();
        replace_.OnCompleted();
        move_.OnCompleted();
        reset_.OnCompleted();
        countChanged_.OnCompleted();
    }
    bool IsDisposed() const { return disposed_; }

private:
    std::vector<T> items_;
    Subject<CollectionAddEvent<T>> add_;
    Subject<CollectionRemoveEvent<T>> remove_;
    Subject<CollectionReplaceEvent<T>> replace_;
    Subject<CollectionMoveEvent<T>> move_;
    Subject<Unit> reset_;
    Subject<int> countChanged_;
    bool disposed_ = false;
};

}  // namespace Quor::Reactive
