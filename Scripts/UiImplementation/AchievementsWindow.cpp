/*
 * Fills a list with achievements grouped by category and shows the overall progress as a bar and a
 * percentage. BindNodes must run first: it finds the nodes, prepares the layout and creates the
 * switched-off pool node under which new headings and rows are built. A hierarchy change rebuilds
 * the list: old lines go back to the pool, then lines are taken from the free vectors, or created
 * when those are empty, and moved under the list's node. The free vectors hold plain pointers,
 * while the scene tree holds the objects.
 */
#include "UiImplementation/AchievementsWindow.h"

#include <cmath>

#include <fmt/format.h>

#include "UiImplementation/ScreenNodes.h"
#include "engine/Scene/GameObject.h"
#include "engine/UI/LayoutGroup.h"
#include "engine/UI/RectMask.h"
#include "engine/UI/RectTransform.h"
#include "engine/UI/ScrollRect.h"

namespace Quorvel::UiImplementation {

namespace {

constexpr std::size_t INITIAL_HEADERS = 5;

// Without a localization manager the term itself is shown; an empty term stays empty and is not
// looked up.
std::string Translated(const std::shared_ptr<Engine::Localization::LocalizationManager>& localization,
                       const std::string& term) {
    return localization && !term.empty() ? localization->GetTranslation(term) : term;
}

// Reuses a RectTransform the object already has. The width of 0 is left for the list's layout,
// which expands its children across.
Engine::UI::RectTransform& Line(Engine::GameObject& object, float height) {
    auto* rect = object.GetComponent<Engine::UI::RectTransform>();
    if (!rect) {
        rect = &object.AddComponent<Engine::UI::RectTransform>();
    }
    rect->SetSize({0.0f, height});
    return *rect;
}

}  // namespace

void AchievementUIItem::Initialize(const Achievements::AchievementInfo& info) {
    if (text_) {
        text_->SetText(Translated(localization_, info.TitleLoc));
        auto colour = text_->Color();
        // Set for both states because rows are reused: one that last showed a locked achievement
        // would otherwise stay dimmed.
        colour.a = info.IsUnlocked ? 1.0f : inactiveAlpha_;
        text_->SetColor(colour);
    }
    if (unlockedIcon_) {
        unlockedIcon_->SetActive(info.IsUnlocked);
    }
}

void AchievementHeader::Initialize(const std::string& term) {
    if (text_) {
        text_->SetText(Translated(localization_, term));
    }
}

void AchievementsWindow::BindNodes(Engine::GameObject& root) {
    items_ = &RequiredNode(root, "Items");
    progressBar_ = &RequiredComponent<Engine::UI::Image>(root, "ProgressBar");
    progressText_ = &RequiredNode(root, "ProgressText");
    // Checked here because the member keeps the node, not the label, for ShowText.
    if (!progressText_->GetComponent<Engine::UI::Label>()) {
        throw ScreenNodeMissing("its node ProgressText is not a label");
    }
    auto* layout = items_->GetComponent<Engine::UI::LayoutGroup>();
    if (!layout) {
        layout = &items_->AddComponent<Engine::UI::LayoutGroup>(Engine::UI::LayoutGroup::Axis::Vertical);
    }
    layout->SetExpandAcross(true);
    // The list's node grows with its lines, which gives the scroll view below a content size to
    // move.
    layout->SetFitContent(true);
    // A list longer than its frame scrolls inside it.
    if (auto* frame = items_->Parent(); frame && frame->Name() == "List") {
        if (!frame->GetComponent<Engine::UI::RectMask>()) {
            frame->AddComponent<Engine::UI::RectMask>();
        }
        auto& scroll = frame->AddComponent<Engine::UI::ScrollRect>();
        scroll.SetAxes(false, true);
        scroll.SetViewport(frame->GetComponent<Engine::UI::RectTransform>());
        scroll.SetContent(items_->GetComponent<Engine::UI::RectTransform>());
    }
    // Pooled items wait, switched off, under a node of their own.
    auto pool = root.CreateChild("AchievementsPool");
    pool->AddComponent<Engine::UI::RectTransform>();
    // Being inactive, the pool also hides new lines built under it until they are moved to the
    // list.
    pool->SetActive(false);
    pool_ = pool.get();
    for (std::size_t i = 0; i < INITIAL_HEADERS; ++i) {
        freeHeaders_.push_back(&TakeHeader());
    }
}

Engine::UI::Label& AchievementsWindow::AddLabel(Engine::GameObject& object, float size,
                                                const glm::vec4& colour) {
    auto& label = object.AddComponent<Engine::UI::Label>();
    // A missing or empty font family leaves the label with the font it starts with.
    if (services_.Font && !services_.Font->Empty()) {
        label.SetFontFamily(services_.Font);
    }
    label.SetFontSize(size);
    label.SetColor(colour);
    label.SetAlignment(Engine::UI::HorizontalAlignment::Left, Engine::UI::VerticalAlignment::Middle);
    return label;
}

// The heading comes back still under the pool and with its former text, so the caller has to move
// it, switch it on and initialize it. TakeRow works the same way.
AchievementHeader& AchievementsWindow::TakeHeader() {
    if (!freeHeaders_.empty()) {
        auto* header = freeHeaders_.back();
        freeHeaders_.pop_back();
        return *header;
    }
    auto object = pool_->CreateChild("Header");
    Line(*object, settings_.HeaderHeight);
    auto& label = AddLabel(*object, settings_.HeaderFontSize, settings_.HeaderColor);
    return object->AddComponent<AchievementHeader>(&label, services_.Localization);
}

AchievementUIItem& AchievementsWindow::TakeRow() {
    if (!freeRows_.empty()) {
        auto* row = freeRows_.back();
        freeRows_.pop_back();
        return *row;
    }
    auto object = pool_->CreateChild("Achievement");
    Line(*object, settings_.RowHeight);
    auto text = object->CreateChild("Text");
    auto& textRect = text->AddComponent<Engine::UI::RectTransform>();
    textRect.SetAnchors({0.0f, 0.0f}, {1.0f, 1.0f});
    textRect.SetPivot({0.0f, 0.5f});
    // The anchors stretch the text over the row, so its size is relative to the row's. With a row
    // height of 28 the text starts at 36 and is 36 narrower than the row, which puts its right
    // edge on the row's right edge.
    textRect.SetAnchoredPosition({settings_.RowHeight + 8.0f, 0.0f});
    textRect.SetSize({-(settings_.RowHeight + 8.0f), 0.0f});
    auto& label = AddLabel(*text, settings_.RowFontSize, settings_.RowColor);
    // The unlocked mark: a small square at the start of the line.
    auto icon = object->CreateChild("UnlockedIcon");
    auto& iconRect = icon->AddComponent<Engine::UI::RectTransform>();
    iconRect.SetAnchors({0.0f, 0.5f}, {0.0f, 0.5f});
    iconRect.SetPivot({0.0f, 0.5f});
    // With a row height of 28 the mark is 15.4 wide and spans 6 to 21.4, clear of the text at 36.
    iconRect.SetAnchoredPosition({6.0f, 0.0f});
    iconRect.SetSize({settings_.RowHeight * 0.55f, settings_.RowHeight * 0.55f});
    icon->AddComponent<Engine::UI::Image>().SetColor(settings_.IconColor);
    return object->AddComponent<AchievementUIItem>(&label, icon.get(), settings_.InactiveAlpha,
                                                   services_.Localization);
}

void AchievementsWindow::OnHierarchyChanged() {
    // The base class handles the change before the list is rebuilt.
    UiSystem::WindowControllerBase::OnHierarchyChanged();
    Rebuild();
}

void AchievementsWindow::EmptyList() {
    while (items_ && !items_->Children().empty()) {
        // The handle is copied because reparenting changes the child list it came from. Each
        // branch must take the child out of the list's node, or the loop would not end.
        const auto child = items_->Children().front();
        if (auto* row = child->GetComponent<AchievementUIItem>()) {
            child->SetActive(false);
            child->SetParent(pool_, false);
            freeRows_.push_back(row);
        } else if (auto* header = child->GetComponent<AchievementHeader>()) {
            child->SetActive(false);
            child->SetParent(pool_, false);
            freeHeaders_.push_back(header);
        } else {
            // Neither a row nor a heading, such as a spacer. It is detached first, so the loop
            // moves on whenever the destruction takes effect.
            child->SetParent(nullptr, false);
            child->Destroy();
        }
    }
}

void AchievementsWindow::Rebuild() {
    // Nothing is bound yet.
    if (!items_) {
        return;
    }
    const auto provider = services_.Achievements ? services_.Achievements() : nullptr;
    const float progress = provider ? provider->AchievementsProgress() : 0.0f;
    progressBar_->SetFillAmount(std::isfinite(progress) ? progress : 0.0f);
    // Halves go to the even neighbour (the default rounding mode).
    const float percent = std::nearbyint(progress * 100.0f);
    // Limited before the cast, since converting a float outside the range of int is undefined: a
    // progress of 1.2 shows 100, and one that is not finite shows 0. For halves, 0.125 gives 12.5
    // and shows 12, while 0.375 gives 37.5 and shows 38.
    const int shown =
        std::isfinite(percent) ? static_cast<int>(std::fmax(0.0f, std::fmin(percent, 100.0f))) : 0;
    const auto format = Translated(services_.Localization, settings_.ProgressTerm);
    std::string text;
    // The pattern is translated text known only at run time, so a malformed placeholder shows the
    // raw text instead of breaking the window.
    try {
        text = fmt::format(fmt::runtime(format), shown);
    } catch (const fmt::format_error&) {
        text = format;
    }
    ShowText(progressText_, std::move(text));

    // Emptied before the provider check, so that losing the provider also clears the old lines,
    // and before taking lines, so that the old ones can be reused.
    EmptyList();
    if (!provider) {
        return;
    }
    for (const auto& [category, achievements] : provider->CategorizedAchievements()) {
        auto& header = TakeHeader();
        header.GetGameObject().SetParent(items_, false);
        header.GetGameObject().SetActive(true);
        header.Initialize(category);
        for (const auto& info : achievements) {
            auto& row = TakeRow();
            row.GetGameObject().SetParent(items_, false);
            // Rows from the free vector were switched off when they were put away.
            row.GetGameObject().SetActive(true);
            row.Initialize(info);
        }
        // It carries no row or heading component, which is how EmptyList knows to destroy it
        // rather than pool it.
        auto spacer = items_->CreateChild("Spacer");
        Line(*spacer, settings_.SpacerHeight);
    }
}

}  // namespace Quorvel::UiImplementation
