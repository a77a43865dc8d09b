#pragma once

#include <memory>
#include <string>
#include <vector>

#include "UiSystem/Framework/UiWindowLayer.h"
#include "UiSystem/IGroupVisibilityManager.h"
#include "UiSystem/IUiVisibilityManager.h"
#include "UiSystem/IWindowVisibilityManager.h"
#include "di/IInitializable.h"

namespace Quorvel::Engine {
class Camera;
}
namespace Quorvel::Engine::UI {
class EventSystem;
}

namespace Quorvel::UiSystem {

// Shows and hides every screen by its string id: windows through the window layer (one
// current, a history, a pending queue), overlay groups through the group layer. While a
// window's transition runs, the UI's event system is switched off, so no input reaches a
// screen that is still moving. Main thread only.
class UiManager final : public IUiVisibilityManager,
                        public IWindowVisibilityManager,
                        public IGroupVisibilityManager,
                        public Quor::DI::IInitializable {
public:
    // The layers place their screens under these objects (either may be null); the event
    // system (may be null) is what a screen block switches off; the camera (may be null)
    // becomes every screen canvas's world camera.
    UiManager(std::weak_ptr<Engine::GameObject> windowLayerObject,
              std::weak_ptr<Engine::GameObject> groupLayerObject,
              std::shared_ptr<Engine::UI::EventSystem> eventSystem, Engine::Camera* uiCamera);

    // The screens to register at Initialize, in order.
    void Init(std::vector<std::shared_ptr<IUiController>> controllers) {
        controllers_ = std::move(controllers);
    }
    void Initialize() override;

    void RegisterUi(const std::shared_ptr<IUiController>& controller);
    bool IsUiRegistered(const std::string& uiId) const;

    // Windows or groups by id.
    void ShowUi(const std::string& uiId) override;
    void HideUi(const std::string& uiId) override;
    void HideAll() override;

    void OpenWindow(const std::string& windowId,
                    std::shared_ptr<const IWindowProperties> properties) override;
    void OpenWindow(const std::string& windowId) { OpenWindow(windowId, nullptr); }
    void CloseWindow(const std::string& windowId) override;
    void CloseCurrentWindow() { windows_.CloseCurrentWindow(); }
    void CloseAllWindows() override { windows_.CloseAllWindows(); }
    // The registered window, or nullptr.
    std::shared_ptr<IWindowController> GetWindow(const std::string& id) const { return windows_.Find(id); }
    IWindowController* CurrentWindow() const { return windows_.CurrentWindow(); }
    Quor::Reactive::Event<IWindowController*>& WindowChanged() { return windows_.WindowChanged(); }

    void ShowGroup(const std::string& groupId) override { groups_.Show(groupId); }
    void ShowGroup(const std::string& groupId, std::shared_ptr<const IUiProperties> properties) override {
        groups_.Show(groupId, std::move(properties));
    }
    void HideGroup(const std::string& groupId) override { groups_.Hide(groupId, true); }
    bool IsGroupOpen(const std::string& groupId) const override;
    void HideAllGroups() override { groups_.HideAll(false); }

    const UiWindowLayer& Windows() const { return windows_; }

private:
    UiWindowLayer windows_;
    UiGroupLayer groups_;
    std::shared_ptr<Engine::UI::EventSystem> eventSystem_;
    Engine::Camera* uiCamera_;
    std::vector<std::shared_ptr<IUiController>> controllers_;
    std::vector<Quor::Reactive::Subscription> subscriptions_;
};

}  // namespace Quorvel::UiSystem
