/*
 * Routes calls made with a string id to the window layer or the group layer. Init stores the
 * controllers; Initialize then empties both layers, ties the window layer's block requests to the
 * event system and registers the controllers in order. Registration picks the layer by the
 * controller's interface, and later calls find the screen by asking the window layer first.
 */
#include "UiSystem/Framework/UiManager.h"

#include "engine/UI/Canvas.h"
#include "engine/UI/EventSystem.h"

namespace Quorvel::UiSystem {

using Utilities::Logging::QuorLog;

UiManager::UiManager(std::weak_ptr<Engine::GameObject> windowLayerObject,
                     std::weak_ptr<Engine::GameObject> groupLayerObject,
                     std::shared_ptr<Engine::UI::EventSystem> eventSystem, Engine::Camera* uiCamera)
    : windows_(std::move(windowLayerObject)),
      groups_(std::move(groupLayerObject)),
      eventSystem_(std::move(eventSystem)),
      uiCamera_(uiCamera) {}

void UiManager::Initialize() {
    // Both layers are emptied before the loop below; on a repeated call the same ids would
    // otherwise be refused as already registered.
    groups_.Initialize();
    windows_.Initialize();
    // Drops the handlers of an earlier call, so each block request is handled once.
    subscriptions_.clear();
    subscriptions_.push_back(windows_.RequestScreenBlock().Subscribe([this] {
        if (eventSystem_) {
            eventSystem_->SetEnabled(false);
        }
    }));
    subscriptions_.push_back(windows_.RequestScreenUnblock().Subscribe([this] {
        if (eventSystem_) {
            eventSystem_->SetEnabled(true);
        }
    }));
    for (const auto& controller : controllers_) {
        RegisterUi(controller);
    }
}

void UiManager::RegisterUi(const std::shared_ptr<IUiController>& controller) {
    if (!controller) {
        return;
    }
    if (auto* canvas = controller->Canvas(); canvas && uiCamera_) {
        canvas->SetWorldCamera(uiCamera_);
    }
    // The window interface is tested first; a controller that is neither a window nor a group is
    // ignored without a message.
    if (auto window = std::dynamic_pointer_cast<IWindowController>(controller)) {
        windows_.RegisterUi(window);
    } else if (auto group = std::dynamic_pointer_cast<IGroupController>(controller)) {
        groups_.RegisterUi(group);
    }
}

bool UiManager::IsUiRegistered(const std::string& uiId) const {
    return windows_.IsUiRegistered(uiId) || groups_.IsUiRegistered(uiId);
}

// Each layer checks for duplicate ids only among its own screens, so an id present in both means
// the window here and in HideUi.
void UiManager::ShowUi(const std::string& uiId) {
    if (windows_.IsUiRegistered(uiId)) {
        OpenWindow(uiId);
    } else if (groups_.IsUiRegistered(uiId)) {
        ShowGroup(uiId);
    } else {
        QuorLog::Debug("Tried to open Screen id " + uiId + " but it's not registered as Window or Group!");
    }
}

void UiManager::HideUi(const std::string& uiId) {
    if (windows_.IsUiRegistered(uiId)) {
        CloseWindow(uiId);
    } else if (groups_.IsUiRegistered(uiId)) {
        HideGroup(uiId);
    } else {
        QuorLog::Debug("Tried to hide ui with id " + uiId + " but it's not registered as Window or Group!");
    }
}

void UiManager::HideAll() {
    CloseAllWindows();
    HideAllGroups();
}

void UiManager::OpenWindow(const std::string& windowId, std::shared_ptr<const IWindowProperties> properties) {
    windows_.OpenWindow(windowId, std::move(properties));
}

void UiManager::CloseWindow(const std::string& windowId) {
    windows_.CloseWindow(windowId);
}

// An unknown id gives false without a log entry, as Find is used and not Lookup. A group counts as
// open once its enter transition has reported its end.
bool UiManager::IsGroupOpen(const std::string& groupId) const {
    auto group = groups_.Find(groupId);
    return group && group->IsVisible();
}

}  // namespace Quorvel::UiSystem
