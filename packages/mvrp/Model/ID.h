#pragma once

#include <atomic>

namespace Quor::MVRP::Model {

// The process-wide model id counter. Ids only rise; the first fresh id is 1.
class ID {
public:
    static int Next() { return counter_.fetch_add(1, std::memory_order_relaxed) + 1; }

private:
    static inline std::atomic<int> counter_{0};
};

}  // namespace Quor::MVRP::Model
