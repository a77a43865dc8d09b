#pragma once

#include <cstddef>
#include <memory>
#include <vector>

#include "Tutorial/TutorialStepsRepository.h"
#include "Tutorial/TutorialWindowProperties.h"
#include "UiImplementation/ScreenOperations.h"
#include "UiSystem/Framework/WindowController.h"
#include "engine/Localization/LocalizationManager.h"
#include "time/TimeControl/IPause.h"

namespace Quorvel::UiImplementation {

// The tutorial popup ("Tutorial"): the slides of one sequence of tutorial pages, each with its
// title, description and picture; the game is paused from its showing until its close button.
class TutorialWindow final : public UiSystem::WindowController<Tutorial::TutorialWindowProperties>,
                             public IScreenOperations {
public:
    TutorialWindow(std::shared_ptr<Quor::QuorTime::TimeControl::IPause> pause,
                   std::shared_ptr<const Tutorial::TutorialStepsRepository> steps,
                   std::shared_ptr<Engine::Localization::LocalizationManager> localization)
        : pause_(std::move(pause)), steps_(std::move(steps)), localization_(std::move(localization)) {}

    // Finds "Title", "Description", "Image" and "Next" (throws ScreenNodeMissing).
    void BindNodes(Engine::GameObject& root);

    void NextSlide();
    // Unpauses the game, then closes the window.
    void Back();
    std::size_t CurrentSlide() const { return current_; }

    bool Invoke(const std::string& operation, const nlohmann::json& argument) override;

protected:
    void OnPropertiesSet() override;

private:
    void ShowSlide();

    std::shared_ptr<Quor::QuorTime::TimeControl::IPause> pause_;
    std::shared_ptr<const Tutorial::TutorialStepsRepository> steps_;
    std::shared_ptr<Engine::Localization::LocalizationManager> localization_;
    std::vector<Tutorial::TutorialStepId> sequence_;
    std::size_t current_ = 0;
    Engine::GameObject* title_ = nullptr;
    Engine::GameObject* description_ = nullptr;
    Engine::GameObject* image_ = nullptr;
    Engine::GameObject* next_ = nullptr;
};

}  // namespace Quorvel::UiImplementation
