#pragma once

#include <cstddef>
#include <memory>
#include <vector>

#include "mvrp/Storage/IStorage.h"

namespace Quor::MVRP::Storage {

// Allocation-free queries by index; the count is read once, so a query must not add
// models to or remove models from the storage it walks.
struct StorageExtensions {
    template <class TModel, class Query>
    static std::shared_ptr<TModel> FirstOrDefault(const IEntitiesStorage<TModel>& storage, Query&& query) {
        const std::size_t count = storage.Entities().size();
        for (std::size_t i = 0; i < count; ++i) {
            const auto& entity = storage.Entities()[i];
            if (query(entity)) {
                return entity;
            }
        }
        return nullptr;
    }

    template <class TModel, class Query>
    static void WhereNonAlloc(const IEntitiesStorage<TModel>& storage, Query&& query,
                              std::vector<std::shared_ptr<TModel>>& results) {
        results.clear();
        const std::size_t count = storage.Entities().size();
        for (std::size_t i = 0; i < count; ++i) {
            const auto& entity = storage.Entities()[i];
            if (query(entity)) {
                results.push_back(entity);
            }
        }
    }
};

}  // namespace Quor::MVRP::Storage
