/*
 * Drives the superpower selection screen: shows the selected superpower's name, difficulty,
 * research levels, achievements and icon, and passes the player's choices on as commands.
 * BindNodes must run first, since the update methods and command setters work on the controls it
 * finds and mostly do nothing without them. State is then pushed in from outside through
 * OnSelectedSuperpowerChanged and the smaller update methods, while button presses arrive by name
 * through Invoke. Achievement rows move between a hidden pool and the visible list instead of
 * being rebuilt for each selection.
 */
#include "UiImplementation/SuperpowerSelectionWindow.h"

#include "UiImplementation/ScreenNodes.h"
#include "engine/UI/LayoutGroup.h"
#include "engine/UI/RectTransform.h"
#include "engine/UI/Toggle.h"

namespace Quorvel::UiImplementation {

namespace {

// Rows made up front, as many as a superpower usually has.
constexpr std::size_t INITIAL_ACHIEVEMENT_ROWS = 5;

}  // namespace

// Rewrites everything about the row that depends on the achievement, so a reused row keeps nothing
// of its previous one. The title is translated here once and set as plain text, so a change of
// language shows only at the next update. Without localization, or with an empty term, the term
// itself is shown.
void SuperpowerAchievementItem::UpdateAchievement(const Achievements::AchievementInfo& info) {
    if (text_) {
        text_->SetText(localization_ && !info.TitleLoc.empty() ? localization_->GetTranslation(info.TitleLoc)
                                                               : info.TitleLoc);
        text_->SetColor(info.IsUnlocked ? look_.EnabledText : look_.DisabledText);
    }
    if (checkbox_) {
        checkbox_->SetColor(info.IsUnlocked ? look_.EnabledCheckbox : look_.DisabledCheckbox);
    }
    if (checkmark_) {
        checkmark_->SetActive(info.IsUnlocked);
    }
}

// Keeps plain pointers to both objects, so they have to outlive the widget. A layout group already
// on the items' parent is kept, with whatever axis it has; a vertical one is added only when there
// is none.
SuperpowerAchievementsWidget::SuperpowerAchievementsWidget(Engine::GameObject& itemsParent,
                                                           Engine::GameObject& pool, Settings settings)
    : itemsParent_(&itemsParent), pool_(&pool), settings_(std::move(settings)) {
    auto* layout = itemsParent_->GetComponent<Engine::UI::LayoutGroup>();
    if (!layout) {
        layout =
            &itemsParent_->AddComponent<Engine::UI::LayoutGroup>(Engine::UI::LayoutGroup::Axis::Vertical);
    }
    layout->SetExpandAcross(true);
    for (std::size_t i = 0; i < INITIAL_ACHIEVEMENT_ROWS; ++i) {
        free_.push_back(&TakeRow());
    }
}

// Hands out the most recently freed row, or builds one when none is free. Either way the row comes
// back inactive and in neither list: the caller has to store it in free_ or shown_, show it and
// fill it in.
SuperpowerAchievementItem& SuperpowerAchievementsWidget::TakeRow() {
    if (!free_.empty()) {
        auto* row = free_.back();
        free_.pop_back();
        return *row;
    }
    const float height = settings_.RowHeight;
    auto object = pool_->CreateChild("Achievement");
    // The width stays 0 here because the list's layout is set to expand its rows across; only the
    // height is the row's own.
    object->AddComponent<Engine::UI::RectTransform>().SetSize({0.0f, height});
    // The tick box at the start of the line, the check mark inside it.
    auto box = object->CreateChild("Checkbox");
    auto& boxRect = box->AddComponent<Engine::UI::RectTransform>();
    boxRect.SetAnchors({0.0f, 0.5f}, {0.0f, 0.5f});
    boxRect.SetPivot({0.0f, 0.5f});
    boxRect.SetAnchoredPosition({4.0f, 0.0f});
    // Sizes follow the row height: at a height of 30 the box is 18 wide and starts 4 from the left
    // edge, the check mark is 10.5, and the text starts at 36.
    boxRect.SetSize({height * 0.6f, height * 0.6f});
    auto& checkbox = box->AddComponent<Engine::UI::Image>();
    auto mark = box->CreateChild("Checkmark");
    auto& markRect = mark->AddComponent<Engine::UI::RectTransform>();
    markRect.SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
    markRect.SetPivot({0.5f, 0.5f});
    markRect.SetSize({height * 0.35f, height * 0.35f});
    mark->AddComponent<Engine::UI::Image>().SetColor(settings_.Look.Checkmark);
    auto text = object->CreateChild("Text");
    auto& textRect = text->AddComponent<Engine::UI::RectTransform>();
    textRect.SetAnchors({0.0f, 0.0f}, {1.0f, 1.0f});
    textRect.SetPivot({0.0f, 0.5f});
    textRect.SetAnchoredPosition({height + 6.0f, 0.0f});
    // The anchors span the whole row, so the negative width takes off exactly the offset given
    // above and the text ends at the row's right edge.
    textRect.SetSize({-(height + 6.0f), 0.0f});
    auto& label = text->AddComponent<Engine::UI::Label>();
    if (settings_.Font && !settings_.Font->Empty()) {
        label.SetFontFamily(settings_.Font);
    }
    label.SetFontSize(settings_.FontSize);
    label.SetAlignment(Engine::UI::HorizontalAlignment::Left, Engine::UI::VerticalAlignment::Middle);
    object->SetActive(false);
    return object->AddComponent<SuperpowerAchievementItem>(&label, &checkbox, mark.get(), settings_.Look,
                                                           settings_.Localization);
}

// Replaces the whole list. All shown rows go back to the pool before any is taken, so they can
// serve the new list: with four shown and none free, six achievements reuse those four and build
// two. An empty list just leaves every row hidden.
void SuperpowerAchievementsWidget::UpdateAchievements(
    const std::vector<Achievements::AchievementInfo>& achievements) {
    for (auto* row : shown_) {
        row->GetGameObject().SetActive(false);
        row->GetGameObject().SetParent(pool_, false);
        free_.push_back(row);
    }
    shown_.clear();
    for (const auto& info : achievements) {
        auto& row = TakeRow();
        row.GetGameObject().SetParent(itemsParent_, false);
        row.GetGameObject().SetActive(true);
        row.UpdateAchievement(info);
        shown_.push_back(&row);
    }
}

// The first `level` pips take the normal colour and the next `bonus` pips the bonus colour. With
// five pips, level 2 and bonus 1 show pips 0 and 1 as normal and pip 2 as bonus, and hide 3 and 4.
// A sum above the number of pips simply fills the row.
void InitialResearchLevelWidget::SetLevel(int level, int bonus) {
    for (std::size_t i = 0; i < fillers_.size(); ++i) {
        const int pip = static_cast<int>(i);
        fillers_[i]->SetActive(pip < level + bonus);
        Tint(fillers_[i], pip < level ? normal_ : bonus_);
    }
}

SuperpowerSelectionWindow::SuperpowerSelectionWindow(
    Settings settings, std::shared_ptr<const ColorPalette::ColorPalettePreset> palette,
    std::shared_ptr<Engine::Localization::LocalizationManager> localization)
    : settings_(std::move(settings)), palette_(std::move(palette)), localization_(std::move(localization)) {
    // Without a palette the three icon colours keep their initial values.
    if (palette_) {
        locked_ = palette_->GetColor(settings_.LockedColorId);
        unlocked_ = palette_->GetColor(settings_.UnlockedColorId);
        active_ = palette_->GetColor(settings_.ActiveColorId);
    }
}

// Meant to run once per window: another call would append the icons and research rows a second
// time. A missing required node or control throws ScreenNodeMissing part-way through, with the
// members before it already set.
void SuperpowerSelectionWindow::BindNodes(Engine::GameObject& root) {
    name_ = &RequiredNode(root, "SuperpowerName");
    difficulty_ = &RequiredNode(root, "Difficulty");
    opponents_ = &RequiredNode(root, "OpponentsCount");
    hardcoreText_ = &RequiredNode(root, "HardcoreText");
    signUpPrompt_ = &RequiredNode(root, "SignUpPrompt");
    continueButton_ = &RequiredComponent<Engine::UI::Button>(root, "Continue");
    minus_ = WeakComponent(RequiredNode(root, "Minus").AddComponent<UITools::CommandButton>());
    plus_ = WeakComponent(RequiredNode(root, "Plus").AddComponent<UITools::CommandButton>());
    ads_ = WeakComponent(RequiredNode(root, "Ads").AddComponent<UITools::CommandButton>());
    // Called only for its check: it throws when the node has no toggle, and the result is not
    // needed.
    RequiredComponent<Engine::UI::Toggle>(root, "Hardcore");
    // The template's toggles already carry their command toggle.
    auto& hardcoreNode = RequiredNode(root, "Hardcore");
    auto* existing = hardcoreNode.GetComponent<UITools::CommandToggle>();
    hardcore_ = WeakComponent(existing ? *existing : hardcoreNode.AddComponent<UITools::CommandToggle>());
    // Numbered nodes are optional and counted from 0 up to the first gap: with Icon0, Icon1 and
    // Icon3 only the first two are used. The research rows and their pips below follow the same
    // rule.
    for (int i = 0; auto* icon = root.FindChild("Icon" + std::to_string(i)); ++i) {
        icons_.push_back(icon);
    }
    const auto normal = palette_ ? palette_->GetColor(settings_.PipNormalColorId) : glm::vec4(1.0f);
    const auto bonus = palette_ ? palette_->GetColor(settings_.PipBonusColorId) : glm::vec4(1.0f);
    for (int i = 0; root.FindChild("Research" + std::to_string(i)); ++i) {
        std::vector<Engine::GameObject*> pips;
        for (int j = 0;
             auto* pip = root.FindChild("Research" + std::to_string(i) + "Pip" + std::to_string(j)); ++j) {
            pips.push_back(pip);
        }
        // A research node without pips still gets its entry, so that an entry's index stays equal
        // to the number in the node's name.
        researchLevels_.emplace_back(std::move(pips), normal, bonus);
    }
    const auto enabled = palette_ ? palette_->GetColor(settings_.AchievementEnabledColorId) : glm::vec4(1.0f);
    const auto disabled =
        palette_ ? palette_->GetColor(settings_.AchievementDisabledColorId) : glm::vec4(0.5f);
    const auto mark =
        palette_ ? palette_->GetColor(settings_.AchievementMarkColorId) : glm::vec4(0.0f, 0.0f, 0.0f, 1.0f);
    auto pool = root.CreateChild("AchievementsPool");
    pool->AddComponent<Engine::UI::RectTransform>();
    // Inactive, so the rows parked under it are not displayed.
    pool->SetActive(false);
    achievements_ = std::make_unique<SuperpowerAchievementsWidget>(
        RequiredNode(root, "Achievements"), *pool,
        SuperpowerAchievementsWidget::Settings{
            {enabled, disabled, enabled, disabled, mark}, settings_.Font, localization_});
}

void SuperpowerSelectionWindow::AddListeners() {
    UiSystem::WindowControllerBase::AddListeners();
    enterFinished_ =
        NotifyEnterTransitionFinished().Subscribe([this](UiSystem::IUiController&) { entered_.Raise(); });
}

// Undoes AddListeners in reverse order; the subscription's handler holds a plain `this`, so it
// must not stay subscribed beyond the window's life.
void SuperpowerSelectionWindow::RemoveListeners() {
    enterFinished_.Dispose();
    UiSystem::WindowControllerBase::RemoveListeners();
}

// The command goes straight to the control and is not kept here, so one set before BindNodes, or
// after the control is gone, is lost. The enemy count and ads commands behave the same way.
void SuperpowerSelectionWindow::SetToggleHardcoreModeCommand(CommandPointer command) {
    if (auto toggle = hardcore_.lock()) {
        toggle->Init(std::move(command));
    }
}

void SuperpowerSelectionWindow::InitEnemyCountChanging(CommandPointer increase, CommandPointer decrease) {
    if (auto button = plus_.lock()) {
        button->Init(std::move(increase));
    }
    if (auto button = minus_.lock()) {
        button->Init(std::move(decrease));
    }
}

void SuperpowerSelectionWindow::SetWatchAdsCommand(CommandPointer command) {
    if (auto button = ads_.lock()) {
        button->Init(std::move(command));
    }
}

// Research rows are redrawn with no bonus, so any bonus has to be applied again through
// UpdateBonusResearch afterwards. Rows without a matching level in `selected` keep what they
// showed.
void SuperpowerSelectionWindow::OnSelectedSuperpowerChanged(
    const Superpowers::SuperpowerDisplayInfo& selected,
    const std::vector<Superpowers::SuperpowerDisplayInfo>& all) {
    for (std::size_t i = 0; i < selected.ResearchLevels.size() && i < researchLevels_.size(); ++i) {
        researchLevels_[i].SetLevel(selected.ResearchLevels[i], 0);
    }
    ShowTerm(name_, "Tabellenblatt1/" + selected.Name, localization_);
    ShowTerm(difficulty_, "Tabellenblatt1/" + selected.Difficulty, localization_);
    UpdateSuperpowerIcons(selected.Id, all);
    if (achievements_) {
        achievements_->UpdateAchievements(selected.Achievements);
    }
    // The sign-up prompt and the Continue button are opposites: a superpower that can't be played
    // shows the prompt and blocks the way on.
    const bool playable = selected.Playable();
    if (signUpPrompt_) {
        signUpPrompt_->SetActive(!playable);
    }
    if (continueButton_) {
        continueButton_->SetInteractable(playable);
    }
}

// Icons and records are matched by position; spare icons are hidden and records beyond the last
// icon are not shown.
void SuperpowerSelectionWindow::UpdateSuperpowerIcons(
    int selectedId, const std::vector<Superpowers::SuperpowerDisplayInfo>& all) {
    for (std::size_t i = 0; i < icons_.size(); ++i) {
        if (i >= all.size()) {
            icons_[i]->SetActive(false);
            continue;
        }
        icons_[i]->SetActive(true);
        const auto& record = all[i];
        // Selection wins over the lock state, so a locked superpower still gets the active colour
        // while selected. One that requires mail is tinted as unlocked even when it isn't.
        Tint(icons_[i], record.Id == selectedId                    ? active_
                        : record.IsUnlocked || record.RequiresMail ? unlocked_
                                                                   : locked_);
    }
}

void SuperpowerSelectionWindow::UpdateCurrentEnemiesCount(int count) {
    ShowText(opponents_, std::to_string(count));
}

// Needs the base level as well, because the whole row is redrawn from both values. An index
// without a row is ignored.
void SuperpowerSelectionWindow::UpdateBonusResearch(int index, int baseLevel, int bonus) {
    if (index >= 0 && static_cast<std::size_t>(index) < researchLevels_.size()) {
        researchLevels_[static_cast<std::size_t>(index)].SetLevel(baseLevel, bonus);
    }
}

void SuperpowerSelectionWindow::OnHardcoreModeChanged(bool isOn, const std::string& labelTerm) {
    if (auto toggle = hardcore_.lock()) {
        if (auto* control = toggle->Selectable()) {
            // Set without notifying, so showing the current mode doesn't come back as another
            // toggle of it.
            control->SetIsOnWithoutNotify(isOn);
        }
    }
    ShowTerm(hardcoreText_, labelTerm, localization_);
}

void SuperpowerSelectionWindow::NextSuperpower() {
    if (next_) {
        next_->Execute();
    }
}

void SuperpowerSelectionWindow::PreviousSuperpower() {
    if (previous_) {
        previous_->Execute();
    }
}

void SuperpowerSelectionWindow::Continue() {
    // Invoke reaches this method by name whatever the button's state, so the check set by the last
    // selection is repeated here.
    if (continueButton_ && continueButton_->Interactable()) {
        GoToWindow(settings_.NextWindow);
    }
}

// True means the name was recognised, not that something happened: "NextSuperpower" without a
// command set, or "Continue" while blocked, also returns true.
bool SuperpowerSelectionWindow::Invoke(const std::string& operation, const nlohmann::json& argument) {
    return InvokeOperation(*this, operation, argument,
                           {{"NextSuperpower", &SuperpowerSelectionWindow::NextSuperpower},
                            {"PreviousSuperpower", &SuperpowerSelectionWindow::PreviousSuperpower},
                            {"Continue", &SuperpowerSelectionWindow::Continue}});
}

}  // namespace Quorvel::UiImplementation
