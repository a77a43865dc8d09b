/*
 * Reads news repositories from JSON files and serves their headlines by language, a page at a
 * time. Load turns one file into a repository or rejects it with a logged error. The provider
 * indexes the repositories and picks a fallback once, in its constructor; after that,
 * FetchHeadlines only reads them.
 */
#include "NewsBulletin/NewsProvider.h"

#include <fstream>

#include <nlohmann/json.hpp>

#include "logging/QuorLog.h"
#include "mvrp/Command/Command.h"

namespace Quorvel::NewsBulletin {

using Utilities::Logging::QuorLog;

namespace {

// Holds its own copies of the link and the callback, so it does not refer back to the provider.
class LearnMoreCommand final : public Quor::MVRP::Command::CommandBase<> {
public:
    LearnMoreCommand(std::string link, ScriptableAggregatorNewsProvider::OpenLink open)
        : link_(std::move(link)), open_(std::move(open)) {}

protected:
    void ExecuteImpl() override {
        if (!open_ || !open_(link_)) {
            QuorLog::Error("The news page " + link_ + " could not be opened");
        }
    }

private:
    std::string link_;
    ScriptableAggregatorNewsProvider::OpenLink open_;
};

std::string TextOf(const nlohmann::json& values, const char* key) {
    // The key is checked first because operator[] on a const json needs an existing one, and the
    // type because get would throw on a mismatch.
    return values.contains(key) && values[key].is_string() ? values[key].get<std::string>() : std::string();
}

}  // namespace

std::optional<NewsRepository> NewsRepository::Load(const std::filesystem::path& file) {
    std::error_code failure;
    if (!std::filesystem::is_regular_file(file, failure)) {
        QuorLog::Error("The news file " + file.string() + " is not a file; its headlines are left out");
        return std::nullopt;
    }
    std::ifstream in(file);
    // With exceptions turned off, a syntax error gives a discarded value, which the next test
    // catches.
    const auto values = nlohmann::json::parse(in, nullptr, false);
    if (values.is_discarded() || !values.is_object() || TextOf(values, "languageCode").empty()) {
        QuorLog::Error("The news file " + file.string() + " is not a repository; its headlines are left out");
        return std::nullopt;
    }
    NewsRepository repository;
    repository.LanguageCode = TextOf(values, "languageCode");
    // Without a headlines array the repository is still valid but empty, and its language then
    // gets an empty page, not the fallback's.
    if (values.contains("headlines") && values["headlines"].is_array()) {
        for (const auto& entry : values["headlines"]) {
            if (!entry.is_object()) {
                continue;
            }
            // Filled by position with strings only, so the order must follow
            // SerializedNewsHeadline; a swap would still compile.
            repository.Headlines.push_back({TextOf(entry, "header"), TextOf(entry, "content"),
                                            TextOf(entry, "icon"), TextOf(entry, "background"),
                                            TextOf(entry, "link")});
        }
    }
    return repository;
}

ScriptableAggregatorNewsProvider::ScriptableAggregatorNewsProvider(std::vector<NewsRepository> repositories,
                                                                   const std::string& fallbackLanguageCode,
                                                                   OpenLink openLink, SpriteLookup sprites)
    : repositories_(std::move(repositories)), openLink_(std::move(openLink)), sprites_(std::move(sprites)) {
    for (std::size_t i = 0; i < repositories_.size(); ++i) {
        // emplace leaves an existing key alone, so the first repository of a language wins.
        if (!repositoryLookup_.emplace(repositories_[i].LanguageCode, i).second) {
            QuorLog::Error("Two news repositories for the language " + repositories_[i].LanguageCode +
                           "; the first is used");
        }
    }
    // With repositories en and de and fallback fr, index 0 (en) is used. With no repositories the
    // fallback stays unset and fetches return empty pages.
    const auto found = repositoryLookup_.find(fallbackLanguageCode);
    if (found != repositoryLookup_.end()) {
        fallbackRepository_ = found->second;
    } else if (!repositories_.empty()) {
        fallbackRepository_ = 0;
        QuorLog::Warning("Repository for fallback language " + fallbackLanguageCode +
                         " wasn't installed. Using " + repositories_.front().LanguageCode + " as a fallback");
    }
}

std::vector<NewsHeadline> ScriptableAggregatorNewsProvider::FetchHeadlines(int offset, int count,
                                                                           const std::string& languageCode) {
    std::vector<NewsHeadline> page;
    const auto found = repositoryLookup_.find(languageCode);
    const std::optional<std::size_t> index =
        found != repositoryLookup_.end() ? std::optional<std::size_t>(found->second) : fallbackRepository_;
    if (!index || offset < 0 || count <= 0) {
        return page;
    }
    const auto& headlines = repositories_[*index].Headlines;
    const std::size_t begin = static_cast<std::size_t>(offset);
    // For 150 headlines, offset 99 and count 99 give min(150, 198) = 150, so 51 are returned. An
    // offset past the end skips the loop.
    const std::size_t end = std::min(headlines.size(), begin + static_cast<std::size_t>(count));
    for (std::size_t i = begin; i < end; ++i) {
        const auto& authored = headlines[i];
        const auto sprite = [this](const std::string& name) -> SpriteObservable {
            // The result holds a value even when its pointer is null, so for an empty name the
            // view clears the image and keeps its colour.
            return sprites_ && !name.empty() ? sprites_(name) : nullptr;
        };
        page.push_back({authored.Header, authored.Content, sprite(authored.Icon), sprite(authored.Background),
                        std::make_shared<LearnMoreCommand>(authored.Link, openLink_)});
    }
    return page;
}

}  // namespace Quorvel::NewsBulletin
