/*
 * Shows a panel that asks whether to keep a change and refuses by itself when the time runs out.
 * Show stores the two callbacks and starts the Countdown routine on the dispatcher given to Init.
 * OnOk, OnDeny and the end of the countdown all meet in Close, which hides the panel, stops the
 * routine and runs at most one of the callbacks.
 */
#include "Options/ResolutionConfirmation.h"

#include <string_view>

#include "logging/QuorLog.h"
#include "utilities/Math/FloatToInt.h"

namespace Quorvel::Options {

namespace {

// The term's text with every "{0}" replaced; a text without one is shown as it stands.
std::string WithSeconds(std::string text, int seconds) {
    constexpr std::string_view slot = "{0}";
    const std::string value = std::to_string(seconds);
    // The search resumes behind the inserted number, so inserted text is never searched again.
    for (auto at = text.find(slot); at != std::string::npos; at = text.find(slot, at + value.size())) {
        text.replace(at, slot.size(), value);
    }
    return text;
}

}  // namespace

ResolutionConfirmation::ResolutionConfirmation(
    std::weak_ptr<Engine::GameObject> panel, std::weak_ptr<Engine::UI::Label> text, Authored authored,
    std::shared_ptr<const Engine::Localization::LocalizationManager> localization)
    : panel_(std::move(panel)),
      text_(std::move(text)),
      authored_(std::move(authored)),
      localization_(std::move(localization)) {
    if (auto panel = panel_.lock()) {
        panel->SetActive(false);
    }
}

ResolutionConfirmation::~ResolutionConfirmation() {
    // The routine works on this object's members, so it must not outlive it. Neither callback is
    // run.
    if (dispatcher_ && countdown_ > 0) {
        dispatcher_->Stop(countdown_);
    }
}

void ResolutionConfirmation::Init(
    std::shared_ptr<Quor::QuorTime::Coroutines::ICoroutineDispatcher> dispatcher) {
    dispatcher_ = std::move(dispatcher);
}

bool ResolutionConfirmation::IsShown() const {
    auto panel = panel_.lock();
    return panel && panel->ActiveSelf();
}

void ResolutionConfirmation::Show(std::function<void()> onOk, std::function<void()> onDeny, float timeout) {
    if (timeout < 0.0f) {
        timeout = authored_.DefaultTimeout;
    }
    if (dispatcher_ && countdown_ > 0) {
        // A new request replaces one still counting.
        dispatcher_->Stop(countdown_);
        countdown_ = -1;
    }
    if (auto panel = panel_.lock()) {
        panel->SetActive(true);
    }
    // Set before the routine starts, because a timeout of 0 ends within Run and already needs
    // onDeny_. The callbacks of a replaced request are dropped without being called.
    onOk_ = std::move(onOk);
    onDeny_ = std::move(onDeny);
    if (!dispatcher_) {
        Utilities::Logging::QuorLog::Error(
            "The resolution confirmation has no routine dispatcher; kept as it is");
        return;
    }
    const std::int64_t id = dispatcher_->Run(Countdown(timeout));
    // A timeout of 0 or less has already ended in its first step.
    countdown_ = dispatcher_->IsDone(id) ? -1 : id;
}

// A timeout of 3 shows 3, 2 and 1, one second each, then refuses. A timeout of 2.5 shows 2, 2 and
// 0, as halves round to even, and lasts three seconds.
Engine::Routine ResolutionConfirmation::Countdown(float remaining) {
    while (remaining > 0.0f) {
        if (auto text = text_.lock()) {
            const std::string format = localization_ ? localization_->GetTranslation(authored_.Term) : "{0}";
            text->SetText(WithSeconds(format, Quor::QuorUtilities::Science::RoundHalfToEvenInt(remaining)));
        }
        remaining -= 1.0f;
        co_yield Engine::WaitForSeconds{1.0f};
    }
    // Ended by itself: nothing to stop.
    countdown_ = -1;
    OnDeny();
}

void ResolutionConfirmation::Close(bool confirmed) {
    if (auto panel = panel_.lock()) {
        panel->SetActive(false);
    }
    // The callback is taken out and both members are emptied before it runs, so a second Close
    // does nothing and the callback may itself call Show without its new callbacks being wiped.
    auto action = confirmed ? std::move(onOk_) : std::move(onDeny_);
    onOk_ = nullptr;
    onDeny_ = nullptr;
    const std::int64_t running = countdown_;
    countdown_ = -1;
    if (dispatcher_ && running > 0) {
        dispatcher_->Stop(running);
    }
    if (action) {
        action();
    }
}

void ResolutionConfirmation::OnOk() {
    Close(true);
}

void ResolutionConfirmation::OnDeny() {
    Close(false);
}

}  // namespace Quorvel::Options
