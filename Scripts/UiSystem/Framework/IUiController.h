#pragma once

#include <array>
#include <memory>
#include <string>

#include "UiSystem/IWindowProperties.h"
#include "reactive/Event.h"

namespace Quorvel::Engine {
class GameObject;
}
namespace Quorvel::Engine::UI {
class Canvas;
}

namespace Quorvel::UiSystem {

class UiTransition;
using UiTransitions = std::array<std::shared_ptr<UiTransition>, 2>;  // enter, exit

// One screen (a window or an overlay group) as the screen framework drives it.
class IUiController {
public:
    virtual ~IUiController() = default;
    virtual const std::string& Id() const = 0;
    // Set when the enter transition has finished; cleared when the exit transition has.
    virtual bool IsVisible() const = 0;
    // The screen's object (its transform); nullptr once it is gone.
    virtual Engine::GameObject* Object() const = 0;
    virtual Engine::UI::Canvas* Canvas() const = 0;
    // Shows with new properties (of the screen's own properties type, else nothing happens).
    virtual void Show(std::shared_ptr<const IUiProperties> properties) = 0;
    virtual void Show() = 0;
    virtual void Hide(bool animate) = 0;
    virtual UiTransitions GetDefaultTransitions() const = 0;
    virtual void SetDefaultTransitions(UiTransitions transitions) = 0;

    using Notification = Quor::Reactive::Event<IUiController&>;
    virtual Notification& NotifyEnterTransitionFinished() = 0;
    virtual Notification& NotifyExitTransitionFinished() = 0;
    // The screen asks to be closed.
    virtual Notification& NotifyClose() = 0;
    virtual Notification& NotifyUiDestroyed() = 0;
};

class IWindowController : public IUiController {
public:
    virtual bool HideOnForegroundLost() const = 0;
    virtual bool IsPopup() const = 0;
    virtual UiSystem::WindowShowBehaviour WindowShowBehaviour() const = 0;
    virtual void SetSortingOrder(int sortingOrder) = 0;
};

enum class GroupPriority { Low = 0, Normal = 1, Tutorial = 2, Blocker = 3 };

// What a group is shown with.
class IGroupProperties : public IUiProperties {
public:
    virtual GroupPriority Priority() const = 0;
    virtual void SetPriority(GroupPriority priority) = 0;
};

class GroupProperties : public IGroupProperties {
public:
    GroupPriority Priority() const override { return priority_; }
    void SetPriority(GroupPriority priority) override { priority_ = priority; }

private:
    GroupPriority priority_ = GroupPriority::Low;
};

class IGroupController : public IUiController {
public:
    // The current properties' priority.
    virtual GroupPriority Priority() const = 0;
};

}  // namespace Quorvel::UiSystem
