#pragma once

#include <memory>
#include <string>
#include <vector>

#include <glm/vec4.hpp>

#include "NewsBulletin/NewsProvider.h"
#include "engine/Pooling/IPoolable.h"
#include "engine/Scene/Component.h"
#include "reactive/Subscription.h"

namespace Quorvel::Engine {
class GameObject;
}
namespace Quorvel::Engine::UI {
class Image;
class Label;
class RectTransform;
}  // namespace Quorvel::Engine::UI
namespace Quorvel::Engine::Localization {
class LocalizationManager;
}
namespace Quorvel::UITools {
class CommandButton;
}

namespace Quorvel::NewsBulletin {

// One headline on the column, pooled: header, text, icon, background and a learn-more button.
class NewsHeadlineView final : public Engine::Component, public Engine::Pooling::IPoolable {
public:
    struct Parts {
        Engine::UI::Label* Header = nullptr;
        Engine::UI::Label* Content = nullptr;
        Engine::UI::Image* Icon = nullptr;
        Engine::UI::Image* Background = nullptr;
        UITools::CommandButton* LearnMore = nullptr;
        // Used only when a headline has no image source at all.
        glm::vec4 NoIconColor{1.0f};
        glm::vec4 NoBackgroundColor{1.0f};
    };
    explicit NewsHeadlineView(Parts parts) : parts_(parts) {}

    void Show(const NewsHeadline& headline);
    const Parts& GetParts() const { return parts_; }
    void OnSpawned() override {}
    void OnDespawned() override;

private:
    Parts parts_;
};

// The column of news headlines of the hub: the current language's (or the fallback's), a page
// of 99 at a time, rebuilt when the language changes.
class NewsBulletinView final : public Engine::Component {
public:
    static constexpr int PAGE_SIZE = 99;

    NewsBulletinView(std::shared_ptr<INewsProvider> provider,
                     std::shared_ptr<Engine::Pooling::IMemoryPoolOf<NewsHeadlineView>> pool,
                     std::shared_ptr<Engine::Localization::LocalizationManager> localization)
        : provider_(std::move(provider)), pool_(std::move(pool)), localization_(std::move(localization)) {}

    void Refresh();
    void Refresh(const std::string& languageCode);
    // Appends the next page after the headlines shown.
    void LoadMore(const std::string& languageCode);
    void SpawnHeadlinesStartingFrom(int offset, const std::string& languageCode);
    void ClearHeadlines();
    const std::vector<NewsHeadlineView*>& SpawnedHeadlines() const { return spawnedHeadlines_; }
    // Shown while the column is empty (neither the language nor the fallback has headlines).
    void SetEmptyNotice(std::weak_ptr<Engine::GameObject> notice);

    void Awake() override;
    void OnDestroy() override;

private:
    std::shared_ptr<INewsProvider> provider_;
    std::shared_ptr<Engine::Pooling::IMemoryPoolOf<NewsHeadlineView>> pool_;
    std::shared_ptr<Engine::Localization::LocalizationManager> localization_;
    std::vector<NewsHeadlineView*> spawnedHeadlines_;
    Quor::Reactive::Subscription languageChanged_;
    std::weak_ptr<Engine::GameObject> emptyNotice_;
};

}  // namespace Quorvel::NewsBulletin
