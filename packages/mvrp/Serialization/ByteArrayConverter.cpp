#include "mvrp/Serialization/ByteArrayConverter.h"

#include <cstring>

namespace Quor::MVRP::Serialization {

std::string SerializationException::InnerMessage() const {
    if (!InnerException()) {
        return "No inner exception.";
    }
    try {
        std::rethrow_exception(InnerException());
    } catch (const std::exception& e) {
        return e.what();
    } catch (...) {
        return "Unknown inner exception.";
    }
}

void ByteArrayConverter::Require(std::size_t count) const {
    if (count > Remaining()) {
        throw EndOfDataException("Read of " + std::to_string(count) + " bytes at position " + std::to_string(_marker) +
                                 " passes the end of " + std::to_string(_bytes.size()) + " bytes");
    }
}

std::int32_t ByteArrayConverter::ReadInt() {
    Require(4);
    std::int32_t value = Bytes::IntAt(_bytes, _marker);
    _marker += 4;
    return value;
}

float ByteArrayConverter::ReadFloat() {
    auto bits = static_cast<std::uint32_t>(ReadInt());
    float value;
    std::memcpy(&value, &bits, sizeof value);
    return value;
}

bool ByteArrayConverter::ReadBool() {
    Require(1);
    return _bytes[_marker++] != 0;
}

std::string ByteArrayConverter::ReadString() {
    std::int32_t count = ReadInt();
    if (count < 0) {
        throw EndOfDataException("Negative string length " + std::to_string(count));
    }
    Require(static_cast<std::size_t>(count));
    std::string text(reinterpret_cast<const char*>(_bytes.data() + _marker), static_cast<std::size_t>(count));
    _marker += static_cast<std::size_t>(count);
    return text;
}

glm::vec3 ByteArrayConverter::ReadVector3() {
    float x = ReadFloat();
    float y = ReadFloat();
    float z = ReadFloat();
    return {x, y, z};
}

}  // namespace Quor::MVRP::Serialization
