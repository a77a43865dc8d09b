#pragma once

#include <memory>
#include <vector>

#include "Data/TextAsset.h"
#include "data-management/DataRepository.h"
#include "di/IInstaller.h"

namespace Quorvel::Data {

// Binds the store of balancing tables, parsed from the shipped data documents, and StaticData,
// created eagerly so the documents are parsed while the root container starts.
class DataRepositoryInstaller final : public Quor::DI::IInstaller {
public:
    explicit DataRepositoryInstaller(std::vector<TextAsset> assets)
        : assets_(std::make_shared<const std::vector<TextAsset>>(std::move(assets))) {}

    // 1. IDataRepositoryReader: a single DataRepository made by Initialize on first use;
    // 2. StaticData: single, eager.
    void InstallBindings(Quor::DI::Container& container) override;

    // Parses every document in order into a new store. A document that fails is logged and the next
    // one is parsed; what the failed one held up to its failure stays.
    std::shared_ptr<Quor::DataManagement::DataRepository> Initialize() const;

private:
    std::shared_ptr<const std::vector<TextAsset>> assets_;
};

}  // namespace Quorvel::Data
