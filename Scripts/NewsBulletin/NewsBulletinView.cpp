/*
 * Fills a column with news headlines fetched page by page from a provider, using pooled views. A
 * rebuild, also triggered by a language change, empties the column and spawns from offset 0.
 * Loading more continues at the number of views shown, so the list of spawned views is also the
 * paging position.
 */
#include "NewsBulletin/NewsBulletinView.h"

#include "UITools/CommandSelectable.h"
#include "engine/Localization/LocalizationManager.h"
#include "engine/Scene/GameObject.h"
#include "engine/UI/Image.h"
#include "engine/UI/Label.h"

namespace Quorvel::NewsBulletin {

namespace {

void ShowSprite(Engine::UI::Image* image, const SpriteObservable& source, const glm::vec4& noImageColor) {
    if (!image) {
        return;
    }
    // Tests whether the optional holds a value, not whether the sprite pointer is null.
    if (source) {
        // A source without a sprite empties the image and keeps its colour.
        image->SetSprite(*source);
        return;
    }
    image->SetSprite(nullptr);
    image->SetColor(noImageColor);
}

}  // namespace

void NewsHeadlineView::Show(const NewsHeadline& headline) {
    if (parts_.Header) {
        parts_.Header->SetText(headline.Header);
    }
    if (parts_.Content) {
        parts_.Content->SetText(headline.BriefContent);
    }
    if (parts_.LearnMore) {
        parts_.LearnMore->Init(headline.LearnMoreCommand);
    }
    ShowSprite(parts_.Icon, headline.IconObservable, parts_.NoIconColor);
    ShowSprite(parts_.Background, headline.BackgroundImageObservable, parts_.NoBackgroundColor);
}

void NewsHeadlineView::OnDespawned() {
    if (parts_.LearnMore) {
        // A view waiting in the pool would otherwise keep the last headline's command.
        parts_.LearnMore->Init(nullptr);
    }
}

void NewsBulletinView::Awake() {
    if (localization_) {
        languageChanged_ = localization_->LanguageChanged().Subscribe([this] { Refresh(); });
    }
    Refresh();
}

void NewsBulletinView::OnDestroy() {
    // The handler captures this, so it must not outlive the component.
    languageChanged_.Dispose();
    spawnedHeadlines_.clear();
}

void NewsBulletinView::Refresh() {
    Refresh(localization_ ? localization_->CurrentLanguageCode() : std::string());
}

void NewsBulletinView::Refresh(const std::string& languageCode) {
    ClearHeadlines();
    SpawnHeadlinesStartingFrom(0, languageCode);
}

void NewsBulletinView::LoadMore(const std::string& languageCode) {
    // With 99 views shown, the next page starts at index 99. If the pool ran out partway, the
    // count still points at the first headline not shown. The language must be the one on display,
    // or the offset would refer to another list.
    SpawnHeadlinesStartingFrom(static_cast<int>(spawnedHeadlines_.size()), languageCode);
}

void NewsBulletinView::SpawnHeadlinesStartingFrom(int offset, const std::string& languageCode) {
    if (!provider_ || !pool_) {
        return;
    }
    for (const auto& headline : provider_->FetchHeadlines(offset, PAGE_SIZE, languageCode)) {
        auto* view = pool_->Spawn();
        if (!view) {
            break;
        }
        if (view->GetGameObject().Parent() != &GetGameObject()) {
            view->GetGameObject().SetParent(&GetGameObject(), false);
        }
        // Appended in order: the column's layout places them one under another.
        view->GetGameObject().SetAsLastSibling();
        view->Show(headline);
        spawnedHeadlines_.push_back(view);
    }
    if (auto notice = emptyNotice_.lock()) {
        notice->SetActive(spawnedHeadlines_.empty());
    }
}

void NewsBulletinView::SetEmptyNotice(std::weak_ptr<Engine::GameObject> notice) {
    emptyNotice_ = std::move(notice);
    // Set at once, so the notice can be attached before or after the first Refresh.
    if (auto live = emptyNotice_.lock()) {
        live->SetActive(spawnedHeadlines_.empty());
    }
}

void NewsBulletinView::ClearHeadlines() {
    // The empty notice is not updated here; that happens in the next spawn pass.
    while (!spawnedHeadlines_.empty()) {
        auto* view = spawnedHeadlines_.back();
        spawnedHeadlines_.pop_back();
        if (pool_) {
            pool_->Despawn(view);
        }
    }
}

}  // namespace Quorvel::NewsBulletin
