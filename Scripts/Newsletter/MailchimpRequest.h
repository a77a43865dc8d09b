#pragma once

#include <string>
#include <string_view>

namespace Quorvel::Newsletter {

// The subscriber's id at the service: the MD5 of the address's UTF-8 bytes as 32 upper-case
// hexadecimal digits. Callers pass the parsed, lower-cased address.
std::string SubscriberHash(std::string_view address);

// The request body: one compact JSON object, every value a JSON string.
std::string SubscribeBody(std::string_view address, std::string_view name, std::string_view lastName,
                          std::string_view source, std::string_view faction, std::string_view languageCode);

}  // namespace Quorvel::Newsletter
