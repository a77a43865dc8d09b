/*
 * Gives update tests a subscriber whose calls can be read back as text. Each update is logged
 * first and the optional hook runs after it, so the entry stands even if the hook changes
 * subscriptions or priority.
 */
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "time/Update/IUpdateable.h"

namespace Quorvel::Testing {

// A subscriber that records "name:deltaTime" calls and may act inside OnUpdate.
class Probe final : public Quor::QuorTime::Update::IUpdateable {
public:
    Probe(std::string name, std::vector<std::string>& log, int priority = 0)
        : name_(std::move(name)), log_(log), priority_(priority) {}

    void OnUpdate(float deltaTime) override {
        log_.push_back(name_ + ":" + Format(deltaTime));
        if (onUpdate) {
            onUpdate(*this);
        }
    }
    int UpdatePriority() const override { return priority_; }
    void SetPriority(int priority) { priority_ = priority; }

    std::function<void(Probe&)> onUpdate;

    // Cuts the six decimals of to_string: 0.25 goes from "0.250000" to "0.25", and 100 from
    // "100.000000" to "100". The dot stops the erase before the integer's own zeros.
    static std::string Format(float value) {
        std::string text = std::to_string(value);
        text.erase(text.find_last_not_of('0') + 1);
        if (!text.empty() && text.back() == '.') {
            text.pop_back();
        }
        return text;
    }

private:
    std::string name_;
    // Held by reference, so the log must outlive the probe. Probes sharing one log show their
    // relative order.
    std::vector<std::string>& log_;
    int priority_;
};

}  // namespace Quorvel::Testing
