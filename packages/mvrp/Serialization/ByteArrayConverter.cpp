#include "mvrp/Serialization/ByteArrayConverter.h"

#include <string>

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

namespace {

[[noreturn]] void FailRead(const std::string& what, std::size_t position) {
    throw EndOfDataException("Saved bytes: " + what + " at byte " + std::to_string(position));
}

}  // namespace

QuorUtilities::DataUtilities::ByteReader ByteArrayConverter::Reader() const {
    return QuorUtilities::DataUtilities::ByteReader(_bytes, FailRead, _marker);
}

std::int32_t ByteArrayConverter::ReadInt() {
    auto r = Reader();
    const std::int32_t value = r.I32();
    _marker = r.Position();
    return value;
}

float ByteArrayConverter::ReadFloat() {
    auto r = Reader();
    const float value = r.F32();
    _marker = r.Position();
    return value;
}

bool ByteArrayConverter::ReadBool() {
    auto r = Reader();
    const bool value = r.Bool();
    _marker = r.Position();
    return value;
}

std::string ByteArrayConverter::ReadString() {
    const std::int32_t count = ReadInt();
    if (count < 0) {
        throw EndOfDataException("Negative string length " + std::to_string(count));
    }
    auto r = Reader();
    std::string text = r.Text(static_cast<std::size_t>(count));
    _marker = r.Position();
    return text;
}

glm::vec3 ByteArrayConverter::ReadVector3() {
    auto r = Reader();
    const glm::vec3 value = r.Vec3();
    _marker = r.Position();
    return value;
}

}  // namespace Quor::MVRP::Serialization
