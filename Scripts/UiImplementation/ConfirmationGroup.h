#pragma once

#include <functional>
#include <memory>
#include <string>

#include "UiImplementation/ScreenOperations.h"
#include "UiSystem/Framework/WindowController.h"
#include "engine/Localization/LocalizationManager.h"

namespace Quorvel::Engine::UI {
class Label;
}

namespace Quorvel::UiImplementation {

// What the yes/no overlay asks: the question's and the two answers' term keys and what each
// answer does.
class ConfirmationProperties final : public UiSystem::GroupProperties {
public:
    ConfirmationProperties() = default;
    ConfirmationProperties(std::string textId, std::string option1Id, std::string option2Id,
                           std::function<void()> option1, std::function<void()> option2)
        : mainTranslationId_(std::move(textId)),
          option1TranslationId_(std::move(option1Id)),
          option2TranslationId_(std::move(option2Id)),
          option1_(std::move(option1)),
          option2_(std::move(option2)) {}

    const std::string& MainTranslationId() const { return mainTranslationId_; }
    const std::string& Option1TranslationId() const { return option1TranslationId_; }
    const std::string& Option2TranslationId() const { return option2TranslationId_; }
    const std::function<void()>& Option1() const { return option1_; }
    const std::function<void()>& Option2() const { return option2_; }

private:
    std::string mainTranslationId_;
    std::string option1TranslationId_;
    std::string option2TranslationId_;
    std::function<void()> option1_;
    std::function<void()> option2_;
};

// The yes/no overlay ("Confirmation"): shows the question and the two answers in the current
// language; an answer runs its action, then the group hides itself.
class ConfirmationGroup final : public UiSystem::GroupController<ConfirmationProperties>,
                                public IScreenOperations {
public:
    ConfirmationGroup(std::shared_ptr<const Engine::Localization::LocalizationManager> localization,
                      std::weak_ptr<Engine::UI::Label> mainText, std::weak_ptr<Engine::UI::Label> option1Text,
                      std::weak_ptr<Engine::UI::Label> option2Text)
        : localization_(std::move(localization)),
          mainText_(std::move(mainText)),
          option1Text_(std::move(option1Text)),
          option2Text_(std::move(option2Text)) {}

    // Bound to the answer buttons: 1 the first, 2 the second.
    void OnOptionSelected(int id);
    // "OnOptionSelected" with the answer's number.
    bool Invoke(const std::string& operation, const nlohmann::json& argument) override;

protected:
    void OnPropertiesSet() override;

private:
    std::shared_ptr<const Engine::Localization::LocalizationManager> localization_;
    std::weak_ptr<Engine::UI::Label> mainText_;
    std::weak_ptr<Engine::UI::Label> option1Text_;
    std::weak_ptr<Engine::UI::Label> option2Text_;
};

}  // namespace Quorvel::UiImplementation
