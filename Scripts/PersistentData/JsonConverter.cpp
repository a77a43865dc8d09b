/*
 * Converts container records to JSON bytes and back, steered by TypeInfo descriptions instead of
 * code for each record. Writing runs WriteValue twice over the same object, first to count and
 * then to fill the buffer. Reading goes through CheckWellFormed, ParseJson and CheckShape before a
 * record is created, so a refused text throws before anything is filled. JsonToObject itself is
 * lenient and turns missing members and unreadable scalars into defaults.
 */
#include "PersistentData/JsonConverter.h"

#include <charconv>
#include <cmath>
#include <optional>
#include <stdexcept>
#include <string_view>

#include "data-management/NumberParsing.h"

namespace Quorvel::Game::PersistentData {

using Quorvel::PersistentData::Converters::TypeInfo;
using Quorvel::PersistentData::Converters::ValueKind;
namespace NumberParsing = Quor::DataManagement::NumberParsing;

namespace {

// The first entry with the number wins, so of two names for one value the earlier is written. A
// number without a name throws, because the file stores the name and has no other form for it.
std::string_view EnumName(const TypeInfo& type, const void* value) {
    std::int64_t number = type.enumGet(value);
    for (const auto& entry : type.enumEntries) {
        if (entry.value == number) {
            return entry.name;
        }
    }
    throw std::out_of_range("Enumeration value " + std::to_string(number) + " has no name");
}

// Where the text goes: first only counted, so that the buffer is reserved once, then
// written into it.
struct CountingSink {
    std::size_t size = 0;
    void Put(char) { ++size; }
    void Put(std::string_view text) { size += text.size(); }
};

// Holds the vector by reference, so the vector must outlive the sink.
struct BufferSink {
    std::vector<std::uint8_t>& out;
    void Put(char c) { out.push_back(static_cast<std::uint8_t>(c)); }
    void Put(std::string_view text) {
        const auto* bytes = reinterpret_cast<const std::uint8_t*>(text.data());
        out.insert(out.end(), bytes, bytes + text.size());
    }
};

template <class Sink>
void PutQuoted(Sink& sink, std::string_view text) {
    sink.Put('"');
    // The runs go straight to the sink, so no escaped copy of the text is assembled here, in
    // either pass.
    ForEachEscapedRun(text, [&sink](std::string_view run) { sink.Put(run); });
    sink.Put('"');
}

// The text of the value of `type` at `value`, as the parser's nodes would write it: every
// scalar quoted, an absent text as an empty object, members and elements after ", ".
template <class Sink>
void WriteValue(Sink& sink, const void* value, const TypeInfo& type) {
    switch (type.kind) {
        case ValueKind::Int32: {
            // The longest value, -2147483648, takes 11 characters, so to_chars cannot run out of
            // room and its error code needs no check.
            char digits[16];
            auto end =
                std::to_chars(digits, digits + sizeof digits, *static_cast<const std::int32_t*>(value)).ptr;
            sink.Put('"');
            sink.Put(std::string_view(digits, static_cast<std::size_t>(end - digits)));
            sink.Put('"');
            return;
        }
        case ValueKind::Float:
            PutQuoted(sink, JsonConverter::FloatText(*static_cast<const float*>(value)));
            return;
        case ValueKind::Bool:
            sink.Put(*static_cast<const bool*>(value) ? "\"true\"" : "\"false\"");
            return;
        case ValueKind::String:
            PutQuoted(sink, *static_cast<const std::string*>(value));
            return;
        case ValueKind::OptionalString: {
            const auto& text = *static_cast<const std::optional<std::string>*>(value);
            if (text) {
                PutQuoted(sink, *text);
            } else {
                // In the file this differs from an empty text, which is written as two quotes, but
                // JsonToObject reads both back as an empty text.
                sink.Put("{}");
            }
            return;
        }
        case ValueKind::Enum:
            PutQuoted(sink, EnumName(type, value));
            return;
        case ValueKind::List: {
            // The blanks belong to the brackets, so an empty list comes out with two blanks
            // between them.
            sink.Put("[ ");
            std::size_t count = type.listSize(value);
            for (std::size_t i = 0; i < count; ++i) {
                if (i > 0) {
                    sink.Put(", ");
                }
                WriteValue(sink, type.listAt(value, i), *type.element);
            }
            sink.Put(" ]");
            return;
        }
        case ValueKind::Object: {
            sink.Put('{');
            bool first = true;
            // Fields are written even when they hold their defaults. A record with an Int32 A of 5
            // and a Bool B of true becomes {"A":"5", "B":"true"}.
            for (const auto& field : type.fields) {
                if (!first) {
                    sink.Put(", ");
                }
                first = false;
                PutQuoted(sink, field.name);
                sink.Put(':');
                WriteValue(sink, field.Get(value), *field.type);
            }
            sink.Put('}');
            return;
        }
    }
    throw std::logic_error("Unknown value kind");
}

// Throws JsonParseError unless every member that names a field holds that field's kind of
// node: a text for a scalar (an empty object stands for an absent text), an array for a
// list, an object for a record. Members without a field are left alone.
void CheckShape(const JsonNode& node, const TypeInfo& type, const std::string& where) {
    // The path in the message grows with the recursion, so a bad third element of a list field
    // Items is reported as "The record.Items[2]".
    auto refuse = [&](const char* wanted) {
        throw JsonParseError("JSON Parse: " + where + " is not " + wanted);
    };
    switch (type.kind) {
        case ValueKind::Int32:
        case ValueKind::Float:
        case ValueKind::Bool:
        case ValueKind::Enum:
            if (!node.IsString()) {
                refuse("a single value");
            }
            return;
        case ValueKind::String:
        case ValueKind::OptionalString:
            if (!node.IsString() && !(node.GetKind() == JsonNode::Kind::Object && node.Count() == 0)) {
                refuse("a text");
            }
            return;
        case ValueKind::List:
            if (node.GetKind() != JsonNode::Kind::Array) {
                refuse("a list");
            }
            for (std::size_t i = 0; i < node.Count(); ++i) {
                CheckShape(node.At(i), *type.element, where + "[" + std::to_string(i) + "]");
            }
            return;
        case ValueKind::Object:
            if (node.GetKind() != JsonNode::Kind::Object) {
                refuse("an object");
            }
            for (const auto& field : type.fields) {
                // A missing member passes, which lets a text written before a field was added
                // still load; JsonToObject then gives that field its default.
                if (const JsonNode* member = node.Find(field.name)) {
                    CheckShape(*member, *field.type, where + "." + field.name);
                }
            }
            return;
    }
}

}  // namespace

// The result does not depend on the locale. Without a precision, to_chars picks the shortest text
// that reads back as the same float, which fits well within 32 characters; 1e20 comes out as 1e+20
// and leaves here as 1E+20. Non-finite values are handled first because to_chars would spell them
// inf and nan.
std::string JsonConverter::FloatText(float value) {
    if (std::isnan(value)) {
        return "NaN";
    }
    if (std::isinf(value)) {
        return value > 0 ? "Infinity" : "-Infinity";
    }
    char buffer[32];
    auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer, value);
    std::string text(buffer, ec == std::errc() ? end : buffer);
    for (char& c : text) {
        if (c == 'e') {
            c = 'E';
        }
    }
    return text;
}

// On failure the result is a plain 0, whatever the parse may have left in value.
std::int32_t JsonConverter::ReadInt(std::string_view text) {
    std::int32_t value = 0;
    return NumberParsing::TryParseInt32(text, value) ? value : 0;
}

float JsonConverter::ReadFloat(std::string_view text) {
    float value = 0.0f;
    return NumberParsing::TryParseFloat(text, value) ? value : 0.0f;
}

bool JsonConverter::ReadBool(std::string_view text) {
    bool value = false;
    // Any other text that is not empty counts as true.
    return NumberParsing::TryParseBool(text, value) ? value : !text.empty();
}

// The recursion follows the type, not the text: members that match no field are ignored, and a
// null node fills the whole value with defaults, so nothing the target's fields held before
// survives.
void JsonConverter::JsonToObject(const JsonNode* node, const TypeInfo& type, void* target) {
    // Objects and arrays read as the empty text where a scalar is wanted.
    static const std::string none;
    const std::string& text = node != nullptr ? node->Value() : none;
    switch (type.kind) {
        case ValueKind::Int32:
            *static_cast<std::int32_t*>(target) = ReadInt(text);
            return;
        case ValueKind::Float:
            *static_cast<float*>(target) = ReadFloat(text);
            return;
        case ValueKind::Bool:
            *static_cast<bool*>(target) = ReadBool(text);
            return;
        case ValueKind::String:
            *static_cast<std::string*>(target) = text;
            return;
        // Read back, a text is never absent.
        case ValueKind::OptionalString:
            *static_cast<std::optional<std::string>*>(target) = text;
            return;
        case ValueKind::Enum: {
            // Without entries there is no first one to fall back on, so the target keeps its
            // value.
            if (type.enumEntries.empty()) {
                return;
            }
            // An absent or unknown name falls back to the first entry: with A = 5 and B = 7, the
            // text C gives 5.
            std::int64_t value = type.enumEntries.front().value;
            for (const auto& entry : type.enumEntries) {
                if (entry.name == text) {
                    value = entry.value;
                    break;
                }
            }
            type.enumSet(target, value);
            return;
        }
        case ValueKind::List: {
            // Clearing comes before the null check, so an absent member leaves an empty list, not
            // the old elements.
            type.listClear(target);
            if (node == nullptr) {
                return;
            }
            for (std::size_t i = 0; i < node->Count(); ++i) {
                // Each appended element is filled before the next append, so its address need not
                // survive the list growing.
                JsonToObject(&node->At(i), *type.element, type.listAppend(target));
            }
            return;
        }
        case ValueKind::Object:
            for (const auto& field : type.fields) {
                JsonToObject(node != nullptr ? node->Find(field.name) : nullptr, *field.type,
                             field.Get(target));
            }
            return;
    }
}

std::vector<std::uint8_t> JsonConverter::ConvertToBytes(const IPersistentData& data) const {
    const TypeInfo& type = data.DataType();
    // The record is only read; recordObject needs a mutable reference to find it.
    auto& record = const_cast<IPersistentData&>(data);
    const void* object = type.recordObject(record);
    CountingSink counted;
    // Both passes must see the same unchanged object for the reserved size to be exact. An enum
    // value without a name throws here, before the buffer is allocated.
    WriteValue(counted, object, type);
    std::vector<std::uint8_t> bytes;
    bytes.reserve(counted.size);
    BufferSink written{bytes};
    WriteValue(written, object, type);
    return bytes;
}

std::unique_ptr<JsonConverter::IPersistentData> JsonConverter::ConvertFromBytes(
    std::span<const std::uint8_t> buffer, const TypeInfo& dataType) const {
    // Only a type that can create a record can be read as a whole container; others are refused
    // before the text is looked at.
    if (!dataType.createRecord) {
        throw std::invalid_argument("Not a container record type: " + dataType.name);
    }
    const std::string_view text(reinterpret_cast<const char*>(buffer.data()), buffer.size());
    // A text that is not one whole record (cut short, followed by more, of another shape)
    // is refused rather than read as a partly empty record that the next save would keep.
    CheckWellFormed(text);
    auto node = ParseJson(text);
    // CheckWellFormed has already demanded an opening bracket; this test keeps the dereference
    // below valid on its own terms.
    if (!node) {
        throw JsonParseError("JSON Parse: No container in the text");
    }
    // This has to come before JsonToObject, which would quietly read a member of the wrong shape
    // as a default.
    CheckShape(*node, dataType, "The record");
    auto record = dataType.createRecord();
    JsonToObject(node.get(), dataType, dataType.recordObject(*record));
    return record;
}

}  // namespace Quorvel::Game::PersistentData
