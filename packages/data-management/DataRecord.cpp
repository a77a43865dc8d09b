/*
 * Turns the text values of a record into numbers and booleans. The single-value getters share one
 * helper and differ only in parser and error text, while the array getters parse value by value,
 * so one bad entry costs only its own place. Failures are logged with the record's text and never
 * thrown from here as parse errors.
 */
#include "data-management/DataRecord.h"

#include <fmt/format.h>

#include "data-management/NumberParsing.h"
#include "logging/QuorLog.h"

namespace Quor::DataManagement {

using Quorvel::Utilities::Logging::QuorLog;

namespace {

// Parses the first value with `parse`, or logs `error` followed by the record's text.
template <typename T, typename Parse>
T ReadFirst(const DataRecord& record, T defaultValue, Parse parse, const char* error) {
    T value{};
    // The empty check comes first because front() on an empty span is undefined.
    if (!record.Values().empty() && parse(record.Values().front(), value)) {
        return value;
    }
    QuorLog::Error(error + record.ToString());
    return defaultValue;
}

}  // namespace

float DataRecord::GetFloat(float defaultValue) const {
    return ReadFirst(*this, defaultValue, NumberParsing::TryParseFloat,
                     "Data doesn't contain a number. Record State: ");
}

std::int32_t DataRecord::GetInt(std::int32_t defaultValue) const {
    return ReadFirst(*this, defaultValue, NumberParsing::TryParseInt32,
                     "Data doesn't contain an integer. Record State: ");
}

std::uint64_t DataRecord::GetULong(std::uint64_t defaultValue) const {
    return ReadFirst(*this, defaultValue, NumberParsing::TryParseUInt64,
                     "Data doesn't contain an ulong. Record State: ");
}

bool DataRecord::GetBool(bool defaultValue) const {
    return ReadFirst(*this, defaultValue, NumberParsing::TryParseBool,
                     "Data doesn't contain a boolean value. Record State: ");
}

std::vector<float> DataRecord::GetFloatArray(float defaultValue) const {
    std::vector<float> result;
    result.reserve(values_.size());
    GetFloatArrayNonAlloc(result, defaultValue);
    return result;
}

// Clearing keeps the vector's capacity, so a caller that reuses one vector avoids allocating again
// once it is large enough.
void DataRecord::GetFloatArrayNonAlloc(std::vector<float>& result, float defaultValue) const {
    result.clear();
    for (std::size_t i = 0; i < values_.size(); ++i) {
        float value = defaultValue;
        if (!NumberParsing::TryParseFloat(values_[i], value)) {
            // Set again so that the default holds whatever the failed parse left in value. If the
            // second of three values fails, the result still has three entries, with the default
            // at index 1.
            value = defaultValue;
            QuorLog::Error(
                fmt::format("Data at {0} doesn't contain a number. Record State: {1}", i, ToString()));
        }
        result.push_back(value);
    }
}

std::string DataRecord::ToString() const {
    std::string text;
    for (std::size_t i = 0; i < values_.size(); ++i) {
        if (i > 0) {
            text += "; ";
        }
        text += values_[i];
    }
    return text;
}

}  // namespace Quor::DataManagement
