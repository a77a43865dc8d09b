#pragma once

#include <functional>
#include <memory>
#include <utility>

#include "mvrp/Model/IModel.h"
#include "reactive/CompositeDisposable.h"

namespace Quor::MVRP::Presenter {

// Binds one model to what shows or acts on it, for exactly as long as the model lives:
// it is disposed when the model is disposed.
template <class TModel>
class ReactivePresenter : public Reactive::IDisposable {
public:
    explicit ReactivePresenter(std::shared_ptr<TModel> model) : _model(std::move(model)) {
        if (_model) {
            ownHook_ = static_cast<Model::IModel&>(*_model).AddDisposing([this](Model::IModel&) { Dispose(); });
        }
    }
    ReactivePresenter(const ReactivePresenter&) = delete;
    ReactivePresenter& operator=(const ReactivePresenter&) = delete;
    ~ReactivePresenter() override {
        if (_model) {
            static_cast<Model::IModel&>(*_model).RemoveDisposing(ownHook_);
        }
    }

    void BindDataSource() { BindDataSourceImpl(_model); }
    virtual void BindDataSourceImpl(const std::shared_ptr<TModel>& model) = 0;

    // Ends the presenter once: its subscriptions first, then its own clean-up.
    void Dispose() override {
        if (_disposed) {
            return;
        }
        _disposed = true;
        subscriptions_.Dispose();
        DisposeImpl();
    }

    bool IsDisposed() const { return _disposed; }
    Reactive::CompositeDisposable& Subscriptions() { return subscriptions_; }
    const std::shared_ptr<TModel>& PresentedModel() const { return _model; }

protected:
    virtual void DisposeImpl() {}

    std::shared_ptr<TModel> _model;

private:
    Reactive::CompositeDisposable subscriptions_;
    Reactive::HandlerId ownHook_ = 0;
    bool _disposed = false;
};

// A presenter for kinds whose models show nothing.
template <class TModel>
class EmptyReactivePresenter final : public ReactivePresenter<TModel> {
public:
    using ReactivePresenter<TModel>::ReactivePresenter;
    void BindDataSourceImpl(const std::shared_ptr<TModel>&) override {}
};

// Builds and binds one presenter per announced model.
template <class TConcrete, class TPresenter>
class ReactivePresenterFactory {
public:
    using Builder = std::function<std::shared_ptr<TPresenter>(const std::shared_ptr<TConcrete>&)>;

    ReactivePresenterFactory()
        : builder_([](const std::shared_ptr<TConcrete>& model) { return std::make_shared<TPresenter>(model); }) {}
    explicit ReactivePresenterFactory(Builder builder) : builder_(std::move(builder)) {}
    virtual ~ReactivePresenterFactory() = default;

    virtual std::shared_ptr<TPresenter> Create(const std::shared_ptr<TConcrete>& model) {
        auto presenter = builder_(model);
        presenter->BindDataSourceImpl(model);
        return presenter;
    }

private:
    Builder builder_;
};

}  // namespace Quor::MVRP::Presenter
