#pragma once

#include <string>
#include <string_view>

namespace Quorvel::Text {

// The bytes as well-formed UTF-8: each ill-formed sequence (bad lead or continuation byte,
// overlong form, surrogate, beyond U+10FFFF, cut short) becomes U+FFFD.
std::string ValidUtf8(std::string_view bytes);

}  // namespace Quorvel::Text
