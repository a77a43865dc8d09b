#pragma once

#include <memory>
#include <string>

#include "mvrp/Exceptions/QuorMVRPException.h"
#include "mvrp/Model/TextForm.h"
#include "mvrp/Storage/EntitiesStorage.h"

namespace Quor::MVRP::Storage {

// A storage that holds at most one model. A second model is taken out again (newest
// first, each with Removed) and the addition fails.
template <class TModel, class TConcrete, class TPresenter, class TInterface = ISingletonStorage<TModel>>
class SingletonEntityStorage : public EntitiesStorage<TModel, TConcrete, TPresenter, TInterface> {
    using Base = EntitiesStorage<TModel, TConcrete, TPresenter, TInterface>;

public:
    explicit SingletonEntityStorage(std::shared_ptr<typename Base::PresenterFactory> presenterFactory)
        : Base(std::move(presenterFactory)) {
        // Always the first handler of Added.
        (void)this->Added().Add([this](const std::shared_ptr<TModel>& model) { ValidateSingleton(model); });
    }

    bool IsSingleton() const override { return true; }

    std::shared_ptr<TModel> Value() const override {
        const auto& list = this->Entities();
        return list.empty() ? nullptr : list.front();
    }

private:
    void ValidateSingleton(const std::shared_ptr<TModel>&) {
        if (this->Entities().size() <= 1) {
            return;
        }
        while (this->Entities().size() > 1) {
            auto last = this->Entities().back();
            this->Remove(last);
        }
        throw Exceptions::QuorMVRPException("Attempted to create multiple singletons of model type " +
                                            Model::TypeName<TModel>() + " (" + Model::TypeName<TConcrete>() +
                                            ").");
    }
};

}  // namespace Quor::MVRP::Storage
