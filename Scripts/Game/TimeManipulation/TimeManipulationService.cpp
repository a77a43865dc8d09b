/*
 * Sets the match's time scale and reports each change, keeping no speed of its own: whether the
 * match is fast-forwarded is read back from the time manager. Init must run before SlowDown,
 * because it finds the local superpower whose effect gives the slowed scale. Create registers the
 * service with the pause manager and Dispose removes it.
 */
#include "Game/TimeManipulation/TimeManipulationService.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <utility>

#include "logging/QuorLog.h"

namespace Quorvel::Game::TimeManipulation {

namespace {

// The engine's approximate float comparison.
bool Approximately(float a, float b) {
    // The tolerance grows with the values: around 2 it is 0.000002. The tiny floor lets 0 equal 0,
    // which the strict comparison would reject with a tolerance of zero.
    return std::fabs(b - a) < std::max(0.000001f * std::max(std::fabs(a), std::fabs(b)),
                                       std::numeric_limits<float>::denorm_min() * 8.0f);
}

}  // namespace

std::shared_ptr<TimeManipulationService> TimeManipulationService::Create(
    std::shared_ptr<Quor::QuorTime::TimeControl::ITimeManager> time,
    std::shared_ptr<Quor::QuorTime::TimeControl::IPause> pause, float fastForwardScale,
    std::shared_ptr<SuperpowerStorage> superpowers, std::shared_ptr<SessionStorage> sessions,
    std::shared_ptr<ITimeManipulationReporter> reporter) {
    // The private constructor rules out make_shared. The shared_ptr must exist before AddPausable,
    // which is given the service itself.
    std::shared_ptr<TimeManipulationService> service(new TimeManipulationService());
    service->time_ = std::move(time);
    service->pause_ = std::move(pause);
    service->fastForwardScale_ = fastForwardScale;
    service->superpowers_ = std::move(superpowers);
    service->sessions_ = std::move(sessions);
    service->reporter_ = std::move(reporter);
    if (service->pause_) {
        service->pause_->AddPausable(service);
        service->registered_ = true;
    }
    return service;
}

bool TimeManipulationService::IsFastForwarded() const {
    // A configured scale of 1 would make normal speed count as fast-forwarded.
    return Approximately(time_->TimeScale(), fastForwardScale_);
}

void TimeManipulationService::FastForward() {
    time_->SetTimeScale(fastForwardScale_);
    Report(TimeEventType::FastForward);
}

void TimeManipulationService::SlowDown() {
    // The weak pointer yields null before Init, after an Init that found no superpower, and once
    // the superpower is gone.
    auto superpower = localSuperpower_.lock();
    if (!superpower) {
        Utilities::Logging::QuorLog::Error(
            "No local superpower to slow the match down for; it keeps normal speed");
        time_->SetTimeScale(1.0f);
    } else {
        time_->SetTimeScale(superpower->Effects().Get<float>("MenuTimescale"));
    }
    Report(TimeEventType::SlowDown);
}

void TimeManipulationService::Reset() {
    time_->SetTimeScale(1.0f);
    Report(TimeEventType::Reset);
}

void TimeManipulationService::Init() {
    int selected = -1;
    if (auto session = sessions_ ? sessions_->Value() : nullptr) {
        if (const auto& description = session->GameSessionDescription()) {
            selected = description->SelectedSuperpower();
        }
    }
    // Cleared first, so a repeated Init that finds nothing does not keep the earlier superpower.
    localSuperpower_.reset();
    if (superpowers_) {
        for (const auto& superpower : superpowers_->Entities()) {
            if (superpower && superpower->StaticData() &&
                superpower->StaticData()->SuperpowerId() == selected) {
                localSuperpower_ = superpower;
                break;
            }
        }
    }
    time_->SetTimeScale(1.0f);
    Report(TimeEventType::Reset);
}

void TimeManipulationService::SetIsPaused(bool paused) {
    isPaused_ = paused;
    if (paused) {
        time_->SetTimeScale(0.0f);
        // There is no event for a pause, so it is reported as Reset although the scale is 0; this
        // hides the fast-forward indicator.
        Report(TimeEventType::Reset);
    } else {
        // The speed before the pause is not restored: a scale of 3 goes to 0 and then to 1.
        Reset();
    }
}

void TimeManipulationService::Dispose() {
    if (registered_) {
        // Cleared first, so a second Dispose does nothing. The call below needs a shared_ptr that
        // still owns the service, so Dispose cannot do this work from a destructor.
        registered_ = false;
        pause_->RemovePausable(shared_from_this());
    }
}

void TimeManipulationService::Report(TimeEventType event) {
    if (reporter_) {
        reporter_->OnTimeScaleChanged(event);
    }
}

}  // namespace Quorvel::Game::TimeManipulation
