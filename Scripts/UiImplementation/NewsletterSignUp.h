#pragma once

#include <functional>
#include <glm/vec4.hpp>
#include <memory>
#include <string>
#include <string_view>

#include "PersistentData/PersistentProgressionData.h"
#include "persistent-data/IPersistentDataAccess.h"

namespace Quorvel::Engine {
class FrameLoop;
}
namespace Quorvel::Engine::UI {
class Graphic;
class Toggle;
}  // namespace Quorvel::Engine::UI
namespace Quor::QuorTime::Coroutines {
class ICoroutineDispatcher;
}
namespace Quorvel::Newsletter {
class IMailSubmitter;
}
namespace Quorvel::Analytics {
class IAnalyticsApi;
}

namespace Quorvel::UiImplementation {

using ProgressionAccess =
    PersistentData::IPersistentDataAccess<Game::PersistentData::PersistentProgressionData>;

// The first fault of a sign-up form, checked in this order (the menu's panel has no names).
enum class NewsletterFault { None, Name, Surname, Side, Mail };
struct NewsletterForm {
    static NewsletterFault Check(std::string_view name, std::string_view surname, bool war, bool peace,
                                 std::string_view mail);
    // The panel's checks: a side, then the address.
    static NewsletterFault CheckSideAndMail(bool war, bool peace, std::string_view mail);
    // The address as typed: longer than two characters, passing the loose check and parsing as
    // an address (so the submitter can build the request).
    static bool IsMailValid(std::string_view mail);
};

// The fields a fault blinks; a form without names leaves their outlines empty.
struct NewsletterFields {
    Engine::UI::Graphic* NameOutline = nullptr;
    Engine::UI::Graphic* SurnameOutline = nullptr;
    Engine::UI::Graphic* MailOutline = nullptr;
    Engine::UI::Toggle* War = nullptr;
    Engine::UI::Toggle* Peace = nullptr;
    // The outlines' and the toggles' resting colours.
    glm::vec4 TextsColor{1.0f};
    glm::vec4 TogglesColor{1.0f};
};

// What both sign-up forms share: the blink of the faulty field and the sign-up itself.
class NewsletterSignUp {
public:
    struct Services {
        std::shared_ptr<Quor::QuorTime::Coroutines::ICoroutineDispatcher> Dispatcher;
        std::shared_ptr<const Engine::FrameLoop> Frames;
        std::shared_ptr<ProgressionAccess> Progression;
        std::shared_ptr<Newsletter::IMailSubmitter> Mail;
        std::shared_ptr<Analytics::IAnalyticsApi> Analytics;
        // Grants what the sign-up unlocks; may be empty.
        std::function<void()> AddMailUnlocks;
    };
    struct Look {
        float BlinkTime = 0.6f;
        glm::vec4 BlinkColor{1.0f, 0.2f, 0.15f, 1.0f};
    };

    NewsletterSignUp(Services services, Look look) : services_(std::move(services)), look_(look) {}

    void SetAddMailUnlocks(std::function<void()> grant) { services_.AddMailUnlocks = std::move(grant); }
    const std::shared_ptr<ProgressionAccess>& Progression() const { return services_.Progression; }

    // Blinks the field of the fault (both toggles for a missing side); true when there is none.
    bool Accept(NewsletterFault fault, const NewsletterFields& fields) const;

    // Hands the entry to the submitter (which retries on its own) and, without waiting for the
    // service, records the sign-up with its side and grants its unlocks.
    void SignUp(const std::string& mail, const std::string& name, const std::string& lastName,
                const std::string& side) const;
    // The sign-up's analytics event.
    void Report() const;

    // The side the toggles name: "WAR" when war is on, else "PEACE".
    static std::string Side(const Engine::UI::Toggle* war);
    // A graphic's colour, or white without one.
    static glm::vec4 RestingColor(const Engine::UI::Graphic* graphic);
    static Engine::UI::Graphic* Face(const Engine::UI::Toggle* toggle);

private:
    void Blink(Engine::UI::Graphic* graphic, glm::vec4 restingColor) const;

    Services services_;
    Look look_;
};

}  // namespace Quorvel::UiImplementation
