/*
 * Builds the two parts of a subscribe request that depend on the member: the id used in the URL
 * and the JSON body. Both are pure functions of their arguments, and ordered_json keeps the
 * members in the order they are added.
 */
#include "Newsletter/MailchimpRequest.h"

#include <openssl/evp.h>

#include <array>
#include <nlohmann/json.hpp>
#include <stdexcept>

namespace Quorvel::Newsletter {

std::string SubscriberHash(std::string_view address) {
    std::array<unsigned char, EVP_MAX_MD_SIZE> digest{};
    unsigned int size = 0;
    if (EVP_Digest(address.data(), address.size(), digest.data(), &size, EVP_md5(), nullptr) != 1) {
        throw std::runtime_error("MD5 is not available");
    }
    static constexpr char Hex[] = "0123456789ABCDEF";
    std::string text;
    text.reserve(size * 2);
    // MD5 gives 16 bytes and so 32 digits, high half first: 0x3F becomes "3" then "F".
    for (unsigned int i = 0; i < size; ++i) {
        text.push_back(Hex[digest[i] >> 4]);
        text.push_back(Hex[digest[i] & 0xF]);
    }
    return text;
}

std::string SubscribeBody(std::string_view address, std::string_view name, std::string_view lastName,
                          std::string_view source, std::string_view faction, std::string_view languageCode) {
    nlohmann::ordered_json fields;
    fields["FNAME"] = name;
    fields["LNAME"] = lastName;
    fields["SIGNUP"] = source;
    fields["FACTION"] = faction;
    fields["SELECT2"] = languageCode;
    nlohmann::ordered_json body;
    body["email_address"] = address;
    // The service applies status_if_new to an address not yet on the list and status to one
    // already there, so both cases end up subscribed.
    body["status_if_new"] = "subscribed";
    body["status"] = "subscribed";
    body["merge_fields"] = std::move(fields);
    return body.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
}

}  // namespace Quorvel::Newsletter
