/*
 * Loads the mailing service's settings from a JSON file and derives the API base address from
 * them. Load accepts a file only after Problem finds nothing wrong, and BaseUrl asks Problem
 * again, so members filled in by hand get the same checks. Problem and BaseUrl both take the
 * data-centre code from DataCentre, which reads it off the end of the key.
 */
#include "Newsletter/MailSettings.h"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "engine/Storage/FileSystem.h"
#include "logging/QuorLog.h"

namespace Quorvel::Newsletter {

namespace {

using Utilities::Logging::QuorLog;

constexpr std::uintmax_t MaxSettingsBytes = 16 * 1024;

bool IsCodeChar(char c) {
    return (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9');
}

bool IsHex(char c) {
    return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F');
}

bool IsListId(std::string_view id) {
    if (id.empty() || id.size() > 64) {
        return false;
    }
    for (const char c : id) {
        if (!IsCodeChar(c) && !(c >= 'A' && c <= 'Z')) {
            return false;
        }
    }
    return true;
}

bool IsLoopback(std::string_view url) {
    for (const std::string_view prefix : {"http://127.0.0.1:", "http://127.0.0.1/", "http://localhost:"}) {
        if (url.starts_with(prefix)) {
            return true;
        }
    }
    return url == "http://127.0.0.1" || url == "http://localhost";
}

}  // namespace

std::string MailSettings::DataCentre() const {
    const std::size_t dash = ApiKey.rfind('-');
    if (dash == std::string::npos || dash + 1 == ApiKey.size()) {
        return {};
    }
    // A key ending in "-us6" gives "us6"; a single character outside the set voids the whole code.
    std::string code = ApiKey.substr(dash + 1);
    for (const char c : code) {
        if (!IsCodeChar(c)) {
            return {};
        }
    }
    return code;
}

std::string MailSettings::BaseUrl() const {
    if (!Problem().empty()) {
        return {};
    }
    std::string url = ApiHost;
    const std::size_t slot = url.find("{dc}");
    if (slot != std::string::npos) {
        url.replace(slot, 4, DataCentre());
    }
    // Callers append a path that starts with "/", so trailing slashes would double it.
    while (!url.empty() && url.back() == '/') {
        url.pop_back();
    }
    return url;
}

std::string MailSettings::Problem() const {
    const std::size_t dash = ApiKey.rfind('-');
    // A missing hyphen gives npos, which also differs from 32. Once the hyphen is known to be at
    // index 32, the key has at least 33 characters and the range of 32 digits lies inside it.
    if (dash != 32 || !std::all_of(ApiKey.begin(), ApiKey.begin() + 32, IsHex)) {
        return "the API key is not 32 hexadecimal digits, a hyphen and a data-centre code";
    }
    if (DataCentre().empty()) {
        return "the data-centre code of the API key is not [a-z0-9]+";
    }
    if (!IsListId(ListId)) {
        return "the list identifier is not letters and digits";
    }
    if (!ApiHost.starts_with("https://") && !IsLoopback(ApiHost)) {
        return "the API host is not an https address";
    }
    if (ApiHost.find_first_of(" \t\r\n?#@") != std::string::npos) {
        return "the API host is not a plain address";
    }
    return {};
}

std::optional<MailSettings> MailSettings::Load(const std::filesystem::path& file) {
    std::error_code error;
    // The error_code overload returns false instead of throwing, so a file that is absent or
    // cannot be examined gives an empty result without a log entry.
    if (!std::filesystem::exists(file, error)) {
        return std::nullopt;
    }
    try {
        const auto bytes = Engine::FileSystem::ReadWholeFile(file, MaxSettingsBytes);
        // Syntax errors come back as a discarded value; the catch below serves failures such as
        // those of reading the file.
        const auto json = nlohmann::json::parse(bytes.begin(), bytes.end(), nullptr, false);
        if (json.is_discarded() || !json.is_object()) {
            QuorLog::Error("Newsletter settings are not a JSON object: " + file.string());
            return std::nullopt;
        }
        MailSettings settings;
        for (auto [name, member] :
             {std::pair{"ApiKey", &settings.ApiKey}, std::pair{"ListId", &settings.ListId},
              std::pair{"ApiHost", &settings.ApiHost}}) {
            const auto it = json.find(name);
            if (it == json.end() || !it->is_string()) {
                QuorLog::Error(std::string("Newsletter settings lack the text \"") + name +
                               "\": " + file.string());
                return std::nullopt;
            }
            *member = it->get<std::string>();
        }
        // The log names the problem and the file but not the member's value, since one of them is
        // the API key.
        if (const std::string problem = settings.Problem(); !problem.empty()) {
            QuorLog::Error("Newsletter settings refused (" + problem + "): " + file.string());
            return std::nullopt;
        }
        return settings;
    } catch (const std::exception& failure) {
        QuorLog::Error(std::string("Newsletter settings cannot be read: ") + failure.what());
        return std::nullopt;
    }
}

}  // namespace Quorvel::Newsletter
