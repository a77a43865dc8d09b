#pragma once

#include <concepts>
#include <functional>
#include <string>
#include <utility>

#include "mvrp/Serialization/ByteArrayConverter.h"
#include "mvrp/Serialization/Bytes.h"

namespace Quor::MVRP::Serialization {

// One saved property of a model: its name (for logs only), how to append its bytes and
// how to read them back. The bytes are untagged, so reader and writer must agree on order.
struct PropertySerialization {
    // `write` appends to a buffer, or returns the bytes (a composite value made apart).
    template <class Write>
    PropertySerialization(std::string name, Write write, std::function<void(ByteArrayConverter&)> set)
        : Name(std::move(name)), Set(std::move(set)) {
        if constexpr (std::invocable<Write&, ByteBuffer&>) {
            Append = std::move(write);
        } else {
            Append = [get = std::move(write)](ByteBuffer& out) {
                ByteBuffer bytes = get();
                out.insert(out.end(), bytes.begin(), bytes.end());
            };
        }
    }

    std::string Name;
    std::function<void(ByteBuffer&)> Append;
    std::function<void(ByteArrayConverter&)> Set;
};

}  // namespace Quor::MVRP::Serialization
