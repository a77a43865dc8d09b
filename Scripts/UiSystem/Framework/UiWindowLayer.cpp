/*
 * Keeps one window current and decides what is shown next when windows open and close. An open
 * request either waits in the queue or goes through DoShow, which puts it on the history and makes
 * it current; Close takes it off and passes control back to DoShow with the next entry. The
 * current window's entry is the last one in the history, and Close relies on that. Transition ends
 * reported by the windows drain the set that decides when the screen is unblocked.
 */
#include "UiSystem/Framework/UiWindowLayer.h"

namespace Quorvel::UiSystem {

using Utilities::Logging::QuorLog;

void UiWindowLayer::Initialize() {
    UiLayer::Initialize();
    queue_.clear();
    history_.clear();
    transitioning_.clear();
}

void UiWindowLayer::ProcessUiRegister(const std::shared_ptr<IWindowController>& ui) {
    UiLayer::ProcessUiRegister(ui);
    Follow(ui->Id(),
           ui->NotifyEnterTransitionFinished().Subscribe([this](IUiController& c) { OnTransitionEnd(c); }));
    Follow(ui->Id(),
           ui->NotifyExitTransitionFinished().Subscribe([this](IUiController& c) { OnTransitionEnd(c); }));
    Follow(ui->Id(), ui->NotifyClose().Subscribe([this](IUiController& c) {
        // The id must still lead to the very object that raised the event; another window
        // registered under it is left alone.
        if (auto window = Find(c.Id()); window.get() == &c) {
            Close(*window);
        }
    }));
}

void UiWindowLayer::ProcessUiUnregister(const std::string& id) {
    if (auto window = Find(id)) {
        transitioning_.erase(window.get());
    }
    UiLayer::ProcessUiUnregister(id);
}

void UiWindowLayer::OpenWindow(const std::string& id, std::shared_ptr<const IWindowProperties> properties) {
    auto window = Lookup(id);
    if (!window) {
        return;
    }
    if (ShouldEnqueue(*window, properties.get())) {
        queue_.push_back({std::move(window), std::move(properties)});
        return;
    }
    DoShow({std::move(window), std::move(properties)});
}

bool UiWindowLayer::ShouldEnqueue(const IWindowController& window,
                                  const IWindowProperties* properties) const {
    // With nothing current and nothing waiting, even an Enqueue window is shown at once, since no
    // later close would bring it up.
    if (!currentWindow_ && queue_.empty()) {
        return false;
    }
    if (properties && properties->SuppressTemplateProperties()) {
        return properties->WindowQueueShowBehaviour() == WindowShowBehaviour::Enqueue;
    }
    return window.WindowShowBehaviour() == WindowShowBehaviour::Enqueue;
}

void UiWindowLayer::DoShow(WindowHistoryEntry entry) {
    auto& window = *entry.Window;
    if (currentWindow_.get() == &window) {
        QuorLog::Error("Window " + window.Id() +
                       " is already open. Opening the same window twice might break the history. If you wish "
                       "to reopen the window, close it before opening again.");
    } else if (currentWindow_ && currentWindow_->HideOnForegroundLost() && !window.IsPopup()) {
        HideUi(*currentWindow_, true);
    }
    history_.push_back(entry);
    // Marked before ShowUi, because a transition that finishes at once would report its end before
    // the window was in the set, and the window would then stay there.
    StartTransition(window);
    const int layer = sortingOrder_++;
    window.SetSortingOrder(layer);
    if (entry.Properties) {
        ShowUi(window, entry.Properties);
    } else {
        ShowUi(window);
    }
    currentWindow_ = entry.Window;
    windowChanged_.Raise(currentWindow_.get());
}

void UiWindowLayer::Close(IWindowController& window) {
    if (currentWindow_.get() != &window) {
        QuorLog::Info("window: " + window.Id() + " is not open.");
        return;
    }
    // This copy keeps the window alive once currentWindow_ is reset.
    auto closing = currentWindow_;
    history_.pop_back();
    StartTransition(*closing);
    HideUi(*closing, true);
    currentWindow_.reset();
    windowChanged_.Raise(nullptr);
    // Waiting windows come before earlier ones: with history A, B and C queued, closing B shows C
    // and leaves A, C; closing C then returns to A.
    if (!queue_.empty()) {
        auto next = std::move(queue_.front());
        queue_.pop_front();
        DoShow(std::move(next));
    } else if (!history_.empty()) {
        auto previous = std::move(history_.back());
        // Taken off first because DoShow pushes it again; otherwise A would stand in the history
        // twice.
        history_.pop_back();
        DoShow(std::move(previous));
    }
}

void UiWindowLayer::CloseWindow(const std::string& id) {
    if (auto window = Lookup(id)) {
        Close(*window);
    }
}

void UiWindowLayer::CloseCurrentWindow() {
    if (auto current = currentWindow_) {
        Close(*current);
    }
}

void UiWindowLayer::CloseAllWindows() {
    for (const auto& window : Snapshot()) {
        HideUi(*window, false);
    }
    currentWindow_.reset();
    windowChanged_.Raise(nullptr);
    history_.clear();
}

void UiWindowLayer::StartTransition(IWindowController& window) {
    transitioning_.insert(&window);
    requestBlock_.Raise();
}

void UiWindowLayer::OnTransitionEnd(IUiController& window) {
    transitioning_.erase(&window);
    // Blocks are raised per start, but an unblock only once no window is left in transition, so
    // the two need not pair up.
    if (transitioning_.empty()) {
        requestUnblock_.Raise();
    }
}

}  // namespace Quorvel::UiSystem
