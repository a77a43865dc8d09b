#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <glm/vec4.hpp>

#include "Achievements/IAchievementsListProvider.h"
#include "UiImplementation/ScreenOperations.h"
#include "UiSystem/Framework/WindowController.h"
#include "engine/Localization/LocalizationManager.h"
#include "engine/Scene/Component.h"
#include "engine/UI/Font.h"
#include "engine/UI/Image.h"
#include "engine/UI/Label.h"

namespace Quorvel::UiImplementation {

// One achievement's line: its text, dimmed while locked, and the unlocked mark.
class AchievementUIItem final : public Engine::Component {
public:
    AchievementUIItem(Engine::UI::Label* text, Engine::GameObject* unlockedIcon, float inactiveAlpha,
                      std::shared_ptr<Engine::Localization::LocalizationManager> localization)
        : text_(text),
          unlockedIcon_(unlockedIcon),
          inactiveAlpha_(inactiveAlpha),
          localization_(std::move(localization)) {}

    void Initialize(const Achievements::AchievementInfo& info);

private:
    Engine::UI::Label* text_;
    Engine::GameObject* unlockedIcon_;
    float inactiveAlpha_;
    std::shared_ptr<Engine::Localization::LocalizationManager> localization_;
};

// A category's heading.
class AchievementHeader final : public Engine::Component {
public:
    AchievementHeader(Engine::UI::Label* text,
                      std::shared_ptr<Engine::Localization::LocalizationManager> localization)
        : text_(text), localization_(std::move(localization)) {}

    void Initialize(const std::string& term);

private:
    Engine::UI::Label* text_;
    std::shared_ptr<Engine::Localization::LocalizationManager> localization_;
};

// The achievements window: every achievement under its category heading, the unlocked ones
// marked, and the share unlocked as a bar and a percentage. Each show rebuilds the list from the
// provider; headings and rows come from pools of their own, the spacers after each category are
// made anew.
class AchievementsWindow final : public UiSystem::WindowControllerBase, public IScreenOperations {
public:
    using Provider = std::function<std::shared_ptr<const Achievements::IAchievementsListProvider>()>;

    // Authored values of the template.
    struct Settings {
        // A term whose text holds "{0}" for the percentage.
        std::string ProgressTerm;
        float InactiveAlpha = 0.4f;
        glm::vec4 HeaderColor{1.0f};
        glm::vec4 RowColor{1.0f};
        glm::vec4 IconColor{1.0f};
        float HeaderHeight = 36.0f;
        float RowHeight = 28.0f;
        float SpacerHeight = 14.0f;
        float HeaderFontSize = 22.0f;
        float RowFontSize = 18.0f;
    };
    struct Services {
        std::shared_ptr<Engine::Localization::LocalizationManager> Localization;
        std::shared_ptr<const Engine::UI::FontFamily> Font;
        // Asked at every show; none leaves the list empty.
        Provider Achievements;
    };

    AchievementsWindow(Settings settings, Services services)
        : settings_(std::move(settings)), services_(std::move(services)) {}

    // Finds "Items" (the list's node), "ProgressBar" (an image) and "ProgressText" (a label); the
    // list's node lines its children up. Throws ScreenNodeMissing.
    void BindNodes(Engine::GameObject& root);

    bool Invoke(const std::string& operation, const nlohmann::json& argument) override {
        return InvokeWindowOperation(*this, operation, argument);
    }

protected:
    void OnHierarchyChanged() override;

private:
    void Rebuild();
    void EmptyList();
    AchievementHeader& TakeHeader();
    AchievementUIItem& TakeRow();
    Engine::UI::Label& AddLabel(Engine::GameObject& object, float size, const glm::vec4& colour);

    Settings settings_;
    Services services_;
    Engine::GameObject* items_ = nullptr;
    Engine::GameObject* pool_ = nullptr;
    Engine::UI::Image* progressBar_ = nullptr;
    Engine::GameObject* progressText_ = nullptr;
    std::vector<AchievementHeader*> freeHeaders_;
    std::vector<AchievementUIItem*> freeRows_;
};

}  // namespace Quorvel::UiImplementation
