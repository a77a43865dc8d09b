/*
 * Picks the first window to open once the menu has been up for a short delay. Start fetches the
 * services and queues a coroutine, which checks after the wait that the component is still active;
 * the callback then checks that no match has begun, and OpenFirstWindow chooses between intro and
 * main window.
 */
#include "UiImplementation/ShowWindowOnStart.h"

#include "UiImplementation/IntroWindow.h"
#include "UiSystem/Framework/WindowIDs.h"
#include "engine/Scene/GameObject.h"
#include "logging/QuorLog.h"

namespace Quorvel::UiImplementation {

namespace {

Engine::Routine AfterDelay(std::weak_ptr<Engine::Component> owner, std::function<void()> then) {
    co_yield Engine::WaitForSeconds{ShowWindowOnStart::START_DELAY};
    // A menu switched off meanwhile (a match started at once) opens nothing.
    auto live = owner.lock();
    // The callback uses the component through a bare pointer, so `live` must hold it until the
    // call returns.
    if (live && !live->IsDestroyed() && live->IsActiveAndEnabled()) {
        then();
    }
}

}  // namespace

void ShowWindowOnStart::Start() {
    auto services = find_ ? find_() : Services{};
    if (!services.UiManager || !services.Dispatcher) {
        Utilities::Logging::QuorLog::Error("The menu found no screen manager; no window is shown");
        return;
    }
    // Manager and match check are captured by value, because the local services are gone when the
    // delay ends.
    services.Dispatcher->Run(
        AfterDelay(weak_from_this(), [this, manager = services.UiManager, started = services.MatchStarted] {
            if (!started || !started()) {
                OpenFirstWindow(*manager);
            }
        }));
}

void ShowWindowOnStart::OpenFirstWindow(UiSystem::UiManager& manager) const {
    auto intro =
        std::dynamic_pointer_cast<IntroWindow>(manager.GetWindow(std::string(UiSystem::WindowIDs::INTRO)));
    if (intro && !intro->IntroPlayed()) {
        manager.OpenWindow(intro->Id());
        return;
    }
    // Until the main menu has a window, there is nothing more to show.
    if (!manager.IsUiRegistered(mainWindowId_)) {
        Utilities::Logging::QuorLog::Info("No window " + mainWindowId_ + " to show at the menu's start");
        return;
    }
    manager.OpenWindow(mainWindowId_);
}

}  // namespace Quorvel::UiImplementation
