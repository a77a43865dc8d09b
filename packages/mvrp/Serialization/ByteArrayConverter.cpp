/*
 * Holds the out-of-line reads, which the inline ones fall back to when too few bytes remain. Each
 * makes a ByteReader at marker_, with FailRead as its failure handler, and stores the new position
 * only after the value was read.
 */
#include "mvrp/Serialization/ByteArrayConverter.h"

#include <string>

namespace Quor::MVRP::Serialization {

std::string SerializationException::InnerMessage() const {
    if (!InnerException()) {
        return "No inner exception.";
    }
    // An exception_ptr can't be inspected directly, so it is thrown again and caught by type; the
    // text is copied out before the exception ends.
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
    return QuorUtilities::DataUtilities::ByteReader(bytes_, FailRead, marker_);
}

std::int32_t ByteArrayConverter::ReadIntNearEnd() {
    auto r = Reader();
    const std::int32_t value = r.I32();
    marker_ = r.Position();
    return value;
}

float ByteArrayConverter::ReadFloatNearEnd() {
    auto r = Reader();
    const float value = r.F32();
    marker_ = r.Position();
    return value;
}

bool ByteArrayConverter::ReadBoolNearEnd() {
    auto r = Reader();
    const bool value = r.Bool();
    marker_ = r.Position();
    return value;
}

std::string ByteArrayConverter::ReadString() {
    const std::int32_t count = ReadInt();
    // Checked before the cast, which would turn -1 into a huge size. ReadInt has already moved
    // marker_ past the count, so a failure from here on leaves it there.
    if (count < 0) {
        throw EndOfDataException("Negative string length " + std::to_string(count));
    }
    auto r = Reader();
    std::string text = r.Text(static_cast<std::size_t>(count));
    marker_ = r.Position();
    return text;
}

glm::vec3 ByteArrayConverter::ReadVector3NearEnd() {
    auto r = Reader();
    const glm::vec3 value = r.Vec3();
    marker_ = r.Position();
    return value;
}

}  // namespace Quor::MVRP::Serialization
