#pragma once

#include <string>
#include <string_view>

namespace Quorvel::Localization {

// A handle of a localized text: the term it is looked up by.
struct LocalizedString {
    std::string Term;
    friend bool operator==(const LocalizedString&, const LocalizedString&) = default;
};

class LocalizationExtensions {
public:
    // Every term the user interface shows lives on this sheet of the term table.
    static constexpr std::string_view TermPrefix = "Tabellenblatt1/";

    static LocalizedString Localized(std::string_view key) {
        return LocalizedString{std::string(TermPrefix) + std::string(key)};
    }
};

}  // namespace Quorvel::Localization
