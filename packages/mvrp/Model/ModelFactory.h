#pragma once

#include <functional>
#include <memory>
#include <type_traits>
#include <utility>

#include "mvrp/Model/ID.h"
#include "mvrp/Storage/IStorage.h"

namespace Quor::MVRP::Model {

// The creation contract of a kind: the model interface and its creation parameters.
template <class TModel, class... TParams>
class IModelFactory {
public:
    virtual ~IModelFactory() = default;
    virtual std::shared_ptr<TModel> Create(TParams... params) = 0;
};

// Creates models of one kind: gives each its id, builds it and adds it to the kind's
// storage, which announces it before Create returns (unless it suppresses announcements).
template <class TModel, class TConcreteModel, class... TParams>
class ModelFactory : public IModelFactory<TModel, TParams...> {
    static_assert(sizeof...(TParams) <= 5, "a kind has at most five creation parameters");

public:
    // Builds the concrete model from its id and creation parameters (and whatever
    // services the kind's installer captured). An empty builder builds it from the id and the
    // parameters alone.
    using Builder = std::function<std::shared_ptr<TConcreteModel>(int id, TParams... params)>;

    explicit ModelFactory(std::shared_ptr<Storage::IEntitiesStorage<TModel>> storage)
        : ModelFactory(std::move(storage), PlainBuilder()) {}
    ModelFactory(std::shared_ptr<Storage::IEntitiesStorage<TModel>> storage, Builder builder)
        : Storage(std::move(storage)), builder_(std::move(builder)) {}

    // The parameters are handed down the chain, not copied at every step.
    std::shared_ptr<TModel> Create(TParams... params) override {
        return CreateWithId(ID::Next(), std::forward<TParams>(params)...);
    }

    // With a given id (0 takes a fresh one); the counter rises to a given id, so later fresh
    // ids never repeat it.
    std::shared_ptr<TModel> Create(int id, TParams... params) {
        ID::RaiseTo(id);
        return CreateWithId(id, std::forward<TParams>(params)...);
    }
    virtual std::shared_ptr<TModel> CreateWithId(int id, TParams... params) {
        std::shared_ptr<TModel> model = Instantiate(id, std::forward<TParams>(params)...);
        Storage->Add(model);
        return model;
    }

    const std::shared_ptr<Storage::IEntitiesStorage<TModel>> Storage;

protected:
    // Builds a model and nothing else: it is not added to any storage.
    std::shared_ptr<TConcreteModel> Instantiate(int id, TParams... params) {
        if constexpr (kPlain) {
            if (!builder_) {
                return std::make_shared<TConcreteModel>(id, std::forward<TParams>(params)...);
            }
        }
        return builder_(id, std::forward<TParams>(params)...);
    }
    static constexpr bool kPlain = std::is_constructible_v<TConcreteModel, int, TParams...>;

public:
    // The builder of a kind that has none of its own: empty, so the factory builds the model from
    // its id and parameters, which the model must then take.
    static Builder PlainBuilder() {
        static_assert(kPlain,
                      "a kind without a builder of its own needs a constructor from (id, parameters)");
        return nullptr;
    }

private:
    Builder builder_;
};

}  // namespace Quor::MVRP::Model
