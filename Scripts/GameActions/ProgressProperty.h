#pragma once

#include <string>
#include <utility>

#include "mvrp/Model/SingleProperty.h"
#include "reactive/Event.h"

namespace Quorvel::GameActions {

// The progress of a running action while its controller keeps it instead of the progress
// cells that nobody watches (the action's own and the composite following it). `held`
// clears as soon as one of those cells lets go, so the controller writes through again.
struct HeldProgress {
    float value = 0.0f;
    bool held = false;
};

// An action's progress cell. While held, its value lives in a HeldProgress: every read
// goes there, and a new observer, a first ValueChanged handler or a set first brings the
// cell up to date and lets go, so they see the exact value and then every change.
class ProgressProperty final : public Quor::MVRP::Model::SingleProperty<float> {
public:
    explicit ProgressProperty(float initialValue) : SingleProperty(initialValue) {
        ValueChanged().SetFirstHandlerHook(
            [](void* cell) { static_cast<ProgressProperty*>(cell)->Release(); }, this);
    }
    ~ProgressProperty() override { Release(); }

    const float& Value() const { return hold_ != nullptr ? hold_->value : SingleProperty::Value(); }
    void SetValue(float value) override {
        Release();
        SingleProperty::SetValue(value);
    }

    using SingleProperty::Subscribe;
    Quor::Reactive::Subscription Subscribe(Quor::Reactive::Observer<float> observer) override {
        Release();
        return SingleProperty::Subscribe(std::move(observer));
    }

    void Dispose() override {
        Release();
        SingleProperty::Dispose();
    }
    std::string ToString() const override { return Quor::MVRP::Model::ToText(Value()); }

    // Lets `hold` keep the value from now on; only for a cell nobody watches, and `hold`
    // must carry the cell's value or the value the next step sets in it.
    void Hold(HeldProgress& hold) { hold_ = &hold; }
    bool IsHeld() const { return hold_ != nullptr; }
    // Takes the held value back into the cell (telling nobody: nobody watches a held cell).
    void Release() {
        if (hold_ == nullptr) {
            return;
        }
        HeldProgress* hold = hold_;
        hold_ = nullptr;
        hold->held = false;
        SingleProperty::SetValue(hold->value);
    }

private:
    HeldProgress* hold_ = nullptr;
};

}  // namespace Quorvel::GameActions
