#pragma once

#include <cstdint>
#include <memory>
#include <utility>

#include "reactive/IDisposable.h"

namespace Quor::Reactive {

// The side of an event or a stream that a subscription can leave.
class ISubscriptionSource {
public:
    virtual ~ISubscriptionSource() = default;
    virtual void Unsubscribe(std::uint64_t id) = 0;
};

// RAII handle of one subscription: ends it when disposed or destroyed.
// It holds its source weakly, so it may safely outlive the event or stream.
class [[nodiscard]] Subscription final : public IDisposable {
public:
    Subscription() = default;
    Subscription(std::weak_ptr<ISubscriptionSource> source, std::uint64_t id)
        : source_(std::move(source)), id_(id) {}
    Subscription(const Subscription&) = delete;
    Subscription& operator=(const Subscription&) = delete;
    Subscription(Subscription&& other) noexcept
        : source_(std::move(other.source_)), id_(std::exchange(other.id_, 0)) {}
    Subscription& operator=(Subscription&& other) noexcept {
        if (this != &other) {
            Dispose();
            source_ = std::move(other.source_);
            id_ = std::exchange(other.id_, 0);
        }
        return *this;
    }
    ~Subscription() override { Dispose(); }

    void Dispose() override {
        if (id_ == 0) {
            return;
        }
        auto id = std::exchange(id_, 0);
        if (auto source = source_.lock()) {
            source->Unsubscribe(id);
        }
        source_.reset();
    }

    // Lets the subscription live on without a handle: it then ends only with its source.
    void Release() {
        id_ = 0;
        source_.reset();
    }

    bool IsActive() const { return id_ != 0; }
    std::uint64_t Id() const { return id_; }

private:
    std::weak_ptr<ISubscriptionSource> source_;
    std::uint64_t id_ = 0;
};

}  // namespace Quor::Reactive
