/*
 * Loads translated texts from term table files and looks them up for the current language.
 * LoadFolder reads the files through TermTableFile, which checks and parses them, and gathers the
 * good ones in a LanguageSource, where a language and its terms share one index.
 * LocalizationManager asks its sources in order, so an earlier source wins over a later one for
 * the same term. Changing the language only replaces the current code and raises the event; texts
 * are looked up afresh on each request.
 */
#include "engine/Localization/LocalizationManager.h"

#include <algorithm>
#include <fstream>
#include <sstream>
#include <system_error>

#include "logging/QuorLog.h"
#include "text/Ascii.h"
#include "text/Utf8.h"

namespace Quorvel::Engine::Localization {

std::string LanguageOfCode(std::string_view code) {
    // Without a separator find_first_of gives npos and the whole code is kept, so "en" stays "en"
    // and "pt_BR" becomes "pt".
    return Text::ToLowerAscii(code.substr(0, code.find_first_of("-_")));
}

int LanguageSource::GetLanguageIndexFromCode(std::string_view code, bool ignoreRegion,
                                             bool skipDisabled) const {
    // Both sides are normalised in the same way. With ignoreRegion "pt-BR" finds "pt-PT"; without
    // it only the full code matches, whatever its case.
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

void LanguageSource::AddLanguage(LanguageData language, TermTable terms) {
    languages_.push_back(std::move(language));
    // Brings terms_ level with the languages that were there before, so the new table lands at the
    // new language's index.
    terms_.resize(languages_.size() - 1);
    terms_.push_back(std::move(terms));
}

const std::string* LanguageSource::FindTerm(int languageIndex, std::string_view key) const {
    // Accepts the -1 of GetLanguageIndexFromCode, so callers can pass its result on unchecked.
    if (languageIndex < 0 || static_cast<std::size_t>(languageIndex) >= terms_.size()) {
        return nullptr;
    }
    const auto& terms = terms_[static_cast<std::size_t>(languageIndex)];
    // TermTable compares with std::less<>, so the lookup takes the view without building a string.
    auto found = terms.find(key);
    return found == terms.end() ? nullptr : &found->second;
}

namespace {

std::string_view Trim(std::string_view text) {
    // The carriage return is trimmed too, so files with Windows line ends parse the same.
    const auto first = text.find_first_not_of(" \t\r");
    if (first == std::string_view::npos) {
        return {};
    }
    return text.substr(first, text.find_last_not_of(" \t\r") - first + 1);
}

// The text with its escapes replaced; false for a backslash before anything else.
bool Unescape(std::string_view text, std::string& out) {
    out.clear();
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] != '\\') {
            out += text[i];
            continue;
        }
        // A backslash at the very end of the text is an error as well.
        if (i + 1 >= text.size() || (text[i + 1] != 'n' && text[i + 1] != '\\')) {
            return false;
        }
        // Steps over the second character, so two backslashes followed by "n" give one backslash
        // and an "n", not a line break.
        out += text[++i] == 'n' ? '\n' : '\\';
    }
    return true;
}

// Term tables are small; anything bigger is not one.
constexpr std::uintmax_t MAX_TABLE_BYTES = 4u << 20;

}  // namespace

std::optional<TermTableFile> TermTableFile::Parse(std::string_view text, std::string& error) {
    if (Text::ValidUtf8(text) != text) {
        error = "it is not UTF-8 text";
        return std::nullopt;
    }
    TermTableFile table;
    std::size_t lineStart = 0;
    int lineNumber = 0;
    // The limit is inclusive so the end of the text closes the last line. For "a\nb", of size 3,
    // the line starts are 0 and 2, and then 4 ends the loop.
    while (lineStart <= text.size()) {
        const auto end = std::min(text.find('\n', lineStart), text.size());
        const auto line = Trim(text.substr(lineStart, end - lineStart));
        // Moved on before the checks, because several of them continue with the next line.
        lineStart = end + 1;
        ++lineNumber;
        const auto where = "line " + std::to_string(lineNumber);
        if (line.empty() || line.front() == '#') {
            continue;
        }
        if (line.front() == '@') {
            const auto space = line.find(' ');
            // In "@code en" the space is at 5, so the name is the 4 characters after the '@' and
            // the value is "en".
            const auto name = line.substr(1, space == std::string_view::npos ? line.size() : space - 1);
            const auto value =
                space == std::string_view::npos ? std::string_view() : Trim(line.substr(space));
            if (value.empty() || (name != "language" && name != "code")) {
                error = where + " is not \"@language <name>\" or \"@code <code>\"";
                return std::nullopt;
            }
            (name == "language" ? table.Language.Name : table.Language.Code) = std::string(value);
            continue;
        }
        // The first " = " splits the line, so "a = b = c" is the key "a" with the text "b = c". An
        // empty text is not possible: trimming leaves "a =", which has no such separator.
        const auto equals = line.find(" = ");
        const auto key = equals == std::string_view::npos ? std::string_view() : Trim(line.substr(0, equals));
        std::string value;
        // The key is also empty when no separator was found, and the short circuit then keeps
        // equals + 3 from being used.
        if (key.empty() || !Unescape(Trim(line.substr(equals + 3)), value)) {
            error = where + " is not \"<key> = <text>\"";
            return std::nullopt;
        }
        // emplace leaves the first text in place and reports false for a repeated key, which
        // rejects the whole table.
        if (!table.Terms.emplace(std::string(key), std::move(value)).second) {
            error = where + " repeats the term " + std::string(key);
            return std::nullopt;
        }
    }
    // Checked at the end, so the header lines may stand anywhere in the file.
    if (table.Language.Name.empty() || table.Language.Code.empty()) {
        error = "it names no language or no code";
        return std::nullopt;
    }
    return table;
}

std::optional<TermTableFile> TermTableFile::Read(const std::filesystem::path& file, std::string& error) {
    std::error_code failure;
    if (!std::filesystem::is_regular_file(file, failure)) {
        error = "it is not a file";
        return std::nullopt;
    }
    const auto size = std::filesystem::file_size(file, failure);
    // The limit is 4u << 20, or 4,194,304 bytes; a file of exactly that size is still read.
    // Checking it first avoids loading a huge file into memory.
    if (failure || size > MAX_TABLE_BYTES) {
        error = "it is larger than a term table can be";
        return std::nullopt;
    }
    std::ifstream in(file, std::ios::binary);
    std::ostringstream bytes;
    // An empty file sets the failure flag on bytes, not on in, so it goes on to Parse and is
    // rejected there for its missing header.
    bytes << in.rdbuf();
    if (!in) {
        error = "it could not be read";
        return std::nullopt;
    }
    return Parse(bytes.str(), error);
}

std::shared_ptr<LanguageSource> LanguageSource::LoadFolder(const std::filesystem::path& folder) {
    std::vector<std::filesystem::path> files;
    std::error_code failure;
    // The error_code forms report a missing or unreadable folder through failure instead of
    // throwing.
    for (std::filesystem::directory_iterator it(folder, failure), end; !failure && it != end;
         it.increment(failure)) {
        if (it->path().extension() == ".terms") {
            files.push_back(it->path());
        }
    }
    if (failure || files.empty()) {
        Utilities::Logging::QuorLog::Error("No term tables in " + folder.string() +
                                           "; texts are shown as their keys");
    }
    // Directory order is unspecified; sorting makes the language order the same on each run.
    std::sort(files.begin(), files.end());
    // With no usable table this source is returned empty, not as null.
    auto source = std::make_shared<LanguageSource>(std::vector<LanguageData>{});
    std::vector<TermTableFile> tables;
    for (const auto& file : files) {
        std::string error;
        auto table = TermTableFile::Read(file, error);
        if (!table) {
            Utilities::Logging::QuorLog::Error("The term table " + file.string() + " is broken (" + error +
                                               "); English stands in for its language");
            continue;
        }
        tables.push_back(std::move(*table));
    }
    // Keeps the file name order within both groups: de, en, fr becomes en, de, fr. The order
    // matters because InitializeIfNeeded takes the first enabled language. "en-GB" counts as
    // English here.
    std::stable_partition(tables.begin(), tables.end(),
                          [](const TermTableFile& t) { return LanguageOfCode(t.Language.Code) == "en"; });
    for (auto& table : tables) {
        source->AddLanguage(std::move(table.Language), std::move(table.Terms));
    }
    return source;
}

void LocalizationManager::SetCurrentLanguageCode(std::string code) {
    if (code == currentLanguageCode_) {
        return;
    }
    // Stored before the event is raised, so listeners already see the new language. The code is
    // not checked against the sources.
    currentLanguageCode_ = std::move(code);
    languageChanged_.Raise();
}

std::string LocalizationManager::CurrentLanguage() const {
    for (const auto& source : sources_) {
        // The full code has to match, region included, and a disabled language still gives its
        // name.
        const int index = source->GetLanguageIndexFromCode(currentLanguageCode_, false, false);
        if (index >= 0) {
            return source->Languages()[static_cast<std::size_t>(index)].Name;
        }
    }
    return {};
}

bool LocalizationManager::SetCurrentLanguage(std::string_view name) {
    for (const auto& source : sources_) {
        for (const auto& language : source->Languages()) {
            // Names are compared exactly, case included. If the language is already current the
            // result is still true, but no event is raised.
            if (language.Enabled && language.Name == name) {
                SetCurrentLanguageCode(language.Code);
                return true;
            }
        }
    }
    return false;
}

// A language offered by two sources is listed twice.
std::vector<std::string> LocalizationManager::GetAllLanguages() const {
    std::vector<std::string> names;
    for (const auto& source : sources_) {
        for (const auto& language : source->Languages()) {
            if (language.Enabled) {
                names.push_back(language.Name);
            }
        }
    }
    return names;
}

std::optional<std::string> LocalizationManager::TryGetTranslation(std::string_view key) const {
    for (const auto& source : sources_) {
        // A source without the current language gives -1 and then nullptr, so the search moves on
        // to the next source. No other language is tried.
        const int index = source->GetLanguageIndexFromCode(currentLanguageCode_, false, false);
        if (const auto* text = source->FindTerm(index, key)) {
            return *text;
        }
    }
    return std::nullopt;
}

std::string LocalizationManager::GetTranslation(std::string_view key) const {
    if (auto text = TryGetTranslation(key)) {
        return std::move(*text);
    }
    // The line break keeps code and key apart: without it "e" with "nx" and "en" with "x" would be
    // the same entry, and the second would go unlogged.
    std::string report = currentLanguageCode_ + '\n' + std::string(key);
    if (!reported_.contains(report)) {
        reported_.insert(std::move(report));
        Utilities::Logging::QuorLog::Error("No text for the term " + std::string(key) +
                                           " in the language \"" + currentLanguageCode_ +
                                           "\"; its key is shown");
    }
    return std::string(key);
}

void LocalizationManager::InitializeIfNeeded() {
    if (initialized_) {
        return;
    }
    // Set before the search, so later calls do nothing even if no language was found; add the
    // sources before the first call.
    initialized_ = true;
    if (!currentLanguageCode_.empty()) {
        return;
    }
    for (const auto& source : sources_) {
        for (const auto& language : source->Languages()) {
            if (language.Enabled) {
                // Assigned directly, so unlike SetCurrentLanguageCode this first choice raises no
                // LanguageChanged.
                currentLanguageCode_ = language.Code;
                return;
            }
        }
    }
}

}  // namespace Quorvel::Engine::Localization
