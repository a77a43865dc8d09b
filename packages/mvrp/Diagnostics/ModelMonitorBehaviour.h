#pragma once

#include <memory>
#include <vector>

namespace Quor::MVRP::Storage {
class IStorage;
}

namespace Quor::MVRP::Diagnostics {

// Holds the live storages so an inspector can list their models. Nothing in the game
// creates or reads it.
class ModelMonitorBehaviour {
public:
    void Init(std::vector<std::shared_ptr<Storage::IStorage>> storages) { Storages = std::move(storages); }

    std::vector<std::shared_ptr<Storage::IStorage>> Storages;
};

}  // namespace Quor::MVRP::Diagnostics
