/*
 * Checks and sends the newsletter form of its own window. BindNodes fetches the fields, outlines
 * and toggles and their resting colours; a submit then checks the texts, signs up, closes and
 * reports, in that order. A missing part is logged at binding and later counts as empty or off.
 */
#include "UiImplementation/NewsletterWindow.h"

#include "engine/Scene/GameObject.h"
#include "engine/UI/Graphic.h"
#include "engine/UI/InputField.h"
#include "engine/UI/Toggle.h"
#include "logging/QuorLog.h"
#include "text/Ascii.h"

namespace Quorvel::UiImplementation {

namespace {

// A missing node and a node without the component both log the same error and give null, so
// binding goes on with the remaining names.
template <class T>
T* NewsletterNode(const NewsletterWindow::NodeLookup& find, const char* name) {
    Engine::GameObject* node = find(name);
    T* component = node ? node->GetComponent<T>() : nullptr;
    if (component == nullptr) {
        Utilities::Logging::QuorLog::Error(std::string("The newsletter window has no ") + name);
    }
    return component;
}

std::string FieldText(const Engine::UI::InputField* field) {
    return field ? field->Text() : std::string();
}

}  // namespace

void NewsletterWindow::BindNodes(const NodeLookup& root) {
    nameText_ = NewsletterNode<Engine::UI::InputField>(root, "NameField");
    surnameText_ = NewsletterNode<Engine::UI::InputField>(root, "SurnameField");
    mailText_ = NewsletterNode<Engine::UI::InputField>(root, "MailField");
    fields_.NameOutline = NewsletterNode<Engine::UI::Graphic>(root, "NameOutline");
    fields_.SurnameOutline = NewsletterNode<Engine::UI::Graphic>(root, "SurnameOutline");
    fields_.MailOutline = NewsletterNode<Engine::UI::Graphic>(root, "MailOutline");
    fields_.War = NewsletterNode<Engine::UI::Toggle>(root, "WarToggle");
    fields_.Peace = NewsletterNode<Engine::UI::Toggle>(root, "PeaceToggle");
    // Taken at binding, before this form's own blinks can tint them. The name outline's colour
    // serves all three outlines, and the war toggle's serves both toggles.
    fields_.TextsColor = NewsletterSignUp::RestingColor(fields_.NameOutline);
    fields_.TogglesColor = NewsletterSignUp::RestingColor(NewsletterSignUp::Face(fields_.War));
}

bool NewsletterWindow::IsFormValid() {
    return signUp_.Accept(NewsletterForm::Check(FieldText(nameText_), FieldText(surnameText_),
                                                fields_.War && fields_.War->IsOn(),
                                                fields_.Peace && fields_.Peace->IsOn(), FieldText(mailText_)),
                          fields_);
}

void NewsletterWindow::TrySubmitMailAddress() {
    if (!IsFormValid()) {
        return;
    }
    // The fields are used without null checks because a missing one reads as empty text, which
    // IsFormValid has already refused. Only the address is trimmed.
    signUp_.SignUp(std::string(Text::Trim(mailText_->Text())), nameText_->Text(), surnameText_->Text(),
                   Side());
    Close();
    signUp_.Report();
}

bool NewsletterWindow::Invoke(const std::string& operation, const nlohmann::json& argument) {
    // The answer is true even when the form was refused and stays open.
    if (operation == "Submit") {
        TrySubmitMailAddress();
        return true;
    }
    if (operation == "Back") {
        Back();
        return true;
    }
    return InvokeWindowOperation(*this, operation, argument);
}

}  // namespace Quorvel::UiImplementation
