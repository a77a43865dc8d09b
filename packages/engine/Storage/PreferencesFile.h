#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace Quorvel::Engine {

using PreferenceValue = std::variant<std::int32_t, float, std::string>;
using PreferenceEntries = std::map<std::string, PreferenceValue>;

// The text of the preferences file: one JSON object whose members are the entries; an
// integer entry is a JSON integer, a float entry a JSON number with a fraction or
// exponent, a text entry a JSON string.
namespace PreferencesFile {

struct Contents {
    PreferenceEntries entries;
    // One line per member that was dropped because it is not a valid entry.
    std::vector<std::string> problems;
};

// Nothing when the text is not a JSON object at all.
std::optional<Contents> Parse(std::string_view text);

std::string Write(const PreferenceEntries& entries);

}  // namespace PreferencesFile
}  // namespace Quorvel::Engine
