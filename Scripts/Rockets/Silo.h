#pragma once

#include <algorithm>
#include <array>
#include <cstdint>
#include <functional>
#include <limits>
#include <utility>

#include "Rockets/WeaponType.h"
#include "reactive/CompositeDisposable.h"
#include "reactive/IDisposable.h"
#include "reactive/Observable.h"
#include "reactive/ReactiveProperty.h"
#include "reactive/Subscription.h"

namespace Quorvel::Rockets {

// A count summed in 64 bits, brought back into int without wrapping.
inline int SaturatedCount(std::int64_t value) {
    return static_cast<int>(
        std::clamp<std::int64_t>(value, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

// The rockets of one type in one nation: ready, under construction and under
// deconstruction. No count ever goes below 0. The counts change only through this class's own
// members, which also keep a shared total (ShareTotal) up to date.
class Silo final : public Quor::Reactive::IDisposable {
public:
    explicit Silo(WeaponType type) : type_(type) {}

    WeaponType Type() const { return type_; }
    Quor::Reactive::ReactiveProperty<int>& ReadyCount() { return ready_; }
    Quor::Reactive::ReactiveProperty<int>& ConstructionCount() { return construction_; }
    Quor::Reactive::ReactiveProperty<int>& DeconstructionCount() { return deconstruction_; }
    int Ready() const { return ready_.Value(); }
    int UnderConstruction() const { return construction_.Value(); }
    int UnderDeconstruction() const { return deconstruction_.Value(); }
    int TotalCount() const {
        return SaturatedCount(std::int64_t{Ready()} + UnderConstruction() + UnderDeconstruction());
    }

    // From now on `*total` holds the sum of this silo's counts with those of the other silos
    // sharing it, until the total is withdrawn with null; its holder withdraws it before it goes.
    void ShareTotal(std::int64_t* total) {
        const std::int64_t own = std::int64_t{Ready()} + UnderConstruction() + UnderDeconstruction();
        if (total_ != nullptr) {
            *total_ -= own;
        }
        total_ = total;
        if (total_ != nullptr) {
            *total_ += own;
        }
    }

    // From now on `changed` hears of every change of a count, after the count's own watchers,
    // until it is withdrawn with null or the silo is disposed; its holder withdraws it before
    // it goes.
    void ShareChanged(Quor::Reactive::Subject<Quor::Reactive::Unit>* changed) { changed_ = changed; }

    // Calls `onChanged` on every change of any count, and once per count at once.
    void SubscribeChanged(Quor::Reactive::CompositeDisposable& into, const std::function<void()>& onChanged) {
        for (auto& watch : WatchCounts(onChanged)) {
            into.Add(std::move(watch));
        }
    }
    // The same, held by the caller: a small callable is kept without a heap copy of it.
    template <class OnChanged>
    std::array<Quor::Reactive::Subscription, 3> WatchCounts(const OnChanged& onChanged) {
        return {ready_.Subscribe([onChanged](const int&) { onChanged(); }),
                construction_.Subscribe([onChanged](const int&) { onChanged(); }),
                deconstruction_.Subscribe([onChanged](const int&) { onChanged(); })};
    }

    bool Spend() {
        if (Ready() <= 0) {
            return false;
        }
        Add(ready_, -1);
        return true;
    }
    void ModifyReadyCount(int delta) { Add(ready_, delta); }
    void ModifyConstructionCount(int delta) { Add(construction_, delta); }
    void ModifyDeconstructionCount(int delta) { Add(deconstruction_, delta); }

    // Removes up to `amount`: under deconstruction first, then under construction, then
    // ready. Returns what could not be removed.
    int Reduce(int amount) {
        amount = TakeFrom(deconstruction_, amount);
        amount = TakeFrom(construction_, amount);
        return TakeFrom(ready_, amount);
    }

    void StartConstruction(int amount) { Add(construction_, std::max(0, amount)); }
    // Moves up to `amount` rockets from under construction to ready.
    void EndConstruction(int amount) {
        const int moved = std::clamp(amount, 0, UnderConstruction());
        Add(construction_, -moved);
        Add(ready_, moved);
    }
    // Moves up to `amount` ready rockets to under deconstruction.
    void StartDeconstruction(int amount) {
        const int moved = std::clamp(amount, 0, Ready());
        Add(ready_, -moved);
        Add(deconstruction_, moved);
    }
    void EndDeconstruction(int amount) { Add(deconstruction_, -std::max(0, amount)); }

    // Completes the three count streams.
    void Dispose() override {
        changed_ = nullptr;
        ready_.Dispose();
        construction_.Dispose();
        deconstruction_.Dispose();
    }

private:
    void Add(Quor::Reactive::ReactiveProperty<int>& count, int delta) {
        const int value = std::max(0, SaturatedCount(std::int64_t{count.Value()} + delta));
        // Before the change is told, so its watchers read the new sum.
        if (total_ != nullptr) {
            *total_ += std::int64_t{value} - count.Value();
        }
        const bool changes = value != count.Value();
        count.SetValue(value);
        if (changes && changed_ != nullptr) {
            changed_->OnNext(Quor::Reactive::Unit{});
        }
    }
    int TakeFrom(Quor::Reactive::ReactiveProperty<int>& count, int amount) {
        const int taken = std::clamp(amount, 0, count.Value());
        Add(count, -taken);
        return amount - taken;
    }

    WeaponType type_;
    std::int64_t* total_ = nullptr;
    Quor::Reactive::Subject<Quor::Reactive::Unit>* changed_ = nullptr;
    Quor::Reactive::ReactiveProperty<int> ready_{0};
    Quor::Reactive::ReactiveProperty<int> construction_{0};
    Quor::Reactive::ReactiveProperty<int> deconstruction_{0};
};

}  // namespace Quorvel::Rockets
