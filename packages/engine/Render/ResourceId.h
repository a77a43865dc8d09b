#pragma once

#include <atomic>
#include <cstdint>

namespace Quorvel::Engine {

// A fresh id for a mesh or a texture; never 0.
inline std::uint64_t NextResourceId() {
    static std::atomic<std::uint64_t> next{0};
    return ++next;
}

}  // namespace Quorvel::Engine
