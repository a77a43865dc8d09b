/*
 * Counts open windows from their enter and exit notifications and calls the start callback when
 * the count leaves zero and the stop callback when it returns there.
 */
#include "Audio/Gameplay/ClockSoundController.h"

#include "reactive/Event.h"

namespace Quorvel::Audio {

ClockSoundController::ClockSoundController(
    std::function<void()> startTicking, std::function<void()> stopTicking,
    const std::vector<std::shared_ptr<UiSystem::IUiController>>& windowsWithClock)
    : startTicking_(std::move(startTicking)), stopTicking_(std::move(stopTicking)) {
    for (const auto& window : windowsWithClock) {
        if (!window) {
            continue;
        }
        // Held by unique_ptr so that the address captured below stays valid when the vector grows.
        auto* watch = watches_.emplace_back(std::make_unique<Watch>()).get();
        subscriptions_.push_back(
            window->NotifyEnterTransitionFinished().Subscribe([this, watch](UiSystem::IUiController&) {
                // A repeated enter counts once; likewise an exit without a counted enter is
                // ignored, so open_ cannot fall below zero.
                if (watch->Open) {
                    return;
                }
                watch->Open = true;
                if (open_++ == 0 && startTicking_) {
                    startTicking_();
                }
            }));
        subscriptions_.push_back(
            window->NotifyExitTransitionFinished().Subscribe([this, watch](UiSystem::IUiController&) {
                if (!watch->Open) {
                    return;
                }
                watch->Open = false;
                // With two windows open, the first exit takes open_ from 2 to 1 and ticking goes
                // on; the second reaches 0 and stops it.
                if (--open_ == 0 && stopTicking_) {
                    stopTicking_();
                }
            }));
    }
}

void ClockSoundController::Dispose() {
    // Ends the counting without calling stopTicking_.
    subscriptions_.clear();
}

}  // namespace Quorvel::Audio
