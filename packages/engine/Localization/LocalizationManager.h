#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "reactive/Event.h"

namespace Quorvel::Engine::Localization {

struct LanguageData {
    std::string Name;
    // "en", "pt-BR", ...
    std::string Code;
    bool Enabled = true;
};

// The texts of one language by term key.
using TermTable = std::map<std::string, std::string, std::less<>>;

// One table of languages and their terms.
class LanguageSource {
public:
    explicit LanguageSource(std::vector<LanguageData> languages) : languages_(std::move(languages)) {
        terms_.resize(languages_.size());
    }

    const std::vector<LanguageData>& Languages() const { return languages_; }
    // The index of the first language with this code (ASCII case ignored; with
    // ignoreRegion only the part before '-' or '_' is compared), or -1.
    int GetLanguageIndexFromCode(std::string_view code, bool ignoreRegion, bool skipDisabled) const;

    // Adds a language with its terms.
    void AddLanguage(LanguageData language, TermTable terms);
    // The term's text in the language of that index, or nullptr.
    const std::string* FindTerm(int languageIndex, std::string_view key) const;

    // Reads every term table ("*.terms") of a folder, one language each, English first and the
    // others by file name. A table that cannot be read is logged as an error and left out (so
    // English stands in for its language).
    static std::shared_ptr<LanguageSource> LoadFolder(const std::filesystem::path& folder);

private:
    std::vector<LanguageData> languages_;
    std::vector<TermTable> terms_;
};

// A term table file: "@language <name>" and "@code <ISO code>" lines, then one "<key> = <text>"
// line per term (a backslash and "n" in a text is a line break, two backslashes one backslash); blank lines
// and lines starting with '#' are skipped. Anything else, a repeated key, a missing header or invalid UTF-8
// makes the table broken.
struct TermTableFile {
    LanguageData Language;
    TermTable Terms;

    // The table, or the reason it is broken in `error`.
    static std::optional<TermTableFile> Parse(std::string_view text, std::string& error);
    static std::optional<TermTableFile> Read(const std::filesystem::path& file, std::string& error);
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
    // Raises LanguageChanged when the code changes.
    void SetCurrentLanguageCode(std::string code);
    // The name of the current language ("" when no source knows its code).
    std::string CurrentLanguage() const;
    // Makes the first enabled language of that name current; false (nothing changes) when
    // there is none.
    bool SetCurrentLanguage(std::string_view name);
    // The names of the enabled languages, source by source.
    std::vector<std::string> GetAllLanguages() const;

    // The term's text in the current language, from the first source that has it.
    std::optional<std::string> TryGetTranslation(std::string_view key) const;
    // The same; a term the current language lacks is logged once (per language) as an error
    // and shown as its key.
    std::string GetTranslation(std::string_view key) const;

    // Raised after the current language changed.
    Quor::Reactive::Event<>& LanguageChanged() { return languageChanged_; }

private:
    std::vector<std::shared_ptr<LanguageSource>> sources_;
    std::string currentLanguageCode_;
    bool initialized_ = false;
    Quor::Reactive::Event<> languageChanged_;
    mutable std::set<std::string, std::less<>> reported_;
};

// The part of a language code before its region, lower-cased ("pt-BR" -> "pt").
std::string LanguageOfCode(std::string_view code);

}  // namespace Quorvel::Engine::Localization
