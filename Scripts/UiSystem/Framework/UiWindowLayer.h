#pragma once

#include <deque>
#include <memory>
#include <set>
#include <vector>

#include "UiSystem/Framework/UiLayer.h"
#include "reactive/Event.h"

namespace Quorvel::UiSystem {

// A window with the properties it was opened with (none for its own).
struct WindowHistoryEntry {
    std::shared_ptr<IWindowController> Window;
    std::shared_ptr<const IWindowProperties> Properties;
};

// The windows: exactly one is current; the windows opened before it wait in the history,
// and windows that ask to wait (Enqueue) in the pending queue until the current one closes.
// Each shown window is drawn over every window shown before it (the sorting order only grows).
// While a window's transition runs the layer asks for the screen to be blocked.
class UiWindowLayer final : public UiLayer<IWindowController> {
public:
    using UiLayer::UiLayer;

    void Initialize() override;
    void OpenWindow(const std::string& id, std::shared_ptr<const IWindowProperties> properties);
    // Closes the window when it is the current one.
    void Close(IWindowController& window);
    void CloseWindow(const std::string& id);
    void CloseCurrentWindow();
    // Every window hidden at once; no current window, the history emptied.
    void CloseAllWindows();

    IWindowController* CurrentWindow() const { return currentWindow_.get(); }
    int NextSortingOrder() const { return sortingOrder_; }
    std::size_t HistorySize() const { return history_.size(); }
    std::size_t QueueSize() const { return queue_.size(); }

    Quor::Reactive::Event<>& RequestScreenBlock() { return requestBlock_; }
    Quor::Reactive::Event<>& RequestScreenUnblock() { return requestUnblock_; }
    // The new current window, or nullptr.
    Quor::Reactive::Event<IWindowController*>& WindowChanged() { return windowChanged_; }

protected:
    void ProcessUiRegister(const std::shared_ptr<IWindowController>& ui) override;
    void ProcessUiUnregister(const std::string& id) override;

private:
    bool ShouldEnqueue(const IWindowController& window, const IWindowProperties* properties) const;
    void DoShow(WindowHistoryEntry entry);
    void StartTransition(IWindowController& window);
    void OnTransitionEnd(IUiController& window);

    std::deque<WindowHistoryEntry> queue_;
    std::vector<WindowHistoryEntry> history_;
    std::set<const IUiController*> transitioning_;
    std::shared_ptr<IWindowController> currentWindow_;
    int sortingOrder_ = 0;
    Quor::Reactive::Event<> requestBlock_;
    Quor::Reactive::Event<> requestUnblock_;
    Quor::Reactive::Event<IWindowController*> windowChanged_;
};

// The overlay groups: any number visible at once, outside the windows' history.
class UiGroupLayer final : public UiLayer<IGroupController> {
public:
    using UiLayer::UiLayer;
};

}  // namespace Quorvel::UiSystem
