#include "engine/Localization/LocalizationManager.h"

#include "text/Ascii.h"

namespace Quorvel::Engine::Localization {

std::string LanguageOfCode(std::string_view code) {
    return Text::ToLowerAscii(code.substr(0, code.find_first_of("-_")));
}

int LanguageSource::GetLanguageIndexFromCode(std::string_view code, bool ignoreRegion,
                                             bool skipDisabled) const {
    const std::string wanted = ignoreRegion ? LanguageOfCode(code) : Text::ToLowerAscii(code);
    for (std::size_t i = 0; i < languages_.size(); ++i) {
        const auto& language = languages_[i];
        if (skipDisabled && !language.Enabled) {
            continue;
        }
        const std::string candidate =
            ignoreRegion ? LanguageOfCode(language.Code) : Text::ToLowerAscii(language.Code);
        if (candidate == wanted) {
            return static_cast<int>(i);
        }
    }
    return -1;
}

void LocalizationManager::InitializeIfNeeded() {
    if (initialized_) {
        return;
    }
    initialized_ = true;
    if (!currentLanguageCode_.empty()) {
        return;
    }
    for (const auto& source : sources_) {
        for (const auto& language : source->Languages()) {
            if (language.Enabled) {
                currentLanguageCode_ = language.Code;
                return;
            }
        }
    }
}

}  // namespace Quorvel::Engine::Localization
