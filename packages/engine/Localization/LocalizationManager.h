#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace Quorvel::Engine::Localization {

struct LanguageData {
    std::string Name;
    // "en", "pt-BR", ...
    std::string Code;
    bool Enabled = true;
};

// One table of languages (and, later, their terms).
class LanguageSource {
public:
    explicit LanguageSource(std::vector<LanguageData> languages) : languages_(std::move(languages)) {}

    const std::vector<LanguageData>& Languages() const { return languages_; }
    // The index of the first language with this code (ASCII case ignored; with
    // ignoreRegion only the part before '-' or '_' is compared), or -1.
    int GetLanguageIndexFromCode(std::string_view code, bool ignoreRegion, bool skipDisabled) const;

private:
    std::vector<LanguageData> languages_;
};

// The localization package: its language sources in order and the current language.
// Main thread only.
class LocalizationManager {
public:
    bool IsInitialized() const { return initialized_; }
    // Once: picks the first enabled language of the sources when none is current.
    void InitializeIfNeeded();

    void AddSource(std::shared_ptr<LanguageSource> source) { sources_.push_back(std::move(source)); }
    const std::vector<std::shared_ptr<LanguageSource>>& Sources() const { return sources_; }

    const std::string& CurrentLanguageCode() const { return currentLanguageCode_; }
    void SetCurrentLanguageCode(std::string code) { currentLanguageCode_ = std::move(code); }

private:
    std::vector<std::shared_ptr<LanguageSource>> sources_;
    std::string currentLanguageCode_;
    bool initialized_ = false;
};

// The part of a language code before its region, lower-cased ("pt-BR" -> "pt").
std::string LanguageOfCode(std::string_view code);

}  // namespace Quorvel::Engine::Localization
