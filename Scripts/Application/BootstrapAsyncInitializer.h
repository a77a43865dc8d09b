#pragma once

#include <memory>
#include <vector>

#include "async-loading/AsyncInitializerBase.h"

namespace Quorvel::Application {

// The start-up sequence: the legacy migration, then the loading of every persistent
// container, then the late initializers in binding order.
class BootstrapAsyncInitializer final : public AsyncLoading::AsyncInitializerBase {
public:
    BootstrapAsyncInitializer(
        std::shared_ptr<AsyncLoading::IAsyncInitializable> migrationManager,
        std::shared_ptr<AsyncLoading::IAsyncInitializable> dataSyncer,
        std::vector<std::shared_ptr<AsyncLoading::ILateInitializable>> lateInitializables)
        : AsyncInitializerBase(std::move(lateInitializables)),
          migrationManager_(std::move(migrationManager)),
          dataSyncer_(std::move(dataSyncer)) {}

protected:
    std::vector<std::shared_ptr<AsyncLoading::IAsyncInitializable>> GetInitializationOrder() override {
        return {migrationManager_, dataSyncer_};
    }

private:
    std::shared_ptr<AsyncLoading::IAsyncInitializable> migrationManager_;
    std::shared_ptr<AsyncLoading::IAsyncInitializable> dataSyncer_;
};

}  // namespace Quorvel::Application
