/*
 * Puts a question and two answers on the overlay's labels and runs the callback of the answer
 * chosen. Setting the properties refills the labels; a button press then arrives through Invoke,
 * which hands its number to OnOptionSelected.
 */
#include "UiImplementation/ConfirmationGroup.h"

#include <nlohmann/json.hpp>

#include "engine/UI/Label.h"
#include "logging/QuorLog.h"

namespace Quorvel::UiImplementation {

namespace {

// Labels are held weakly, so one that is already destroyed is skipped. Without a localization
// manager the key itself is shown.
void ShowTerm(const std::weak_ptr<Engine::UI::Label>& label,
              const Engine::Localization::LocalizationManager* localization, const std::string& key) {
    if (auto live = label.lock()) {
        live->SetText(localization ? localization->GetTranslation(key) : key);
    }
}

}  // namespace

void ConfirmationGroup::OnPropertiesSet() {
    GroupController::OnPropertiesSet();
    const auto& properties = Properties();
    ShowTerm(mainText_, localization_.get(), properties.MainTranslationId());
    ShowTerm(option1Text_, localization_.get(), properties.Option1TranslationId());
    ShowTerm(option2Text_, localization_.get(), properties.Option2TranslationId());
}

void ConfirmationGroup::OnOptionSelected(int id) {
    // The action may replace the properties (show the group again): keep this one.
    if (id == 1) {
        if (auto action = Properties().Option1()) {
            action();
        }
    } else if (id == 2) {
        if (auto action = Properties().Option2()) {
            action();
        }
    } else {
        Utilities::Logging::QuorLog::Error("Unrecognized id in confirmation group: " + std::to_string(id));
    }
    Hide(true);
}

bool ConfirmationGroup::Invoke(const std::string& operation, const nlohmann::json& argument) {
    if (operation != "OnOptionSelected") {
        return false;
    }
    // An argument that is not an integer becomes 0, which matches neither answer: it is logged as
    // an error and the group still hides.
    OnOptionSelected(argument.is_number_integer() ? argument.get<int>() : 0);
    return true;
}

}  // namespace Quorvel::UiImplementation
