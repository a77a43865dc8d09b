/*
 * Starts the items in one pass, then gathers their results in a shared block that the callbacks
 * keep alive after the call returns. The last result to arrive completes the returned operation,
 * so an item that reports a failure does not cut the others short.
 */
#include "async-loading/ParallelAsyncInitializable.h"

#include <optional>

namespace Quorvel::AsyncLoading {

ParallelAsyncInitializable::ParallelAsyncInitializable(
    std::vector<std::shared_ptr<IAsyncInitializable>> initializables)
    : initializables_(std::move(initializables)),
      progress_(std::make_unique<ProgressReactiveProperty>(initializables_)) {}

AsyncOperation<Result> ParallelAsyncInitializable::InitializeAsync() {
    struct Gather {
        AsyncOperationSource<Result> source;
        std::vector<std::optional<Result>> results;
        std::size_t pending = 0;
    };
    auto gather = std::make_shared<Gather>();
    gather->results.resize(initializables_.size());
    // With two items this starts at 3 and reaches 0 after both results and the closing
    // finishOne(). An empty list starts at 1, so that closing call alone completes it with Ok.
    gather->pending = initializables_.size() + 1;  // +1 until every item has started
    auto finishOne = [gather] {
        if (--gather->pending > 0) {
            return;
        }
        // Each slot is filled by now, since a callback stores its result before counting down.
        for (const auto& result : gather->results) {
            if (result->Status() != Status::Ok) {
                gather->source.SetResult(*result);
                return;
            }
        }
        gather->source.SetResult(Result::CreateOk());
    };
    std::vector<AsyncOperation<Result>> started;
    started.reserve(initializables_.size());
    for (const auto& item : initializables_) {
        started.push_back(item->InitializeAsync());
    }
    for (std::size_t i = 0; i < started.size(); ++i) {
        started[i].Then([gather, finishOne, i](const Result& result) {
            gather->results[i] = result;
            finishOne();
        });
    }
    finishOne();
    return gather->source.Operation();
}

}  // namespace Quorvel::AsyncLoading
