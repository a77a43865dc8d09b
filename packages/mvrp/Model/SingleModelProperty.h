#pragma once

#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "mvrp/Model/IModel.h"
#include "mvrp/Model/SingleProperty.h"

namespace Quor::MVRP::Model {

// A reference to another model that clears itself (emits null) when that model is
// disposed. It neither owns nor disposes the model it holds.
template <class TModel>
class SingleModelProperty : public SingleProperty<std::shared_ptr<TModel>> {
public:
    using Pointer = std::shared_ptr<TModel>;
    // Called after the reference took a model (or null) and watches it.
    using ReferenceHook = std::function<void(IModel*)>;

    SingleModelProperty() = default;
    explicit SingleModelProperty(Pointer initialValue) : SingleProperty<Pointer>(initialValue) { Watch(); }

    void SetValue(Pointer value) override {
        watch_.Dispose();
        SingleProperty<Pointer>::SetValue(std::move(value));
        if (!disposed_) {
            Watch();
            IModel* held = AsModel(this->Value());
            for (const auto& hook : hooks_) {
                hook(held);
            }
        }
    }

    // Runs `hook` now with the held model and after every later set; used by cascades.
    void AddReferenceHook(ReferenceHook hook) {
        hook(AsModel(this->Value()));
        hooks_.push_back(std::move(hook));
    }

    void Dispose() override {
        disposed_ = true;
        watch_.Dispose();
        hooks_.clear();
        SingleProperty<Pointer>::Dispose();
    }

private:
    static IModel* AsModel(const Pointer& p) { return p ? static_cast<IModel*>(p.get()) : nullptr; }

    void Watch() {
        if (IModel* model = AsModel(this->Value())) {
            watch_ = model->SubscribeDisposing([this](IModel& disposing) { OnValueDisposing(disposing); });
        }
    }

    void OnValueDisposing(IModel&) {
        watch_.Dispose();
        SetValue(nullptr);
    }

    Reactive::Subscription watch_;
    std::vector<ReferenceHook> hooks_;
    bool disposed_ = false;
};

}  // namespace Quor::MVRP::Model
