#include "persistent-data/Threading/ThreadedExecutor.h"

namespace Quorvel::PersistentData::Threading {

ThreadedExecutor::ThreadedExecutor(MainThreadQueue mainThread, std::size_t workerThreads)
    : mainThread_(std::move(mainThread)), workers_(workerThreads) {}

void ThreadedExecutor::RunOnWorker(std::function<void()> job) {
    workers_.Post(std::move(job));
}

void ThreadedExecutor::RunOnMainThread(std::function<void()> job) {
    mainThread_(std::move(job));
}

}  // namespace Quorvel::PersistentData::Threading
