#pragma once

#include <functional>
#include <memory>
#include <type_traits>
#include <typeinfo>
#include <utility>

#include "mvrp/Model/IModel.h"
#include "reactive/CompositeDisposable.h"

namespace Quor::MVRP::Presenter {

// Binds one model to what shows or acts on it, for exactly as long as the model lives:
// it is disposed when the model is disposed.
template <class TModel>
class ReactivePresenter : public Reactive::IDisposable {
public:
    // The model owns its presenter (through its Disposing handlers), so the presenter
    // refers to the model without owning it; that keeps a never-disposed model collectable.
    explicit ReactivePresenter(const std::shared_ptr<TModel>& model) : model_(model.get()) {
        if (model_ != nullptr) {
            ownHook_ = static_cast<Model::IModel&>(*model_).SubscribeDisposing(
                [this](Model::IModel&) { Dispose(); });
        }
    }
    ReactivePresenter(const ReactivePresenter&) = delete;
    ReactivePresenter& operator=(const ReactivePresenter&) = delete;
    // Clean-up belongs in DisposeImpl: a presenter may also be destroyed with a model that
    // was never disposed, and then its model is already gone.
    ~ReactivePresenter() override = default;

    void BindDataSource() { BindDataSourceImpl(SharedModel()); }
    virtual void BindDataSourceImpl(const std::shared_ptr<TModel>& model) = 0;

    // Ends the presenter once: its subscriptions first, then its own clean-up.
    void Dispose() override {
        if (disposed_) {
            return;
        }
        disposed_ = true;
        subscriptions_.Dispose();
        DisposeImpl();
    }

    bool IsDisposed() const { return disposed_; }
    Reactive::CompositeDisposable& Subscriptions() { return subscriptions_; }

    // An owning handle of the model, for handing it to others while the presenter lives.
    std::shared_ptr<TModel> SharedModel() const {
        if (model_ == nullptr) {
            return nullptr;
        }
        auto shared = static_cast<const Model::IModel&>(*model_).weak_from_this().lock();
        return std::static_pointer_cast<TModel>(std::const_pointer_cast<Model::IModel>(shared));
    }

protected:
    virtual void DisposeImpl() {}

    TModel* model_;

private:
    Reactive::Subscription ownHook_;
    Reactive::CompositeDisposable subscriptions_;
    bool disposed_ = false;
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
        : builder_(
              [](const std::shared_ptr<TConcrete>& model) { return std::make_shared<TPresenter>(model); }),
          defaultBuilder_(true) {}
    explicit ReactivePresenterFactory(Builder builder) : builder_(std::move(builder)) {}
    virtual ~ReactivePresenterFactory() = default;

    // True when Create would only make an empty presenter that nobody but its model holds: it
    // binds nothing and its disposal does nothing, so a storage need not make it at all.
    bool MakesOnlyEmpty() const {
        return std::is_same_v<TPresenter, EmptyReactivePresenter<TConcrete>> && defaultBuilder_ &&
               typeid(*this) == typeid(ReactivePresenterFactory);
    }

    virtual std::shared_ptr<TPresenter> Create(const std::shared_ptr<TConcrete>& model) {
        auto presenter = builder_(model);
        presenter->BindDataSourceImpl(model);
        return presenter;
    }

private:
    Builder builder_;
    bool defaultBuilder_ = false;
};

}  // namespace Quor::MVRP::Presenter
