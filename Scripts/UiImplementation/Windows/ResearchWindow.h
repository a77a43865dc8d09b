#pragma once

#include <array>
#include <memory>
#include <string>
#include <vector>

#include <glm/vec2.hpp>
#include <glm/vec4.hpp>

#include "ColorPalette/ColorPalettePreset.h"
#include "UITools/CommandSelectable.h"
#include "UiImplementation/ScreenOperations.h"
#include "UiImplementation/Widgets/ResearchWidgets.h"
#include "UiSystem/Framework/WindowController.h"
#include "engine/Localization/LocalizationManager.h"
#include "engine/Render/Sprite.h"
#include "engine/UI/Button.h"
#include "engine/UI/Image.h"
#include "engine/UI/Label.h"
#include "mvrp/Command/ICommand.h"
#include "reactive/Subscription.h"
#include "utilities/DataUtilities/EnumTable.h"

namespace Quorvel::UiImplementation {

// Where a research button's research stands.
enum class Stage { Unavailable = 0, Available = 1, Completed = 2 };
inline constexpr std::array<Quor::QuorUtilities::DataUtilities::EnumName<Stage>, 3> StageNames{{
    {Stage::Unavailable, "Unavailable"},
    {Stage::Available, "Available"},
    {Stage::Completed, "Completed"},
}};
constexpr const auto& EnumNames(Stage) {
    return StageNames;
}

// The authored look of the research buttons.
struct ResearchButtonData {
    glm::vec2 SuperweaponSize{150.0f, 150.0f};
    glm::vec2 NonSuperweaponSize{100.0f, 100.0f};
    std::string StaticColorId = "Hud.ResearchStatic";
    std::string BlackColorId = "Hud.ResearchBlack";
    std::string ActiveColorId = "Hud.ResearchActive";
    std::string FocusedColorId = "Hud.ResearchFocused";
};

class ResearchButton;

// The research window's buttons by their authored id and by the research they show.
class IResearchButtonRepository {
public:
    virtual ~IResearchButtonRepository() = default;
    // The focused button's research; empty when none is focused.
    virtual std::string FocusedResearch() const = 0;
    virtual void Add(const std::shared_ptr<ResearchButton>& button) = 0;
    virtual ResearchButton* Find(int id) const = 0;
    virtual ResearchButton* Find(const std::string& researchId) const = 0;
    virtual void ResetState() = 0;
};

class ResearchWindow;

// One research of the circular research screen: its outer ring, background and icon coloured by
// its stage and focus, the running research's view and the lines to the researches it needs.
class ResearchButton final : public Engine::Component {
public:
    struct Parts {
        int Id = 0;
        std::weak_ptr<Engine::UI::Button> Button;
        std::weak_ptr<Engine::UI::Image> Outer;
        std::weak_ptr<Engine::UI::Image> Background;
        std::weak_ptr<Engine::UI::Image> Icon;
        std::weak_ptr<SharedResearchView> View;
        std::weak_ptr<ResearchConnector> Connector;
    };
    explicit ResearchButton(Parts parts) : parts_(std::move(parts)) {}

    // Registers the button with its window and takes its colours.
    void Init(ResearchWindow& window, const ColorPalette::ColorPalettePreset* palette,
              const ResearchButtonData& data);
    void SetupButton(const std::string& researchId, bool isSuperweapon, const std::string& researchName,
                     const std::string& description, std::shared_ptr<const Engine::Sprite> icon);
    // A completed button stays completed (logged).
    void SetStage(Stage stage);
    void SetSelected(bool selected);
    // Unavailable, unselected, its running research hidden.
    void ResetState();
    void Refresh();

    int Id() const { return parts_.Id; }
    const std::string& Research() const { return research_; }
    const std::string& ResearchName() const { return researchName_; }
    const std::string& ResearchDescription() const { return researchDescription_; }
    Stage CurrentStage() const { return stage_; }
    bool IsSelected() const { return selected_; }
    SharedResearchView* View() const { return parts_.View.lock().get(); }
    ResearchConnector* Connector() const { return parts_.Connector.lock().get(); }

private:
    Parts parts_;
    ResearchButtonData data_;
    std::string research_;
    std::string researchName_;
    std::string researchDescription_;
    Stage stage_ = Stage::Unavailable;
    bool selected_ = false;
    glm::vec4 static_{0.5f}, background_{0.0f, 0.0f, 0.0f, 1.0f}, active_{1.0f}, focused_{1.0f};
    Quor::Reactive::Subscription clicked_;
};

// The research window ("Research"): the local superpower's research tree as a circle of buttons
// joined by lines. Focusing a button shows its name and description; the start button starts
// the focused research with the selected nations, the advert button finishes one, cancel leaves.
class ResearchWindow final : public UiSystem::WindowControllerBase,
                             public IScreenOperations,
                             public IResearchButtonRepository {
public:
    struct Parts {
        std::weak_ptr<Engine::UI::Label> Name;
        std::weak_ptr<Engine::UI::Label> Description;
        std::weak_ptr<Engine::UI::Button> Start;
        std::weak_ptr<UITools::CommandButton> Advert;
        // The centre of the research circle, and the node its lines are drawn on.
        std::weak_ptr<Engine::GameObject> Circle;
        std::weak_ptr<Engine::GameObject> Lines;
    };
    ResearchWindow(Parts parts, std::shared_ptr<Engine::Localization::LocalizationManager> localization,
                   glm::vec4 lineColour)
        : parts_(std::move(parts)), localization_(std::move(localization)), lineColour_(lineColour) {}

    std::string FocusedResearch() const override;
    void Add(const std::shared_ptr<ResearchButton>& button) override;
    ResearchButton* Find(int id) const override;
    ResearchButton* Find(const std::string& researchId) const override;
    void ResetState() override;
    const std::vector<std::shared_ptr<ResearchButton>>& Buttons() const { return buttons_; }
    Engine::GameObject* Circle() const { return parts_.Circle.lock().get(); }

    void SetResearchSelected(ResearchButton* button);
    // The start button: the focused research, when a command is set.
    void StartResearch();
    // The cancel button.
    void CancelResearch();
    void Refresh();

    void SetStartResearchCommand(std::shared_ptr<Quor::MVRP::Command::ICommandOf<std::string>> command);
    void SetCancelCommand(std::shared_ptr<Quor::MVRP::Command::ICommand> command) {
        cancel_ = std::move(command);
    }
    void SetWatchAdsCommand(std::shared_ptr<Quor::MVRP::Command::ICommand> command);

    // Draws each button's connector lines as dots on the lines node.
    void DrawLines();

    // "StartResearch", "CancelResearch", "WatchAds", and the window operations.
    bool Invoke(const std::string& operation, const nlohmann::json& argument) override;

protected:
    void AddListeners() override;
    void RemoveListeners() override;

private:
    Parts parts_;
    std::shared_ptr<Engine::Localization::LocalizationManager> localization_;
    glm::vec4 lineColour_;
    std::vector<std::shared_ptr<ResearchButton>> buttons_;
    ResearchButton* focused_ = nullptr;
    std::shared_ptr<Quor::MVRP::Command::ICommandOf<std::string>> start_;
    std::shared_ptr<Quor::MVRP::Command::ICommand> cancel_;
    std::shared_ptr<Quor::MVRP::Command::ICommand> watchAds_;
    std::vector<std::shared_ptr<Engine::GameObject>> dots_;
    Quor::Reactive::Subscription entered_;
    Quor::Reactive::HandlerId startChanged_ = 0;
};

}  // namespace Quorvel::UiImplementation
