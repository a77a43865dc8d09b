#pragma once

#include <string>
#include <string_view>

namespace Quorvel::Engine {

// Lower-cases A-Z only: texts are compared ordinally, never by the machine's locale.
inline std::string ToLowerAscii(std::string_view text) {
    std::string lower(text);
    for (auto& c : lower) {
        if (c >= 'A' && c <= 'Z') {
            c = static_cast<char>(c - 'A' + 'a');
        }
    }
    return lower;
}

}  // namespace Quorvel::Engine
