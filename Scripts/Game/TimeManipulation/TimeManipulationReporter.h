/*
 * Names the kinds of time-scale change and passes them on to the in-game window. The time service
 * reports an event after it sets the scale, and the reporter reduces the three kinds to an
 * indicator that is shown or hidden.
 */
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <utility>

#include "UiSystem/IGameWindow.h"
#include "utilities/DataUtilities/EnumTable.h"

namespace Quorvel::Game::TimeManipulation {

enum class TimeEventType : std::int32_t { FastForward = 0, SlowDown = 1, Reset = 2 };

inline constexpr std::array<Quor::QuorUtilities::DataUtilities::EnumName<TimeEventType>, 3>
    TimeEventTypeNames{{
        {TimeEventType::FastForward, "FastForward"},
        {TimeEventType::SlowDown, "SlowDown"},
        {TimeEventType::Reset, "Reset"},
    }};
// The parameter's value is unused; its type alone selects this overload, so generic code can find
// the table from an enum value.
constexpr const auto& EnumNames(TimeEventType) {
    return TimeEventTypeNames;
}

class ITimeManipulationReporter {
public:
    virtual ~ITimeManipulationReporter() = default;
    // Carries the kind of change, not the scale itself; a pause also arrives as Reset.
    virtual void OnTimeScaleChanged(TimeEventType event) = 0;
};

// Shows the in-game window's fast-forward indicator while the match is fast-forwarded.
// Without the window (a match without its screens) it shows nothing.
class TimeManipulationReporter final : public ITimeManipulationReporter {
public:
    explicit TimeManipulationReporter(std::shared_ptr<UiSystem::IGameWindow> window)
        : window_(std::move(window)) {}

    void OnTimeScaleChanged(TimeEventType event) override {
        if (!window_) {
            return;
        }
        switch (event) {
            case TimeEventType::FastForward:
                window_->ShowFastForwardView(true);
                break;
            // A slow-down replaces any fast forward, so it hides the indicator just as a reset
            // does.
            case TimeEventType::SlowDown:
            case TimeEventType::Reset:
                window_->ShowFastForwardView(false);
                break;
        }
    }

private:
    std::shared_ptr<UiSystem::IGameWindow> window_;
};

}  // namespace Quorvel::Game::TimeManipulation
