#pragma once

#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "reactive/IDisposable.h"
#include "reactive/Subscription.h"

namespace Quor::Reactive {

// Runs an action once, when disposed or destroyed.
class ActionDisposable final : public IDisposable {
public:
    explicit ActionDisposable(std::function<void()> action) : action_(std::move(action)) {}
    ~ActionDisposable() override { Dispose(); }
    void Dispose() override {
        if (auto action = std::exchange(action_, nullptr)) {
            action();
        }
    }

private:
    std::function<void()> action_;
};

// Gathers disposables and disposes them together, in the order they were added.
// Anything added after disposal is disposed at once.
class CompositeDisposable final : public IDisposable {
public:
    CompositeDisposable() = default;
    CompositeDisposable(const CompositeDisposable&) = delete;
    CompositeDisposable& operator=(const CompositeDisposable&) = delete;
    ~CompositeDisposable() override { Dispose(); }

    void Add(std::unique_ptr<IDisposable> item) {
        if (!item) {
            return;
        }
        if (disposed_) {
            item->Dispose();
            return;
        }
        items_.push_back(std::move(item));
    }
    void Add(Subscription subscription) { Add(std::make_unique<Subscription>(std::move(subscription))); }
    void Add(std::function<void()> action) { Add(std::make_unique<ActionDisposable>(std::move(action))); }

    CompositeDisposable& operator+=(Subscription subscription) {
        Add(std::move(subscription));
        return *this;
    }

    // Disposes and forgets what is held now; later additions are kept again.
    void Clear() {
        auto items = std::move(items_);
        items_.clear();
        for (auto& item : items) {
            item->Dispose();
        }
    }

    void Dispose() override {
        if (disposed_) {
            return;
        }
        disposed_ = true;
        Clear();
    }

    bool IsDisposed() const { return disposed_; }
    std::size_t Count() const { return items_.size(); }

private:
    std::vector<std::unique_ptr<IDisposable>> items_;
    bool disposed_ = false;
};

}  // namespace Quor::Reactive
