#pragma once

#include <functional>
#include <string>
#include <utility>

#include "mvrp/Serialization/ByteArrayConverter.h"
#include "mvrp/Serialization/Bytes.h"

namespace Quor::MVRP::Serialization {

// One saved property of a model: its name (for logs only), how to make its bytes and
// how to read them back. The bytes are untagged, so reader and writer must agree on order.
struct PropertySerialization {
    std::string Name;
    std::function<ByteBuffer()> Get;
    std::function<void(ByteArrayConverter&)> Set;
};

// A saved string: byte count, then UTF-8.
struct StringPropertySerialization {
    static ByteBuffer GetStringBytes(const std::function<std::string()>& getter) { return Bytes::OfString(getter()); }
    static void SetStringBytes(ByteArrayConverter& converter, const std::function<void(std::string)>& setter) {
        setter(converter.ReadString());
    }
    static PropertySerialization Create(std::string name, std::function<std::string()> getter,
                                        std::function<void(std::string)> setter) {
        return PropertySerialization{std::move(name), [getter] { return GetStringBytes(getter); },
                                     [setter](ByteArrayConverter& c) { SetStringBytes(c, setter); }};
    }
};

}  // namespace Quor::MVRP::Serialization
