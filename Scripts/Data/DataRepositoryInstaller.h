#pragma once

#include <memory>
#include <vector>

#include "Data/TextAsset.h"
#include "data-management/DataRepository.h"

namespace Quorvel::Data {

// Builds the store of balancing tables from the shipped data documents.
class DataRepositoryInstaller {
public:
    explicit DataRepositoryInstaller(std::vector<TextAsset> assets) : assets_(std::move(assets)) {}

    // Parses every document in order into a new store. A document that fails is logged and the next
    // one is parsed; what the failed one held up to its failure stays.
    std::shared_ptr<Quor::DataManagement::DataRepository> Initialize() const;

private:
    std::vector<TextAsset> assets_;
};

}  // namespace Quorvel::Data
