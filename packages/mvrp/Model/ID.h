#pragma once

#include <atomic>
#include <limits>

#include "mvrp/Exceptions/QuorMVRPException.h"

namespace Quor::MVRP::Model {

// The process-wide model id counter. Ids only rise; the first fresh id is 1.
class ID {
public:
    // Never wraps: a wrapped counter would hand out ids that are already taken.
    static int Next() {
        int current = counter_.load(std::memory_order_relaxed);
        do {
            if (current == std::numeric_limits<int>::max()) {
                throw Exceptions::QuorMVRPException("No fresh model ids are left");
            }
        } while (!counter_.compare_exchange_weak(current, current + 1, std::memory_order_relaxed));
        return current + 1;
    }

    // Moves the counter up to `id` when it is below it, so fresh ids never meet a model that
    // was given its id (a loaded one, say). Lower ids leave it where it is.
    static void RaiseTo(int id) {
        int current = counter_.load(std::memory_order_relaxed);
        while (current < id && !counter_.compare_exchange_weak(current, id, std::memory_order_relaxed)) {
        }
    }

    // The highest id handed out or raised to so far: unchanged across a stretch in which no
    // model was made.
    static int Last() { return counter_.load(std::memory_order_relaxed); }

private:
    static inline std::atomic<int> counter_{0};
};

}  // namespace Quor::MVRP::Model
