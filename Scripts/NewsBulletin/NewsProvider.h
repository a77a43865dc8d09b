#pragma once

#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "mvrp/Command/ICommand.h"

namespace Quorvel::Engine {
struct Sprite;
}

namespace Quorvel::NewsBulletin {

// A sprite source of a headline: absent, or present and yielding its sprite (which may be none).
using SpriteObservable = std::optional<std::shared_ptr<const Engine::Sprite>>;

struct NewsHeadline {
    std::string Header;
    std::string BriefContent;
    SpriteObservable IconObservable;
    SpriteObservable BackgroundImageObservable;
    std::shared_ptr<Quor::MVRP::Command::ICommand> LearnMoreCommand;
};

// One authored headline, already in its repository's language. The learn-more page is named by
// a link id of the game's link list, never by an address in the file.
struct SerializedNewsHeadline {
    std::string Header;
    std::string Content;
    std::string Icon;
    std::string Background;
    std::string Link;
};

struct NewsRepository {
    std::string LanguageCode;
    std::vector<SerializedNewsHeadline> Headlines;
    // {"languageCode": "en", "headlines": [{"header", "content", "icon", "background", "link"}]};
    // nullopt (logged) for a file that cannot be read.
    static std::optional<NewsRepository> Load(const std::filesystem::path& file);
};

// The headlines of a language, a page at a time.
class INewsProvider {
public:
    virtual ~INewsProvider() = default;
    // At most `count` headlines from index `offset` of that language's list (complete at once).
    virtual std::vector<NewsHeadline> FetchHeadlines(int offset, int count,
                                                     const std::string& languageCode) = 0;
};

// The authored repositories by language code, with a fallback language for those without.
class ScriptableAggregatorNewsProvider final : public INewsProvider {
public:
    // Opens a link of the game's link list by id; false when it could not.
    using OpenLink = std::function<bool(const std::string& linkId)>;
    // `spriteLookup` turns an authored sprite name into a sprite (none for an empty name).
    using SpriteLookup = std::function<std::shared_ptr<const Engine::Sprite>(const std::string&)>;

    ScriptableAggregatorNewsProvider(std::vector<NewsRepository> repositories,
                                     const std::string& fallbackLanguageCode, OpenLink openLink,
                                     SpriteLookup sprites = nullptr);

    std::vector<NewsHeadline> FetchHeadlines(int offset, int count, const std::string& languageCode) override;

private:
    std::vector<NewsRepository> repositories_;
    std::map<std::string, std::size_t> repositoryLookup_;
    std::optional<std::size_t> fallbackRepository_;
    OpenLink openLink_;
    SpriteLookup sprites_;
};

}  // namespace Quorvel::NewsBulletin
