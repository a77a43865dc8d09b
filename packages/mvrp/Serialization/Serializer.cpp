/*
 * Writes a model as an id, a patch length and a patch, and applies such a record to an existing
 * model. Reading starts at the length field, because the caller has already consumed the id to
 * build the model. Both directions turn a failure in the patch work into a SerializationException
 * that names the model's class and keeps the original exception inside.
 */
#include "mvrp/Serialization/Serializer.h"

#include <fmt/format.h>

#include <exception>
#include <span>
#include <stdexcept>
#include <typeinfo>

#include "mvrp/Model/TextForm.h"
#include "mvrp/Serialization/SerializationException.h"
#include "utilities/DataUtilities/LittleEndianBytes.h"

namespace Quor::MVRP::Serialization {

namespace {

std::string ClassName(const ISerializableModel& model) {
    return Model::DemangledTypeName(typeid(model));
}

// Call this only from a catch block, since current_exception() supplies the inner failure. The
// marker is appended before the exception copies the log, so the copy ends with it.
[[noreturn]] void Fail(const std::string& message, std::string* log) {
    if (log != nullptr) {
        *log += "CRASH!";
    }
    throw SerializationException(message, log, std::current_exception());
}

[[noreturn]] void FailLength(const std::string&, std::size_t) {
    throw EndOfDataException("The stream ends inside the patch length");
}

}  // namespace

void Serializer::Serialize(ISerializableModel& model, ByteBuffer& buffer, std::string* log) {
    Bytes::AppendInt(buffer, model.Id());
    // The patch is written in place after its length, which is filled in once it is known.
    const std::size_t lengthAt = buffer.size();
    Bytes::AppendInt(buffer, 0);
    try {
        model.AppendPatchByMask(AllEntries, buffer, log);
    } catch (...) {
        Fail(fmt::format("Error while generating a patch for {0}", ClassName(model)), log);
    }
    // The length excludes its own four bytes: with lengthAt 4 and a final size of 18, it is 18 - 4
    // - 4 = 10. If the patch throws, the field stays 0 and the bytes already appended remain.
    Bytes::SetIntAt(buffer, lengthAt, static_cast<std::int32_t>(buffer.size() - lengthAt - 4));
}

void Serializer::Deserialize(ISerializableModel& model, const ByteBuffer& stream, std::size_t& index,
                             std::string* log) {
    std::int32_t length = 0;
    try {
        length = QuorUtilities::DataUtilities::ByteReader(stream, FailLength, index).I32();
    } catch (...) {
        Fail(fmt::format("Error while obtaining length of patch for {0}. ", ClassName(model)) +
                 fmt::format("Stream has length of {0} and current index is {1}", stream.size(), index),
             log);
    }
    index += 4;
    try {
        // Subtracting avoids overflow in index + length. With 20 bytes and index 8, length 12
        // passes and 13 throws.
        if (length < 0 || stream.size() - index < static_cast<std::size_t>(length)) {
            throw EndOfDataException("The stream ends inside the patch");
        }
    } catch (...) {
        Fail(fmt::format("Error while obtaining patch for {0}. ", ClassName(model)) +
                 fmt::format("Stream has length of {0}, current index is {1} and length of patch is {2}",
                             stream.size(), index, length),
             log);
    }
    try {
        // Read where it lies in the stream, not copied out.
        auto converter =
            ByteArrayConverter::Over(std::span(stream).subspan(index, static_cast<std::size_t>(length)));
        model.ApplyPatch(AllEntries, converter, log);
        // Its entries read the whole patch: bytes left over mean it was written otherwise.
        if (converter.Remaining() != 0) {
            throw std::length_error(
                fmt::format("{0} bytes of the patch were left unread", converter.Remaining()));
        }
    } catch (...) {
        Fail(fmt::format("Error while applying patch for {0}.", ClassName(model)), log);
    }
    // Reached only on success; a failed patch leaves index at the patch's first byte.
    index += static_cast<std::size_t>(length);
}

}  // namespace Quor::MVRP::Serialization
