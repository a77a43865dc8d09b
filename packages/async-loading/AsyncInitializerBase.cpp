/*
 * Drives start-up as a chain: it fetches the ordered steps, builds their combined progress, then
 * starts a step only after the one before has finished. A step still pending leaves a callback
 * that re-enters the loop at the next index, so control may return to the caller long before the
 * late initializers run. Only Error results are logged; NotFound passes silently.
 */
#include "async-loading/AsyncInitializerBase.h"

#include <fmt/format.h>

#include "async-loading/ResultExtensions.h"
#include "logging/ExceptionText.h"

namespace Quorvel::AsyncLoading {

void AsyncInitializerBase::Initialize() {
    steps_ = GetInitializationOrder();
    // Built before the first step starts, so that it already follows the steps when they begin to
    // report.
    progress_ = std::make_unique<ProgressReactiveProperty>(steps_);
    RunStep(0);
}

void AsyncInitializerBase::RunStep(std::size_t index) {
    // Steps that complete at once run in this loop, so a long sequence does not nest.
    while (index < steps_.size()) {
        const std::string message =
            fmt::format("Failed to initialize {0}", Utilities::Logging::TypeNameOf(*steps_[index]));
        // A step that throws instead of reporting counts as a failed step: start-up goes on.
        auto operation = AsyncOperation<Result>::FromResult(Result(Status::Error));
        try {
            operation = steps_[index]->InitializeAsync();
        } catch (...) {
            operation = AsyncOperation<Result>::FromResult(Result(std::current_exception()));
        }
        if (!operation.IsDone()) {
            operation.Then([this, alive = alive_.Watch(), index, message](const Result& result) {
                if (alive.Alive()) {
                    ResultExtensions::HandleError(result, message);
                    RunStep(index + 1);
                }
            });
            // The callback resumes at index + 1; falling through here would run the late
            // initializers too early.
            return;
        }
        ResultExtensions::HandleError(operation.Value(), message);
        ++index;
    }
    for (const auto& late : lateInitializables_) {
        try {
            late->Initialize();
        } catch (...) {
            ResultExtensions::HandleError(
                Result(std::current_exception()),
                fmt::format("Failed to initialize {0}", Utilities::Logging::TypeNameOf(*late)));
        }
    }
    complete_ = true;
}

void AsyncInitializerBase::Dispose() {
    if (progress_) {
        progress_->Dispose();
    }
}

}  // namespace Quorvel::AsyncLoading
