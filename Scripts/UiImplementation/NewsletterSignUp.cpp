/*
 * Judges a newsletter form, blinks the field at fault and records an accepted sign-up. The checks
 * stop at the first fault, Accept turns that fault into a blink and a yes or no, and the form then
 * calls SignUp and Report itself. Services that are not set are skipped, so a sign-up is still
 * recorded without a mail submitter.
 */
#include "UiImplementation/NewsletterSignUp.h"

#include "Data/Faction.h"
#include "Newsletter/IMailSubmitter.h"
#include "Newsletter/MailParseExtension.h"
#include "UITools/UITweens.h"
#include "analytics/IAnalyticsApi.h"
#include "engine/Animation/AnimationCurve.h"
#include "engine/UI/Graphic.h"
#include "engine/UI/Toggle.h"
#include "time/Coroutines/ICoroutineDispatcher.h"

namespace Quorvel::UiImplementation {

bool NewsletterForm::IsMailValid(std::string_view mail) {
    return mail.size() > 2 && Newsletter::MailParseExtension::IsCorrectMail(mail) &&
           Newsletter::MailParseExtension::TryParseAddress(mail).has_value();
}

NewsletterFault NewsletterForm::CheckSideAndMail(bool war, bool peace, std::string_view mail) {
    if (!war && !peace) {
        return NewsletterFault::Side;
    }
    return IsMailValid(mail) ? NewsletterFault::None : NewsletterFault::Mail;
}

// With an empty name and a bad address the answer is Name; the address is reported only once the
// earlier checks pass.
NewsletterFault NewsletterForm::Check(std::string_view name, std::string_view surname, bool war, bool peace,
                                      std::string_view mail) {
    if (name.empty()) {
        return NewsletterFault::Name;
    }
    if (surname.empty()) {
        return NewsletterFault::Surname;
    }
    return CheckSideAndMail(war, peace, mail);
}

// Only the war toggle is read: both on gives WAR, and neither on gives PEACE, so the answer means
// something only after CheckSideAndMail has passed.
std::string NewsletterSignUp::Side(const Engine::UI::Toggle* war) {
    return war != nullptr && war->IsOn() ? Data::Faction::WAR : Data::Faction::PEACE;
}

glm::vec4 NewsletterSignUp::RestingColor(const Engine::UI::Graphic* graphic) {
    return graphic != nullptr ? graphic->Color() : glm::vec4(1.0f);
}

Engine::UI::Graphic* NewsletterSignUp::Face(const Engine::UI::Toggle* toggle) {
    return toggle != nullptr ? toggle->TargetGraphic() : nullptr;
}

void NewsletterSignUp::Blink(Engine::UI::Graphic* graphic, glm::vec4 restingColor) const {
    if (graphic == nullptr || !services_.Dispatcher || !services_.Frames) {
        return;
    }
    // The resting colour is passed in rather than read now, because a second refusal can start a
    // blink while the graphic still has a mid-blink colour. The curve goes from 0 to 1 at its
    // middle key and back to 0.
    services_.Dispatcher->Run(
        UITools::UITweens::Blink(std::static_pointer_cast<Engine::UI::Graphic>(graphic->shared_from_this()),
                                 services_.Frames, look_.BlinkTime, restingColor, look_.BlinkColor,
                                 Engine::AnimationCurve({{0.0f, 0.0f}, {0.5f, 1.0f}, {1.0f, 0.0f}})));
}

bool NewsletterSignUp::Accept(NewsletterFault fault, const NewsletterFields& fields) const {
    switch (fault) {
        case NewsletterFault::None:
            return true;
        case NewsletterFault::Name:
            Blink(fields.NameOutline, fields.TextsColor);
            break;
        case NewsletterFault::Surname:
            Blink(fields.SurnameOutline, fields.TextsColor);
            break;
        // Either toggle would clear this fault, so both blink.
        case NewsletterFault::Side:
            Blink(Face(fields.Peace), fields.TogglesColor);
            Blink(Face(fields.War), fields.TogglesColor);
            break;
        case NewsletterFault::Mail:
            Blink(fields.MailOutline, fields.TextsColor);
            break;
    }
    return false;
}

void NewsletterSignUp::SignUp(const std::string& mail, const std::string& name, const std::string& lastName,
                              const std::string& side) const {
    if (services_.Mail) {
        services_.Mail->SubmitEmail(mail, name, lastName, side);
    }
    if (services_.Progression) {
        // The whole record is read, changed and written back, which keeps its other fields as they
        // were read.
        auto progression = services_.Progression->Read();
        progression.MailSubmitted = true;
        progression.Faction = side;
        services_.Progression->Write(progression);
    }
    // The grant runs last, after the sign-up has been written.
    if (services_.AddMailUnlocks) {
        services_.AddMailUnlocks();
    }
}

void NewsletterSignUp::Report() const {
    if (services_.Analytics) {
        services_.Analytics->TriggerEvent(Analytics::AnalyticsEventID::MarketingNewsletter);
    }
}

}  // namespace Quorvel::UiImplementation
