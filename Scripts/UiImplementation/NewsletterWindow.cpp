/*
 * Runs the newsletter sign-up from node lookup to submission. BindNodes has to come first, because
 * an unbound field reads as empty text and the form can't pass. A submit goes through IsFormValid,
 * which reads the widgets, lets the static NewsletterForm::Check pick the first fault and blinks
 * the matching graphic. With no fault, the mail service gets the address, the progression is
 * rewritten, the unlocks are granted and the window closes. Each service on that path is tested
 * before use, so an unset one skips just its own step.
 */
#include "UiImplementation/NewsletterWindow.h"

#include "Data/Faction.h"
#include "Newsletter/IMailSubmitter.h"
#include "Newsletter/MailParseExtension.h"
#include "UITools/UITweens.h"
#include "analytics/IAnalyticsApi.h"
#include "engine/Animation/AnimationCurve.h"
#include "engine/Scene/GameObject.h"
#include "engine/UI/Graphic.h"
#include "engine/UI/InputField.h"
#include "engine/UI/Toggle.h"
#include "logging/QuorLog.h"
#include "text/Ascii.h"
#include "time/Coroutines/ICoroutineDispatcher.h"

namespace Quorvel::UiImplementation {

namespace {

// A missing node or component is logged and returned as null instead of throwing, so binding
// carries on and the code using these pointers has to allow for null.
template <class T>
T* Named(const NewsletterWindow::NodeLookup& find, const char* name) {
    Engine::GameObject* node = find(name);
    T* component = node ? node->GetComponent<T>() : nullptr;
    if (component == nullptr) {
        Utilities::Logging::QuorLog::Error(std::string("The newsletter window has no ") + name);
    }
    return component;
}

}  // namespace

void NewsletterWindow::BindNodes(const NodeLookup& root) {
    nameText_ = Named<Engine::UI::InputField>(root, "NameField");
    surnameText_ = Named<Engine::UI::InputField>(root, "SurnameField");
    mailText_ = Named<Engine::UI::InputField>(root, "MailField");
    nameOutline_ = Named<Engine::UI::Graphic>(root, "NameOutline");
    surnameOutline_ = Named<Engine::UI::Graphic>(root, "SurnameOutline");
    mailOutline_ = Named<Engine::UI::Graphic>(root, "MailOutline");
    warToggle_ = Named<Engine::UI::Toggle>(root, "WarToggle");
    peaceToggle_ = Named<Engine::UI::Toggle>(root, "PeaceToggle");
    // The name outline's colour serves all three outlines, and the war toggle's graphic serves
    // both toggles.
    if (nameOutline_ != nullptr) {
        textsOriginalColor_ = nameOutline_->Color();
    }
    if (warToggle_ != nullptr && warToggle_->TargetGraphic() != nullptr) {
        togglesOriginalColor_ = warToggle_->TargetGraphic()->Color();
    }
}

std::string NewsletterWindow::Side() const {
    return warToggle_ != nullptr && warToggle_->IsOn() ? Data::Faction::WAR : Data::Faction::PEACE;
}

void NewsletterWindow::Blink(Engine::UI::Graphic* graphic, glm::vec4 restingColor) {
    // Without a dispatcher or frames the fault goes unshown, but IsFormValid still returns false.
    if (graphic == nullptr || !services_.Dispatcher || !services_.Frames) {
        return;
    }
    // The curve runs 0, 1, 0, so it ends where it began. The resting colour is passed in because
    // the graphic's current colour may belong to a blink still running.
    services_.Dispatcher->Run(
        UITools::UITweens::Blink(std::static_pointer_cast<Engine::UI::Graphic>(graphic->shared_from_this()),
                                 services_.Frames, look_.BlinkTime, restingColor, look_.BlinkColor,
                                 Engine::AnimationCurve({{0.0f, 0.0f}, {0.5f, 1.0f}, {1.0f, 0.0f}})));
}

bool NewsletterForm::IsMailValid(std::string_view mail) {
    // The cheap length test runs first: "a@" stops here with two characters, while "a@b" goes on
    // to both parsers.
    return mail.size() > 2 && Newsletter::MailParseExtension::IsCorrectMail(mail) &&
           Newsletter::MailParseExtension::TryParseAddress(mail).has_value();
}

NewsletterFault NewsletterForm::Check(std::string_view name, std::string_view surname, bool war, bool peace,
                                      std::string_view mail) {
    if (name.empty()) {
        return NewsletterFault::Name;
    }
    if (surname.empty()) {
        return NewsletterFault::Surname;
    }
    // Both toggles on also passes; Side() then answers war.
    if (!war && !peace) {
        return NewsletterFault::Side;
    }
    return IsMailValid(mail) ? NewsletterFault::None : NewsletterFault::Mail;
}

bool NewsletterWindow::IsFormValid() {
    auto text = [](const Engine::UI::InputField* field) { return field ? field->Text() : std::string(); };
    switch (NewsletterForm::Check(text(nameText_), text(surnameText_), warToggle_ && warToggle_->IsOn(),
                                  peaceToggle_ && peaceToggle_->IsOn(), text(mailText_))) {
        case NewsletterFault::None:
            return true;
        case NewsletterFault::Name:
            Blink(nameOutline_, textsOriginalColor_);
            break;
        case NewsletterFault::Surname:
            Blink(surnameOutline_, textsOriginalColor_);
            break;
        case NewsletterFault::Side:
            // Either toggle would settle the fault, so both blink.
            Blink(peaceToggle_ ? peaceToggle_->TargetGraphic() : nullptr, togglesOriginalColor_);
            Blink(warToggle_ ? warToggle_->TargetGraphic() : nullptr, togglesOriginalColor_);
            break;
        case NewsletterFault::Mail:
            Blink(mailOutline_, textsOriginalColor_);
            break;
    }
    return false;
}

void NewsletterWindow::TrySubmitMailAddress() {
    if (!IsFormValid()) {
        return;
    }
    const std::string side = Side();
    if (services_.Mail) {
        // The passed check proves the three field pointers non-null, since a null field reads as
        // empty and fails. Only the address is trimmed.
        services_.Mail->SubmitEmail(std::string(Text::Trim(mailText_->Text())), nameText_->Text(),
                                    surnameText_->Text(), side);
    }
    if (services_.Progression) {
        // Read, change and write back, so the other progression values are kept.
        auto progression = services_.Progression->Read();
        progression.MailSubmitted = true;
        progression.Faction = side;
        services_.Progression->Write(progression);
    }
    if (services_.AddMailUnlocks) {
        services_.AddMailUnlocks();
    }
    Close();
    // Members are still read here, so the window must outlive its own Close().
    if (services_.Analytics) {
        services_.Analytics->TriggerEvent(Analytics::AnalyticsEventID::MarketingNewsletter);
    }
}

bool NewsletterWindow::Invoke(const std::string& operation, const nlohmann::json& argument) {
    if (operation == "Submit") {
        TrySubmitMailAddress();
        // True means the operation was recognised, even if the form was rejected.
        return true;
    }
    if (operation == "Back") {
        Back();
        return true;
    }
    return InvokeWindowOperation(*this, operation, argument);
}

}  // namespace Quorvel::UiImplementation
