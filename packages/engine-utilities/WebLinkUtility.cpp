/*
 * Builds the address behind each web link and hands it to the application to open. The store
 * address passes through as configured, while the hub address is composed afresh on each call,
 * with the language code looked up at that moment.
 */
#include "engine-utilities/WebLinkUtility.h"

#include <fmt/format.h>

#include <stdexcept>

#include "engine-utilities/LanguageCodeExtensions.h"
#include "logging/QuorLog.h"

namespace Quorvel::Utilities {

WebLinkUtility::WebLinkUtility(WebLinkSettings settings, std::shared_ptr<Engine::Application> application,
                               std::shared_ptr<const Engine::Localization::LocalizationManager> localization)
    : settings_(std::move(settings)),
      application_(std::move(application)),
      localization_(std::move(localization)) {
    // Refused here because the methods dereference both pointers unchecked.
    if (!application_ || !localization_) {
        throw std::invalid_argument("WebLinkUtility needs the application and the localization package");
    }
}

std::string WebLinkUtility::GameHub() const {
    // Works on a copy, so the application's own identifier keeps its dots: "games.quorvel.quorvel"
    // goes into the link as "games_quorvel_quorvel".
    std::string source = application_->Info().Identifier;
    for (auto& c : source) {
        if (c == '.') {
            c = '_';
        }
    }
    return settings_.GameHubAddress + "?utm_source=" + EncodeQueryValue(source) + "&lang=" +
           EncodeQueryValue(
               LanguageCodeExtensions::GetCurrentLanguageTwoLetterISOLanguageCode(*localization_));
}

void WebLinkUtility::Open(WebLink link) const {
    switch (link) {
        case WebLink::AppStore:
            application_->OpenURL(AppStore());
            return;
        case WebLink::GameHub:
            application_->OpenURL(GameHub());
            return;
    }
    // Reached only by a value outside the two enumerators, such as one cast from an integer, since
    // both cases return.
    Logging::QuorLog::Warning(
        fmt::format("Link: {0} doesn't exist. Check `WebLinks` class!", static_cast<int>(link)));
}

std::string WebLinkUtility::EncodeQueryValue(std::string_view value) {
    static constexpr char Hex[] = "0123456789ABCDEF";
    std::string encoded;
    encoded.reserve(value.size());
    for (char c : value) {
        // Unsigned, because where char is signed a byte above 0x7F would be negative and the shift
        // below would index outside Hex. Encoding runs byte by byte: "é" in UTF-8 is C3 A9 and
        // comes out as %C3%A9.
        const auto byte = static_cast<unsigned char>(c);
        const bool unreserved = (byte >= 'A' && byte <= 'Z') || (byte >= 'a' && byte <= 'z') ||
                                (byte >= '0' && byte <= '9') || byte == '-' || byte == '_' || byte == '.' ||
                                byte == '~';
        if (unreserved) {
            encoded.push_back(c);
        } else {
            encoded.push_back('%');
            encoded.push_back(Hex[byte >> 4]);
            encoded.push_back(Hex[byte & 0x0F]);
        }
    }
    return encoded;
}

}  // namespace Quorvel::Utilities
