#pragma once

#include <string>
#include <string_view>

namespace Quorvel::Newsletter {

// A sign-up waiting for the service's acceptance, as the pending file holds it.
struct MailData {
    std::string Email;
    std::string Name;
    std::string LastName;
    std::string Faction;

    friend bool operator==(const MailData&, const MailData&) = default;
};

// One compact JSON object: "Email", "Name", "LastName", "Faction" in this order.
std::string ToJson(const MailData& data);
// Throws std::runtime_error when the text is not such an object of four strings.
MailData ParseMailData(std::string_view text);

}  // namespace Quorvel::Newsletter
