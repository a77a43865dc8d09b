#pragma once

#include <map>
#include <memory>
#include <string>

#include "addressable-handles/IAddressableLoader.h"
#include "engine/Assets/AssetCatalogue.h"
#include "reactive/Liveness.h"

namespace Quor::AddressableHandles {

// Starts the catalogue when made. Requests before the catalogue is ready are answered
// once it is; a loaded asset is answered at once; a load that cannot be started is logged
// and its stream fails. A load the catalogue fails (unknown key, wrong type) fails the
// stream too. Main thread only.
class AddressableLoader final : public IAddressableLoader {
public:
    explicit AddressableLoader(std::shared_ptr<Quorvel::Engine::AssetCatalogue> catalogue);
    AddressableLoader(const AddressableLoader&) = delete;
    AddressableLoader& operator=(const AddressableLoader&) = delete;

    std::shared_ptr<AssetStream<void>> LoadAssetToMemoryOfType(
        const Quorvel::Engine::AssetReference& reference, std::type_index type) override;
    void ReleaseOperationHandle(const std::string& assetGUID) override;

    bool HasOperation(const std::string& assetGUID) const { return operationHandles_.contains(assetGUID); }

private:
    static std::shared_ptr<AssetStream<void>> FromOperation(
        const std::shared_ptr<Quorvel::Engine::AssetLoadOperation>& operation);

    std::shared_ptr<Quorvel::Engine::AssetCatalogue> catalogue_;
    std::shared_ptr<Quorvel::Engine::EngineAsyncOperation> initHandle_;
    std::map<std::string, std::shared_ptr<Quorvel::Engine::AssetLoadOperation>> operationHandles_;
    Reactive::LivenessToken alive_;
};

}  // namespace Quor::AddressableHandles
