/*
 * Keeps the research screen in step with its state: buttons turn stage and focus into colours, and
 * the window's one focused button decides the text shown and whether research can start. A button
 * registers itself during Init and sends its clicks to SetResearchSelected, which repaints the old
 * and the new button and then the window. A change of the start command, or of its CanExecute,
 * leads to the same window Refresh. The lines between buttons are small dot objects, made anew
 * when the enter transition finishes.
 */
#include "UiImplementation/Windows/ResearchWindow.h"

#include <cmath>
#include <stdexcept>

#include <glm/geometric.hpp>

#include "UITools/LocalizedText.h"
#include "engine/UI/RectTransform.h"
#include "logging/QuorLog.h"

namespace Quorvel::UiImplementation {

namespace {

void Colour(const std::weak_ptr<Engine::UI::Image>& image, const glm::vec4& color) {
    if (auto live = image.lock()) {
        live->SetColor(color);
    }
}

// The distance between two dots of a research line.
constexpr float DOT_SPACING = 9.0f;

}  // namespace

void ResearchButton::Init(ResearchWindow& window, const ColorPalette::ColorPalettePreset* palette,
                          const ResearchButtonData& data) {
    data_ = data;
    if (palette) {
        static_ = palette->GetColor(data.StaticColorId);
        background_ = palette->GetColor(data.BlackColorId);
        active_ = palette->GetColor(data.ActiveColorId);
        focused_ = palette->GetColor(data.FocusedColorId);
    }
    // shared_from_this needs the button to be owned by a shared_ptr already, so Init cannot run
    // from its constructor. The window's raw pointers to buttons rely on the copy it keeps here.
    window.Add(std::static_pointer_cast<ResearchButton>(shared_from_this()));
    if (auto button = parts_.Button.lock()) {
        ResearchWindow* owner = &window;
        clicked_ = button->Clicked().Subscribe([this, owner] { owner->SetResearchSelected(this); });
    }
    if (auto connector = parts_.Connector.lock(); connector && window.Circle()) {
        connector->Init(window.Circle()->shared_from_this());
    }
    Refresh();
}

void ResearchButton::SetupButton(const std::string& researchId, bool isSuperweapon,
                                 const std::string& researchName, const std::string& description,
                                 std::shared_ptr<const Engine::Sprite> icon) {
    research_ = researchId;
    if (HasGameObject()) {
        // A button without a research is hidden, and DrawLines then skips its lines too.
        GetGameObject().SetActive(!researchId.empty());
        if (auto* rect = GetGameObject().GetComponent<Engine::UI::RectTransform>()) {
            rect->SetSize(isSuperweapon ? data_.SuperweaponSize : data_.NonSuperweaponSize);
        }
    }
    if (auto image = parts_.Icon.lock()) {
        image->SetSprite(std::move(icon));
    }
    researchName_ = researchName;
    researchDescription_ = description;
}

void ResearchButton::SetStage(Stage stage) {
    // Completed is final here, even for a second Completed; ResetState is the way back.
    if (stage_ == Stage::Completed) {
        Utilities::Logging::QuorLog::Warning(
            "Attempted to set Research stage " +
            std::string(Quor::QuorUtilities::DataUtilities::EnumUtils::NameOf(stage)) +
            " when research is already completed");
        return;
    }
    stage_ = stage;
    Refresh();
}

void ResearchButton::SetSelected(bool selected) {
    // Changes the flag alone; the new colours show after Refresh, which SetResearchSelected calls
    // next.
    selected_ = selected;
}

void ResearchButton::ResetState() {
    // Written directly, since SetStage would refuse to leave Completed.
    stage_ = Stage::Unavailable;
    selected_ = false;
    Refresh();
    if (auto view = parts_.View.lock()) {
        view->OnResearchStateChanged(GameActions::GameActionState::Completed);
    }
}

void ResearchButton::Refresh() {
    // Focus outranks the stage: a selected button gets the focused ring even when unavailable or
    // completed. An available button's icon shares the ring's colour, while Completed swaps the
    // icon and background colours of Unavailable.
    const glm::vec4 outer = selected_ ? focused_ : stage_ == Stage::Available ? active_ : static_;
    switch (stage_) {
        case Stage::Unavailable:
            Colour(parts_.Background, background_);
            Colour(parts_.Outer, outer);
            Colour(parts_.Icon, static_);
            break;
        case Stage::Available:
            Colour(parts_.Background, background_);
            Colour(parts_.Outer, outer);
            Colour(parts_.Icon, outer);
            break;
        case Stage::Completed:
            Colour(parts_.Background, static_);
            Colour(parts_.Outer, outer);
            Colour(parts_.Icon, background_);
            break;
        default:
            throw std::out_of_range("Research button stage " + std::to_string(static_cast<int>(stage_)));
    }
}

std::string ResearchWindow::FocusedResearch() const {
    return focused_ ? focused_->Research() : std::string();
}

void ResearchWindow::Add(const std::shared_ptr<ResearchButton>& button) {
    buttons_.push_back(button);
}

// The first match wins, since Add does not look for duplicates. The pointer stays usable while
// buttons_ holds the button.
ResearchButton* ResearchWindow::Find(int id) const {
    for (const auto& button : buttons_) {
        if (button->Id() == id) {
            return button.get();
        }
    }
    return nullptr;
}

// Matches the id given to SetupButton, so a button not yet set up cannot be found by its research.
// An empty id finds the first button without one.
ResearchButton* ResearchWindow::Find(const std::string& researchId) const {
    for (const auto& button : buttons_) {
        if (button->Research() == researchId) {
            return button.get();
        }
    }
    return nullptr;
}

// Leaves focused_ as it is; SetResearchSelected(nullptr) is the call that drops the focus.
void ResearchWindow::ResetState() {
    for (const auto& button : buttons_) {
        button->ResetState();
    }
}

void ResearchWindow::SetResearchSelected(ResearchButton* button) {
    // The old button is released first, so selecting the focused button again leaves it selected.
    if (focused_) {
        focused_->SetSelected(false);
        focused_->Refresh();
    }
    focused_ = button;
    if (focused_) {
        focused_->SetSelected(true);
        focused_->Refresh();
    }
    Refresh();
}

void ResearchWindow::StartResearch() {
    if (start_ && focused_) {
        start_->Execute(focused_->Research());
    }
}

void ResearchWindow::CancelResearch() {
    if (cancel_) {
        cancel_->Execute();
    }
}

void ResearchWindow::SetStartResearchCommand(
    std::shared_ptr<Quor::MVRP::Command::ICommandOf<std::string>> command) {
    // The handler id belongs to the old command, so it is given back before start_ is replaced.
    // Zero means no handler is registered.
    if (start_ && startChanged_ != 0) {
        start_->UnsubscribeCanExecuteChanged(startChanged_);
    }
    startChanged_ = 0;
    start_ = std::move(command);
    if (start_) {
        startChanged_ = start_->SubscribeCanExecuteChanged([this](auto&) { Refresh(); });
    }
    Refresh();
}

void ResearchWindow::SetWatchAdsCommand(std::shared_ptr<Quor::MVRP::Command::ICommand> command) {
    // Copied before the pointer is moved into the advert button, because Refresh and Invoke use it
    // later.
    watchAds_ = command;
    if (auto advert = parts_.Advert.lock()) {
        advert->Init(std::move(command));
    }
}

void ResearchWindow::Refresh() {
    if (auto advert = parts_.Advert.lock(); advert && watchAds_) {
        advert->Init(watchAds_);
    }
    auto start = parts_.Start.lock();
    auto name = parts_.Name.lock();
    if (!focused_) {
        if (start) {
            start->SetInteractable(false);
        }
        if (name) {
            name->SetText("");
        }
        return;
    }
    const auto& research = focused_->Research();
    if (start) {
        start->SetInteractable(!research.empty() && start_ && start_->CanExecute(research));
    }
    const auto translate = [this](const std::string& term) {
        const auto key = UITools::Localized(term);
        return localization_ ? localization_->GetTranslation(key) : key;
    };
    if (name) {
        name->SetText(translate(focused_->ResearchName()));
    }
    if (auto description = parts_.Description.lock()) {
        description->SetText(translate(focused_->ResearchDescription()));
    }
}

void ResearchWindow::DrawLines() {
    // Old dots go first, so entering the window again does not pile a second set on the first.
    for (const auto& dot : dots_) {
        dot->Destroy();
    }
    dots_.clear();
    auto lines = parts_.Lines.lock();
    if (!lines) {
        return;
    }
    for (const auto& button : buttons_) {
        auto* connector = button->Connector();
        if (!connector || !button->HasGameObject() || !button->GetGameObject().ActiveSelf()) {
            continue;
        }
        const float size = 3.0f * connector->LineWidth();
        for (const auto& line : connector->Lines()) {
            for (std::size_t i = 1; i < line.size(); ++i) {
                const glm::vec2 from(line[i - 1]);
                const glm::vec2 to(line[i]);
                const float length = glm::length(to - from);
                // Rounding up keeps the gaps at DOT_SPACING or less: a segment of 20 gives ceil(20
                // / 9) = 3 steps, about 6.67 apart. The minimum of one keeps a zero-length segment
                // from dividing by zero.
                const int steps = std::max(1, static_cast<int>(std::ceil(length / DOT_SPACING)));
                for (int k = 0; k < steps; ++k) {
                    // k stops short of steps, so the end point gets no dot here; a following
                    // segment starts on it. A segment of 45 has dots at 0, 9, 18, 27 and 36.
                    const glm::vec2 at =
                        from + (to - from) * (static_cast<float>(k) / static_cast<float>(steps));
                    auto dot = lines->CreateChild("Dot");
                    dot->AddComponent<Engine::UI::RectTransform>(at, glm::vec2(size));
                    auto& image = dot->AddComponent<Engine::UI::Image>();
                    image.SetColor(lineColour_);
                    // The dots must not take pointer input meant for the buttons.
                    image.SetRaycastTarget(false);
                    dots_.push_back(std::move(dot));
                }
            }
        }
    }
}

void ResearchWindow::AddListeners() {
    UiSystem::WindowControllerBase::AddListeners();
    entered_ = NotifyEnterTransitionFinished().Subscribe([this](UiSystem::IUiController&) {
        DrawLines();
        SetResearchSelected(nullptr);
    });
}

void ResearchWindow::RemoveListeners() {
    entered_.Dispose();
    if (start_ && startChanged_ != 0) {
        start_->UnsubscribeCanExecuteChanged(startChanged_);
    }
    // Zeroed so that a later SetStartResearchCommand does not unsubscribe the same id twice.
    startChanged_ = 0;
    UiSystem::WindowControllerBase::RemoveListeners();
}

bool ResearchWindow::Invoke(const std::string& operation, const nlohmann::json& argument) {
    // For the three names handled here the result is true even when no command is set; it says the
    // name was known, not that something ran.
    if (operation == "StartResearch") {
        StartResearch();
    } else if (operation == "CancelResearch") {
        CancelResearch();
    } else if (operation == "WatchAds") {
        if (watchAds_) {
            watchAds_->Execute();
        }
    } else {
        return InvokeWindowOperation(*this, operation, argument);
    }
    return true;
}

}  // namespace Quorvel::UiImplementation
