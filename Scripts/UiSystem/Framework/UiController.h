#pragma once

#include <memory>
#include <string>
#include <typeinfo>
#include <utility>

#include "UiSystem/Framework/IUiController.h"
#include "UiSystem/Framework/UiTransition.h"
#include "engine/Scene/Component.h"
#include "engine/Scene/GameObject.h"
#include "engine/UI/Canvas.h"
#include "logging/QuorLog.h"

namespace Quorvel::UiSystem {

namespace Detail {
// A type's readable name, for the wrong-properties message.
std::string ReadableTypeName(const std::type_info& type);
}  // namespace Detail

// The base of every screen: a component on the root object of its screen template, with the
// screen's id, its own properties (authored, replaced by those handed in on show), an enter and
// an exit transition and the four notifications. Show and hide go through the transitions:
// shown, the object is active and the screen visible once the enter transition reports its end;
// hidden, visible ends and the object is switched off once the exit transition reports its end.
// TInterface is IWindowController or IGroupController. Main thread only.
template <class TProperties, class TInterface>
class UiController : public Engine::Component, public TInterface {
public:
    UiController() : properties_(std::make_shared<TProperties>()) {}

    const std::string& Id() const override { return id_; }
    void SetId(std::string id) { id_ = std::move(id); }
    bool IsVisible() const override { return isVisible_; }
    Engine::GameObject* Object() const override {
        return HasGameObject() && !IsDestroyed() ? &GetGameObject() : nullptr;
    }
    // The canvas on the screen's own object (looked up again while there is none).
    Engine::UI::Canvas* Canvas() const override {
        if (!canvas_ && HasGameObject()) {
            canvas_ = GetGameObject().template GetComponent<Engine::UI::Canvas>();
        }
        return canvas_;
    }

    const TProperties& Properties() const { return *properties_; }
    // The authored properties (before the screen is created).
    void SetAuthoredProperties(const TProperties& properties) {
        properties_ = std::make_shared<TProperties>(properties);
    }
    const std::shared_ptr<UiTransition>& EnterTransition() const { return enterTransition_; }
    const std::shared_ptr<UiTransition>& ExitTransition() const { return exitTransition_; }
    void SetEnterTransition(std::shared_ptr<UiTransition> transition) {
        enterTransition_ = std::move(transition);
    }
    void SetExitTransition(std::shared_ptr<UiTransition> transition) {
        exitTransition_ = std::move(transition);
    }

    void Show(std::shared_ptr<const IUiProperties> properties) override {
        if (properties) {
            const auto* typed = dynamic_cast<const TProperties*>(properties.get());
            if (!typed) {
                Utilities::Logging::QuorLog::Error(
                    "Passed incorrect properties. expected " + Detail::ReadableTypeName(typeid(TProperties)) +
                    " but got " + Detail::ReadableTypeName(typeid(*properties)));
                return;
            }
            SetProperties(*typed);
        }
        Show();
    }
    void Show() override {
        OnHierarchyChanged();
        if (!isVisible_) {
            RunTransition(enterTransition_.get(), exitTransition_.get(), true);
            return;
        }
        GetGameObject().SetActive(true);
        enterFinished_.Raise(*this);
    }
    void Hide(bool animate) override {
        RunTransition(animate ? exitTransition_.get() : nullptr, enterTransition_.get(), false);
        OnHide();
    }

    UiTransitions GetDefaultTransitions() const override { return {enterTransition_, exitTransition_}; }
    void SetDefaultTransitions(UiTransitions transitions) override {
        enterTransition_ = std::move(transitions[0]);
        exitTransition_ = std::move(transitions[1]);
    }

    IUiController::Notification& NotifyEnterTransitionFinished() override { return enterFinished_; }
    IUiController::Notification& NotifyExitTransitionFinished() override { return exitFinished_; }
    IUiController::Notification& NotifyClose() override { return close_; }
    IUiController::Notification& NotifyUiDestroyed() override { return destroyed_; }

    // The creation step (also run by the first Awake): takes the canvas of the screen's own
    // object, then AddListeners, then AwakeImpl. Runs once.
    void Create() {
        if (created_) {
            return;
        }
        created_ = true;
        canvas_ = GetGameObject().template GetComponent<Engine::UI::Canvas>();
        AddListeners();
        AwakeImpl();
    }

protected:
    void Awake() override { Create(); }
    void OnDestroy() override {
        destroyed_.Raise(*this);
        enterFinished_.Clear();
        exitFinished_.Clear();
        close_.Clear();
        destroyed_.Clear();
        RemoveListeners();
        OnDestroyImpl();
    }

    virtual void AwakeImpl() {}
    virtual void OnDestroyImpl() {}
    virtual void AddListeners() {}
    virtual void RemoveListeners() {}
    // New properties arrived with a show.
    virtual void OnPropertiesSet() {}
    virtual void OnHide() {}
    virtual void SetProperties(const TProperties& properties) {
        properties_ = std::make_shared<TProperties>(properties);
        OnPropertiesSet();
    }
    virtual void OnHierarchyChanged() {}

    IUiController::Notification& CloseRequested() { return close_; }

private:
    // Starts `transition` (none: the end at once) after stopping what the opposite one still
    // does, so a screen that turns back mid-fade ends where it was sent.
    void RunTransition(UiTransition* transition, UiTransition* opposite, bool visible) {
        if (opposite) {
            opposite->Cancel();
        }
        auto& object = GetGameObject();
        object.SetActive(visible != object.ActiveSelf());
        auto end = [this, visible, alive = weak_from_this()] {
            if (alive.expired()) {
                return;
            }
            if (visible) {
                OnTransitionInFinished();
            } else {
                OnTransitionOutFinished();
            }
        };
        if (!transition) {
            end();
            return;
        }
        transition->Transition(object, std::move(end));
    }
    void OnTransitionInFinished() {
        isVisible_ = true;
        enterFinished_.Raise(*this);
    }
    void OnTransitionOutFinished() {
        isVisible_ = false;
        GetGameObject().SetActive(false);
        exitFinished_.Raise(*this);
    }

    std::shared_ptr<UiTransition> enterTransition_;
    std::shared_ptr<UiTransition> exitTransition_;
    std::shared_ptr<TProperties> properties_;
    std::string id_;
    IUiController::Notification enterFinished_;
    IUiController::Notification exitFinished_;
    IUiController::Notification close_;
    IUiController::Notification destroyed_;
    bool isVisible_ = false;
    bool created_ = false;
    mutable Engine::UI::Canvas* canvas_ = nullptr;
};

}  // namespace Quorvel::UiSystem
