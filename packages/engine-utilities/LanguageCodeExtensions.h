#pragma once

#include <string>
#include <string_view>

#include "engine/Localization/LocalizationManager.h"

namespace Quorvel::Utilities {

// Language codes over the localization package.
class LanguageCodeExtensions {
public:
    // The two-letter ISO 639-1 code of the current language ("en" for "en-GB").
    static std::string GetCurrentLanguageTwoLetterISOLanguageCode(
        const Engine::Localization::LocalizationManager& localization) {
        return Engine::Localization::LanguageOfCode(localization.CurrentLanguageCode());
    }

    static bool HasLanguageCode(Engine::Localization::LocalizationManager& localization,
                                std::string_view languageCode, bool allowDiscardingRegion, bool initialize,
                                bool skipDisabled) {
        if (initialize) {
            localization.InitializeIfNeeded();
        }
        return CheckLanguageCode(localization, languageCode, false, skipDisabled) ||
               (allowDiscardingRegion && CheckLanguageCode(localization, languageCode, true, skipDisabled));
    }

    // True as soon as one language source, in their order, knows a language for the code.
    static bool CheckLanguageCode(const Engine::Localization::LocalizationManager& localization,
                                  std::string_view languageCode, bool allowDiscardingRegion,
                                  bool skipDisabled) {
        for (const auto& source : localization.Sources()) {
            if (source->GetLanguageIndexFromCode(languageCode, allowDiscardingRegion, skipDisabled) >= 0) {
                return true;
            }
        }
        return false;
    }
};

}  // namespace Quorvel::Utilities
