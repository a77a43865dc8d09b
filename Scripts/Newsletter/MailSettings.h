#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace Quorvel::Newsletter {

// Where the mailing service is and who we are to it. Nothing of it ships: it is read from a
// file the operator puts in the data folder, and without one the sign-up is not sent.
struct MailSettings {
    static constexpr const char* FileName = "newsletter-settings.json";

    std::string ApiKey;  // 32 hexadecimal digits, "-", the data-centre code
    std::string ListId;
    // The API's base address; "{dc}" stands for the data-centre code. https, or http to the
    // loopback address (a local stand-in).
    std::string ApiHost;

    // The code after the key's last "-"; empty when it is not [a-z0-9]+.
    std::string DataCentre() const;
    // The base address with the data centre filled in; empty when the settings are unusable.
    std::string BaseUrl() const;

    // Reads the file; empty (with a logged error naming the fault, never a value) when it is
    // absent, unreadable or invalid.
    static std::optional<MailSettings> Load(const std::filesystem::path& file);
    // Empty when every member is usable; otherwise what is wrong.
    std::string Problem() const;
};

}  // namespace Quorvel::Newsletter
