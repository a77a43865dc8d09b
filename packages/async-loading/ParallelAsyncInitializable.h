#pragma once

#include <memory>
#include <vector>

#include "async-loading/IAsyncInitializable.h"
#include "async-loading/ProgressReactiveProperty.h"

namespace Quorvel::AsyncLoading {

// Runs several initializers at once. Its result is the first one, in list order, that
// is not Ok, else Ok; its progress is their combined progress.
class ParallelAsyncInitializable final : public IAsyncInitializable {
public:
    explicit ParallelAsyncInitializable(std::vector<std::shared_ptr<IAsyncInitializable>> initializables);

    Quor::Reactive::IObservable<float>& Progress() override { return *progress_; }
    AsyncOperation<Result> InitializeAsync() override;

private:
    std::vector<std::shared_ptr<IAsyncInitializable>> initializables_;
    std::unique_ptr<ProgressReactiveProperty> progress_;
};

}  // namespace Quorvel::AsyncLoading
