#include "engine/Storage/PreferencesFile.h"

#include <charconv>
#include <cmath>
#include <limits>
#include <nlohmann/json.hpp>

namespace Quorvel::Engine::PreferencesFile {

namespace {

using Json = nlohmann::json;

// The float's shortest decimal text as a double, so 0.1f is stored as 0.1 and not
// as the double nearest to the float.
double ShortestDouble(float value) {
    char buffer[32];
    auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer, value);
    double result = value;
    if (ec == std::errc()) {
        std::from_chars(buffer, end, result);
    }
    return result;
}

}  // namespace

std::optional<Contents> Parse(std::string_view text) {
    // The JSON reader takes a NUL byte for the end of the text and would ignore what follows.
    if (text.find('\0') != std::string_view::npos) {
        return std::nullopt;
    }
    Json document = Json::parse(text, nullptr, /*allow_exceptions=*/false);
    if (!document.is_object()) {
        return std::nullopt;
    }
    Contents contents;
    for (const auto& [key, value] : document.items()) {
        if (value.is_number_integer()) {
            // Unsigned and signed JSON integers both land here.
            bool fits = value.is_number_unsigned()
                            ? value.get<std::uint64_t>() <= std::numeric_limits<std::int32_t>::max()
                            : value.get<std::int64_t>() >= std::numeric_limits<std::int32_t>::min() &&
                                  value.get<std::int64_t>() <= std::numeric_limits<std::int32_t>::max();
            if (fits) {
                contents.entries[key] = static_cast<std::int32_t>(value.get<std::int64_t>());
                continue;
            }
            contents.problems.push_back("\"" + key + "\" is an integer out of range");
        } else if (value.is_number_float()) {
            double number = value.get<double>();
            if (std::isfinite(number) && std::fabs(number) <= std::numeric_limits<float>::max()) {
                contents.entries[key] = static_cast<float>(number);
                continue;
            }
            contents.problems.push_back("\"" + key + "\" is a number out of range");
        } else if (value.is_string()) {
            contents.entries[key] = value.get<std::string>();
        } else {
            contents.problems.push_back("\"" + key + "\" is neither a number nor a text");
        }
    }
    return contents;
}

std::string Write(const PreferenceEntries& entries) {
    Json document = Json::object();
    for (const auto& entry : entries) {
        const std::string& key = entry.first;
        std::visit(
            [&](const auto& v) {
                using T = std::decay_t<decltype(v)>;
                if constexpr (std::is_same_v<T, float>) {
                    // JSON has no NaN or infinity; such a value cannot be kept.
                    if (std::isfinite(v)) {
                        document[key] = ShortestDouble(v);
                    }
                } else {
                    document[key] = v;
                }
            },
            entry.second);
    }
    // Invalid UTF-8 in a key or text is replaced rather than failing the whole save.
    return document.dump(2, ' ', false, Json::error_handler_t::replace) + "\n";
}

}  // namespace Quorvel::Engine::PreferencesFile
