#pragma once

#include <memory>
#include <utility>

namespace Quor::Reactive {

// What a callback captures to learn whether its owner still lives before touching it.
class LivenessWatch {
public:
    bool Alive() const { return *alive_; }

private:
    friend class LivenessToken;
    explicit LivenessWatch(std::shared_ptr<const bool> alive) : alive_(std::move(alive)) {}

    std::shared_ptr<const bool> alive_;
};

// Held by an object whose callbacks may run after it is gone (a completion, a frame
// callback): they capture Watch() and do nothing once the token has ended. The token ends
// when it is destroyed, so declared as the owner's last member it ends before any other
// member goes.
class LivenessToken {
public:
    LivenessToken() = default;
    LivenessToken(const LivenessToken&) = delete;
    LivenessToken& operator=(const LivenessToken&) = delete;
    ~LivenessToken() { *alive_ = false; }

    LivenessWatch Watch() const { return LivenessWatch(alive_); }

private:
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

}  // namespace Quor::Reactive
