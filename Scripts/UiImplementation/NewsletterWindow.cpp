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

template <class T>
T* Named(const NewsletterWindow::NodeLookup& find, const char* name) {
    Engine::GameObject* node = find(name);
    T* component = node ? node->GetComponent<T>() : nullptr;
    if (component == nullptr) {
        Utilities::Logging::QuorLog::Error(std::string("The newsletter window has no ") + name);
    }
    return component;
}

bool Empty(const Engine::UI::InputField* field) { return field == nullptr || field->Text().empty(); }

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
    if (graphic == nullptr || !services_.Dispatcher || !services_.Frames) {
        return;
    }
    services_.Dispatcher->Run(UITools::UITweens::Blink(
        std::static_pointer_cast<Engine::UI::Graphic>(graphic->shared_from_this()), services_.Frames,
        look_.BlinkTime, restingColor, look_.BlinkColor, Engine::AnimationCurve({{0.0f, 0.0f}, {0.5f, 1.0f}, {1.0f, 0.0f}})));
}

bool NewsletterWindow::IsFormValid() {
    if (Empty(nameText_)) {
        Blink(nameOutline_, textsOriginalColor_);
        return false;
    }
    if (Empty(surnameText_)) {
        Blink(surnameOutline_, textsOriginalColor_);
        return false;
    }
    const bool war = warToggle_ != nullptr && warToggle_->IsOn();
    const bool peace = peaceToggle_ != nullptr && peaceToggle_->IsOn();
    if (!war && !peace) {
        Blink(peaceToggle_ ? peaceToggle_->TargetGraphic() : nullptr, togglesOriginalColor_);
        Blink(warToggle_ ? warToggle_->TargetGraphic() : nullptr, togglesOriginalColor_);
        return false;
    }
    const std::string mail = mailText_ ? mailText_->Text() : std::string();
    // The loose check first, then the real parse: the submitter could not build the request.
    if (mail.size() <= 2 || !Newsletter::MailParseExtension::IsCorrectMail(mail) ||
        !Newsletter::MailParseExtension::TryParseAddress(mail)) {
        Blink(mailOutline_, textsOriginalColor_);
        return false;
    }
    return true;
}

void NewsletterWindow::TrySubmitMailAddress() {
    if (!IsFormValid()) {
        return;
    }
    const std::string side = Side();
    if (services_.Mail) {
        services_.Mail->SubmitEmail(std::string(Text::Trim(mailText_->Text())), nameText_->Text(),
                                    surnameText_->Text(), side);
    }
    if (services_.Progression) {
        auto progression = services_.Progression->Read();
        progression.MailSubmitted = true;
        progression.Faction = side;
        services_.Progression->Write(progression);
    }
    if (services_.AddMailUnlocks) {
        services_.AddMailUnlocks();
    }
    Close();
    if (services_.Analytics) {
        services_.Analytics->TriggerEvent(Analytics::AnalyticsEventID::MarketingNewsletter);
    }
}

bool NewsletterWindow::Invoke(const std::string& operation, const nlohmann::json& argument) {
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
