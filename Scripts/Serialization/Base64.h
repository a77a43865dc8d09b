#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "mvrp/Serialization/Bytes.h"

namespace Quorvel::Serialization {

// Standard Base64 (standard alphabet, padded, no line breaks).
struct Base64 {
    static std::string Encode(const Quor::MVRP::Serialization::ByteBuffer& bytes);
    // Null for text that is not well-formed Base64.
    static std::optional<Quor::MVRP::Serialization::ByteBuffer> Decode(std::string_view text);
};

}  // namespace Quorvel::Serialization
