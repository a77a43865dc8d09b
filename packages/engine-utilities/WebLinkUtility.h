#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/Application/Application.h"
#include "engine/Localization/LocalizationManager.h"

namespace Quorvel::Utilities {

enum class WebLink : int { AppStore = 0, GameHub = 1 };

// Where the two links lead: configuration, set from the start-up scene's authored values.
struct WebLinkSettings {
    std::string AppStoreAddress = "https://store.quorvel.example/quorvel";
    std::string GameHubAddress = "https://hub.quorvel.example/";
};

// The two external web links and opening them in the platform's browser.
class WebLinkUtility {
public:
    WebLinkUtility(WebLinkSettings settings, std::shared_ptr<Engine::Application> application,
                   std::shared_ptr<const Engine::Localization::LocalizationManager> localization);

    std::string AppStore() const { return settings_.AppStoreAddress; }
    // The hub address with the query utm_source=<identifier, '.' as '_'>&lang=<language>;
    // both values are percent-encoded, so no identifier or language text can change the query.
    std::string GameHub() const;
    // Opens the link; an unknown value logs a warning and opens nothing.
    void Open(WebLink link) const;

    // RFC 3986 percent-encoding of a query value (unreserved characters stay as they are).
    static std::string EncodeQueryValue(std::string_view value);

private:
    WebLinkSettings settings_;
    std::shared_ptr<Engine::Application> application_;
    std::shared_ptr<const Engine::Localization::LocalizationManager> localization_;
};

}  // namespace Quorvel::Utilities
