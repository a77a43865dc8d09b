#pragma once

#include <memory>
#include <stdexcept>
#include <string>

#include <glm/vec4.hpp>

#include "UITools/LocalizedText.h"
#include "engine/Scene/GameObject.h"
#include "engine/UI/Graphic.h"
#include "engine/UI/Label.h"

namespace Quorvel::UiImplementation {

// What a screen's controller finds of its authored nodes: a node the controller needs that the
// template lacks is an authoring fault, reported when the screen is built (and the screen left
// out).
struct ScreenNodeMissing : std::runtime_error {
    using std::runtime_error::runtime_error;
};

inline Engine::GameObject& RequiredNode(Engine::GameObject& root, const std::string& name) {
    auto* node = root.FindChild(name);
    if (!node) {
        throw ScreenNodeMissing("it has no node named " + name);
    }
    return *node;
}

template <class T>
T& RequiredComponent(Engine::GameObject& root, const std::string& name) {
    auto* component = RequiredNode(root, name).GetComponent<T>();
    if (!component) {
        throw ScreenNodeMissing("its node " + name + " lacks the control it needs");
    }
    return *component;
}

// A component held weakly by the screen that owns its object.
template <class T>
std::weak_ptr<T> WeakComponent(T& component) {
    return std::static_pointer_cast<T>(component.shared_from_this());
}

// Shows a term on a node's label (through its localized text when it has one, so the text
// follows the language).
inline void ShowTerm(Engine::GameObject* node, const std::string& term,
                     const std::shared_ptr<Engine::Localization::LocalizationManager>& localization) {
    if (!node) {
        return;
    }
    if (auto* localized = node->GetComponent<UITools::LocalizedText>()) {
        localized->SetTerm(term);
    } else if (localization && node->GetComponent<Engine::UI::Label>()) {
        node->AddComponent<UITools::LocalizedText>(term, localization).Refresh();
    } else if (auto* label = node->GetComponent<Engine::UI::Label>()) {
        label->SetText(localization && !term.empty() ? localization->GetTranslation(term) : term);
    }
}

// Shows plain text (a number, a formatted line) on a node's label.
inline void ShowText(Engine::GameObject* node, std::string text) {
    if (auto* label = node ? node->GetComponent<Engine::UI::Label>() : nullptr) {
        label->SetText(std::move(text));
    }
}

inline void Tint(Engine::GameObject* node, const glm::vec4& colour) {
    if (auto* graphic = node ? node->GetComponent<Engine::UI::Graphic>() : nullptr) {
        graphic->SetColor(colour);
    }
}

}  // namespace Quorvel::UiImplementation
