#pragma once

#include <memory>
#include <string>
#include <vector>

#include <glm/vec4.hpp>

#include "Achievements/AchievementTypes.h"
#include "ColorPalette/ColorPalettePreset.h"
#include "UITools/CommandSelectable.h"
#include "UiImplementation/ScreenOperations.h"
#include "UiSystem/Framework/WindowController.h"
#include "UiSystem/MenuWindows/ISuperpowerSelectionWindow.h"
#include "engine/Localization/LocalizationManager.h"
#include "engine/Scene/Component.h"
#include "engine/UI/Font.h"
#include "engine/UI/Image.h"
#include "engine/UI/Label.h"
#include "reactive/Event.h"
#include "reactive/Subscription.h"

namespace Quorvel::UiImplementation {

// The starting level of one research path as a row of pips: the base levels in one colour and
// the bonus levels an advertisement granted in another, the rest hidden.
class InitialResearchLevelWidget {
public:
    InitialResearchLevelWidget(std::vector<Engine::GameObject*> fillers, glm::vec4 normal, glm::vec4 bonus)
        : fillers_(std::move(fillers)), normal_(normal), bonus_(bonus) {}
    void SetLevel(int level, int bonus);
    const std::vector<Engine::GameObject*>& Fillers() const { return fillers_; }

private:
    std::vector<Engine::GameObject*> fillers_;
    glm::vec4 normal_;
    glm::vec4 bonus_;
};

// One line of a superpower's achievements: its text and tick box in the enabled colours once
// earned (with the check mark shown), in the disabled ones before.
class SuperpowerAchievementItem final : public Engine::Component {
public:
    struct Look {
        glm::vec4 EnabledText{1.0f};
        glm::vec4 DisabledText{1.0f};
        glm::vec4 EnabledCheckbox{1.0f};
        glm::vec4 DisabledCheckbox{1.0f};
        glm::vec4 Checkmark{0.0f, 0.0f, 0.0f, 1.0f};
    };

    SuperpowerAchievementItem(Engine::UI::Label* text, Engine::UI::Image* checkbox,
                              Engine::GameObject* checkmark, Look look,
                              std::shared_ptr<Engine::Localization::LocalizationManager> localization)
        : text_(text),
          checkbox_(checkbox),
          checkmark_(checkmark),
          look_(look),
          localization_(std::move(localization)) {}

    void UpdateAchievement(const Achievements::AchievementInfo& info);

private:
    Engine::UI::Label* text_;
    Engine::UI::Image* checkbox_;
    Engine::GameObject* checkmark_;
    Look look_;
    std::shared_ptr<Engine::Localization::LocalizationManager> localization_;
};

// The shown superpower's achievements, one pooled row each under the list's node, which lines
// them up; rows not in use wait switched off under a pool node of their own.
class SuperpowerAchievementsWidget {
public:
    struct Settings {
        SuperpowerAchievementItem::Look Look;
        std::shared_ptr<const Engine::UI::FontFamily> Font;
        std::shared_ptr<Engine::Localization::LocalizationManager> Localization;
        float RowHeight = 26.0f;
        float FontSize = 16.0f;
    };

    SuperpowerAchievementsWidget(Engine::GameObject& itemsParent, Engine::GameObject& pool,
                                 Settings settings);

    void UpdateAchievements(const std::vector<Achievements::AchievementInfo>& achievements);
    const std::vector<SuperpowerAchievementItem*>& Items() const { return shown_; }

private:
    SuperpowerAchievementItem& TakeRow();

    Engine::GameObject* itemsParent_;
    Engine::GameObject* pool_;
    Settings settings_;
    std::vector<SuperpowerAchievementItem*> free_;
    std::vector<SuperpowerAchievementItem*> shown_;
};

// The superpower selection ("SuperpowerSelectionWindow"): one superpower at a time with its
// name, difficulty and starting research, a row of icons of every superpower in the chosen,
// selectable and locked colours, the opponents' count, hardcore mode and the bonus research
// advertisement and the superpower's achievements with their tick boxes. A superpower that needs the
// newsletter sign-up shows its prompt and cannot be continued with. The window only displays: the match
// configuration's presenter and controller drive it.
class SuperpowerSelectionWindow final : public UiSystem::WindowControllerBase,
                                        public UiSystem::MenuWindows::ISuperpowerSelectionWindow,
                                        public IScreenOperations {
public:
    // Authored palette ids of the template.
    struct Settings {
        std::string LockedColorId;
        std::string UnlockedColorId;
        std::string ActiveColorId;
        std::string PipNormalColorId;
        std::string PipBonusColorId;
        // The window the continue button leads to.
        std::string NextWindow = "SuperweaponSelectionWindow";
        // The achievement rows' enabled and disabled colours.
        std::string AchievementEnabledColorId;
        std::string AchievementDisabledColorId;
        std::string AchievementMarkColorId;
        std::shared_ptr<const Engine::UI::FontFamily> Font;
    };

    SuperpowerSelectionWindow(Settings settings,
                              std::shared_ptr<const ColorPalette::ColorPalettePreset> palette,
                              std::shared_ptr<Engine::Localization::LocalizationManager> localization);

    // Finds the authored nodes: "Icon<i>" and "Research<i>Pip<j>" from 0 while they exist, and
    // "Achievements" (the list's node).
    void BindNodes(Engine::GameObject& root);

    void SetNextSuperpowerCommand(CommandPointer command) override { next_ = std::move(command); }
    void SetPreviousSuperpowerCommand(CommandPointer command) override { previous_ = std::move(command); }
    void SetToggleHardcoreModeCommand(CommandPointer command) override;
    void InitEnemyCountChanging(CommandPointer increase, CommandPointer decrease) override;
    void SetWatchAdsCommand(CommandPointer command) override;

    void OnSelectedSuperpowerChanged(const Superpowers::SuperpowerDisplayInfo& selected,
                                     const std::vector<Superpowers::SuperpowerDisplayInfo>& all) override;
    void UpdateCurrentEnemiesCount(int count) override;
    void UpdateBonusResearch(int index, int baseLevel, int bonus) override;
    void OnHardcoreModeChanged(bool isOn, const std::string& labelTerm) override;
    Quor::Reactive::Event<>& EnterTransitionFinished() override { return entered_; }

    void NextSuperpower();
    void PreviousSuperpower();
    // Leads on to the superweapon selection while the shown superpower is playable.
    void Continue();

    const std::vector<InitialResearchLevelWidget>& ResearchLevels() const { return researchLevels_; }
    const std::vector<Engine::GameObject*>& SuperpowerIcons() const { return icons_; }
    const SuperpowerAchievementsWidget* AchievementsWidget() const { return achievements_.get(); }
    const glm::vec4& LockedColor() const { return locked_; }
    const glm::vec4& UnlockedColor() const { return unlocked_; }
    const glm::vec4& ActiveColor() const { return active_; }

    bool Invoke(const std::string& operation, const nlohmann::json& argument) override;

protected:
    void AddListeners() override;
    void RemoveListeners() override;

private:
    void UpdateSuperpowerIcons(int selectedId, const std::vector<Superpowers::SuperpowerDisplayInfo>& all);

    Settings settings_;
    std::shared_ptr<const ColorPalette::ColorPalettePreset> palette_;
    std::shared_ptr<Engine::Localization::LocalizationManager> localization_;
    glm::vec4 locked_{};
    glm::vec4 unlocked_{};
    glm::vec4 active_{};
    CommandPointer next_;
    CommandPointer previous_;
    std::vector<Engine::GameObject*> icons_;
    std::vector<InitialResearchLevelWidget> researchLevels_;
    std::unique_ptr<SuperpowerAchievementsWidget> achievements_;
    Engine::GameObject* name_ = nullptr;
    Engine::GameObject* difficulty_ = nullptr;
    Engine::GameObject* opponents_ = nullptr;
    Engine::GameObject* hardcoreText_ = nullptr;
    Engine::GameObject* signUpPrompt_ = nullptr;
    Engine::UI::Button* continueButton_ = nullptr;
    std::weak_ptr<UITools::CommandButton> minus_;
    std::weak_ptr<UITools::CommandButton> plus_;
    std::weak_ptr<UITools::CommandButton> ads_;
    std::weak_ptr<UITools::CommandToggle> hardcore_;
    Quor::Reactive::Event<> entered_;
    Quor::Reactive::Subscription enterFinished_;
};

}  // namespace Quorvel::UiImplementation
