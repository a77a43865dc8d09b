#pragma once

namespace Quorvel::UiSystem {

// Everything a screen is shown with.
class IUiProperties {
public:
    virtual ~IUiProperties() = default;
};

// How a window opened while another is current behaves: shown at once, or waiting in the
// pending queue until the current one closes.
enum class WindowShowBehaviour { ForceForeground = 0, Enqueue = 1 };

// What a window is opened with: its foreground behaviour, and whether these values stand
// (SuppressTemplateProperties) or the window's own authored ones replace them.
class IWindowProperties : public IUiProperties {
public:
    virtual WindowShowBehaviour WindowQueueShowBehaviour() const = 0;
    virtual void SetWindowQueueShowBehaviour(WindowShowBehaviour behaviour) = 0;
    virtual bool HideOnForegroundLost() const = 0;
    virtual void SetHideOnForegroundLost(bool hide) = 0;
    virtual bool IsPopup() const = 0;
    virtual void SetIsPopup(bool popup) = 0;
    virtual bool SuppressTemplateProperties() const = 0;
    virtual void SetSuppressTemplateProperties(bool suppress) = 0;
};

// The window properties every window carries (authored) and code hands in; window kinds
// with more to say derive from it.
class WindowProperties : public IWindowProperties {
public:
    // Hides on foreground lost, shown at once, not a popup, authored values apply.
    WindowProperties() = default;
    WindowProperties(bool suppressTemplateProperties, bool isPopup)
        : hideOnForegroundLost_(false),
          isPopup_(isPopup),
          suppressTemplateProperties_(suppressTemplateProperties) {}
    WindowProperties(WindowShowBehaviour showBehaviour, bool hideOnForegroundLost,
                     bool suppressTemplateProperties)
        : hideOnForegroundLost_(hideOnForegroundLost),
          windowShowBehaviour_(showBehaviour),
          suppressTemplateProperties_(suppressTemplateProperties) {}

    WindowShowBehaviour WindowQueueShowBehaviour() const override { return windowShowBehaviour_; }
    void SetWindowQueueShowBehaviour(WindowShowBehaviour behaviour) override {
        windowShowBehaviour_ = behaviour;
    }
    bool HideOnForegroundLost() const override { return hideOnForegroundLost_; }
    void SetHideOnForegroundLost(bool hide) override { hideOnForegroundLost_ = hide; }
    bool IsPopup() const override { return isPopup_; }
    void SetIsPopup(bool popup) override { isPopup_ = popup; }
    bool SuppressTemplateProperties() const override { return suppressTemplateProperties_; }
    void SetSuppressTemplateProperties(bool suppress) override { suppressTemplateProperties_ = suppress; }

private:
    bool hideOnForegroundLost_ = true;
    WindowShowBehaviour windowShowBehaviour_ = WindowShowBehaviour::ForceForeground;
    bool isPopup_ = false;
    bool suppressTemplateProperties_ = false;
};

}  // namespace Quorvel::UiSystem
