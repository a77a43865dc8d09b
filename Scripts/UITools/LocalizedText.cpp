/*
 * Keeps a label in step with one term: Awake, SetTerm and the language subscription all end in
 * Refresh, which looks the translation up anew.
 */
#include "UITools/LocalizedText.h"

#include "engine/Scene/GameObject.h"
#include "engine/UI/Label.h"

namespace Quorvel::UITools {

std::string Localized(std::string_view term) {
    return "Tabellenblatt1/" + std::string(term);
}

void LocalizedText::Awake() {
    if (localization_) {
        languageChanged_ = localization_->LanguageChanged().Subscribe([this] { Refresh(); });
    }
    Refresh();
}

void LocalizedText::SetTerm(std::string term) {
    term_ = std::move(term);
    Refresh();
}

void LocalizedText::Refresh() {
    // SetTerm may run before the component has a node; nothing is shown then, and Awake's own call
    // catches up.
    if (!HasGameObject() || !localization_) {
        return;
    }
    if (auto* label = GetGameObject().GetComponent<Engine::UI::Label>()) {
        // No term is no text (an empty slot), not a missing translation.
        label->SetText(term_.empty() ? std::string() : localization_->GetTranslation(term_));
    }
}

}  // namespace Quorvel::UITools
