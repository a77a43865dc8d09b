#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <utility>

#include "GlobeInput/CustomInputModule.h"
#include "GlobeInput/GestureGlobeInput.h"
#include "GlobeInput/IContextualInputSettings.h"
#include "GlobeInput/IControllableInput.h"
#include "GlobeInput/IInput.h"
#include "GlobeInput/InputSignal.h"
#include "engine/Render/Camera.h"
#include "engine/Render/Physics.h"
#include "engine/UI/EventSystem.h"
#include "logging/QuorLog.h"

namespace Quorvel::GlobeInput {

// The services a globe expectation casts with: the cast settings, the camera that turns
// screen points into rays (the game camera; none: nothing is hit) and the UI's event system.
struct GlobeCastServices {
    std::shared_ptr<const IContextualInputSettings> Settings;
    std::function<const Engine::Camera*()> RaycastCamera = [] { return Engine::Camera::Main(); };
    std::shared_ptr<const Engine::UI::EventSystem> Events;
};

// A globe expectation over one recognizer. A completed gesture (its ended update) casts at
// its focus under the expectation's constraint and passes the hit, or fails on a miss; a
// gesture whose press began over the UI is ignored. A pass keeps the expectation armed: it
// ends by failure, DropExpectation or a new ExpectInput.
template <class TDataInput, class TRecognizer>
class ContextualGlobeInput : public GestureGlobeInput<TRecognizer>,
                             public IInput<TDataInput, InputSignal>,
                             public IControllableInput<InputSignal> {
public:
    using typename IInput<TDataInput, InputSignal>::PassCallback;
    using typename IInput<TDataInput, InputSignal>::FailCallback;

    ContextualGlobeInput(std::shared_ptr<Gestures::GestureDispatcher> dispatcher,
                         std::shared_ptr<TRecognizer> recognizer, GlobeCastServices services)
        : GestureGlobeInput<TRecognizer>(std::move(dispatcher), std::move(recognizer)),
          services_(std::move(services)) {}

    void ExpectInput(TDataInput data, PassCallback onPassed, FailCallback onFailed) override {
        if (onPassed_ || onFailed_) {
            Utilities::Logging::QuorLog::Warning("Input expectation override!");
            Fail();
        }
        InputData = std::move(data);
        onPassed_ = std::move(onPassed);
        onFailed_ = std::move(onFailed);
        this->Resume();
    }

    void DropExpectation() override {
        this->Suspend();
        onPassed_ = nullptr;
        onFailed_ = nullptr;
    }

    void Fail() override {
        auto onFailed = std::move(onFailed_);
        DropExpectation();
        if (onFailed) {
            onFailed();
        }
    }

    void Pass(const InputSignal& signal) override {
        // A copy: the callback may arm or drop expectations, replacing the stored one.
        if (auto onPassed = onPassed_) {
            onPassed(signal);
        }
    }

    bool IsExpecting() const { return onPassed_ || onFailed_; }
    const GlobeCastServices& Services() const { return services_; }

protected:
    // The tap handling; true when the update was a completed gesture that was cast.
    bool HandleTap(TRecognizer& recognizer) {
        const auto* module = CurrentModule();
        if (!module) {
            return false;
        }
        const auto state = recognizer.State();
        if (state == Gestures::GestureState::Possible || state == Gestures::GestureState::Began) {
            currentTapOverGui_ = module->IsHoveringUi();
        }
        if (state != Gestures::GestureState::Ended || currentTapOverGui_) {
            return false;
        }
        if (auto signal = RaycastAt(recognizer.Focus())) {
            Pass(*signal);
        } else {
            Fail();
        }
        return true;
    }

    const CustomInputModule* CurrentModule() const {
        return services_.Events
                   ? dynamic_cast<const CustomInputModule*>(services_.Events->CurrentInputModule())
                   : nullptr;
    }

    // A ray from the camera through the point against the constraint's layers, then a
    // sphere cast of the settings' radius along it.
    std::optional<InputSignal> RaycastAt(const glm::vec2& screenPoint) const {
        const Engine::Camera* camera = services_.RaycastCamera ? services_.RaycastCamera() : nullptr;
        if (!camera || !services_.Settings) {
            return std::nullopt;
        }
        const Engine::Ray ray = camera->ScreenPointToRay(glm::vec3(screenPoint, 0.0f));
        const int mask = services_.Settings->GetMaskForConstraint(InputData.PositionConstraint());
        auto hit = Engine::Physics::Raycast(ray, Engine::Physics::Infinity, mask);
        if (!hit) {
            hit = Engine::Physics::SphereCast(ray, services_.Settings->SphereCastRadius(),
                                              Engine::Physics::Infinity, mask);
        }
        if (!hit || !hit->HitCollider) {
            return std::nullopt;
        }
        return InputSignal{hit->HitCollider->GetGameObject().shared_from_this(), hit->Point};
    }

    TDataInput InputData{};

private:
    GlobeCastServices services_;
    PassCallback onPassed_;
    FailCallback onFailed_;
    bool currentTapOverGui_ = false;
};

}  // namespace Quorvel::GlobeInput
