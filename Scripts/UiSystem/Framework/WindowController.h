#pragma once

#include <memory>
#include <string>

#include "UiSystem/Framework/UiController.h"
#include "UiSystem/IGroupVisibilityManager.h"
#include "UiSystem/IWindowVisibilityManager.h"

namespace Quorvel::UiSystem {

// A window: a screen of the window layer, with its foreground and queue behaviour (from the
// properties it holds), its canvas's sorting order and the moves to other windows.
// TProperties derives from WindowProperties.
template <class TProperties>
class WindowController : public UiController<TProperties, IWindowController> {
    using Base = UiController<TProperties, IWindowController>;

public:
    // The screen manager the window moves through (held weakly: the manager holds the screens).
    void Init(std::weak_ptr<IWindowVisibilityManager> windows,
              std::weak_ptr<IGroupVisibilityManager> groups) {
        windows_ = std::move(windows);
        groups_ = std::move(groups);
    }

    bool HideOnForegroundLost() const override { return this->Properties().HideOnForegroundLost(); }
    bool IsPopup() const override { return this->Properties().IsPopup(); }
    UiSystem::WindowShowBehaviour WindowShowBehaviour() const override {
        return this->Properties().WindowQueueShowBehaviour();
    }
    void SetSortingOrder(int sortingOrder) override {
        if (auto* canvas = this->Canvas()) {
            canvas->SetSortingOrder(sortingOrder);
        }
    }
    // Asks the window layer to close this window.
    virtual void Close() { this->CloseRequested().Raise(*this); }
    void PreviousWindow() { Close(); }
    // Hides every group without a transition, then opens that window.
    void GoToWindow(const std::string& windowId) {
        if (auto groups = groups_.lock()) {
            groups->HideAllGroups();
        }
        if (auto windows = windows_.lock()) {
            windows->OpenWindow(windowId, nullptr);
        }
    }
    void NextWindow(const std::string& id) { GoToWindow(id); }
    // Hides every group without a transition, then shows that group.
    void OpenGroup(const std::string& id) {
        if (auto groups = groups_.lock()) {
            groups->HideAllGroups();
            groups->ShowGroup(id);
        }
    }

protected:
    // A window is drawn over the other windows of its layer.
    void OnHierarchyChanged() override {
        Base::OnHierarchyChanged();
        this->GetGameObject().SetAsLastSibling();
    }
    // Unless the given properties suppress it, the window keeps its own foreground, queue and
    // popup behaviour over theirs.
    void SetProperties(const TProperties& properties) override {
        TProperties merged = properties;
        if (!merged.SuppressTemplateProperties()) {
            const auto& held = this->Properties();
            merged.SetHideOnForegroundLost(held.HideOnForegroundLost());
            merged.SetWindowQueueShowBehaviour(held.WindowQueueShowBehaviour());
            merged.SetIsPopup(held.IsPopup());
        }
        Base::SetProperties(merged);
    }

private:
    std::weak_ptr<IWindowVisibilityManager> windows_;
    std::weak_ptr<IGroupVisibilityManager> groups_;
};

// A window that is shown with plain window properties.
using WindowControllerBase = WindowController<WindowProperties>;

// The sorting layer of the overlay groups, above the windows'.
inline constexpr int GROUP_SORTING_LAYER = 1;

// An overlay group: shown over the windows, outside the window history.
template <class TProperties>
class GroupController : public UiController<TProperties, IGroupController> {
    using Base = UiController<TProperties, IGroupController>;

public:
    static constexpr const char* GROUP_SORTING_LAYER_NAME = "Groups";

    GroupPriority Priority() const override { return this->Properties().Priority(); }

protected:
    void OnEnable() override {
        Base::OnEnable();
        if (auto* canvas = this->Canvas(); canvas && !layered_) {
            layered_ = true;
            canvas->SetSortingLayer(GROUP_SORTING_LAYER);
        }
    }

private:
    bool layered_ = false;
};

using GroupControllerBase = GroupController<GroupProperties>;

}  // namespace Quorvel::UiSystem
