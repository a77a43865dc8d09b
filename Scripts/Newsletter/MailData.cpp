/*
 * Converts a sign-up to JSON text and back, so that it can survive a restart in the pending file.
 * Reading is strict about the four members and reports a bad text by exception, while writing
 * tolerates badly encoded input.
 */
#include "Newsletter/MailData.h"

#include <nlohmann/json.hpp>
#include <stdexcept>

namespace Quorvel::Newsletter {

std::string ToJson(const MailData& data) {
    nlohmann::ordered_json json;
    json["Email"] = data.Email;
    json["Name"] = data.Name;
    json["LastName"] = data.LastName;
    json["Faction"] = data.Faction;
    // The replace handler turns invalid UTF-8 into U+FFFD; the default handler would throw on it.
    return json.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
}

MailData ParseMailData(std::string_view text) {
    // With exceptions off, a syntax error yields a discarded value, which the next check turns
    // into the documented runtime_error.
    const nlohmann::json json = nlohmann::json::parse(text, nullptr, false);
    if (json.is_discarded() || !json.is_object()) {
        throw std::runtime_error("the pending sign-up is not a JSON object");
    }
    auto member = [&json](const char* name) {
        const auto it = json.find(name);
        if (it == json.end() || !it->is_string()) {
            throw std::runtime_error(std::string("the pending sign-up has no text \"") + name + "\"");
        }
        return it->get<std::string>();
    };
    return MailData{member("Email"), member("Name"), member("LastName"), member("Faction")};
}

}  // namespace Quorvel::Newsletter
