#pragma once

#include <functional>
#include <glm/vec4.hpp>
#include <memory>
#include <string>
#include <string_view>

#include "PersistentData/PersistentProgressionData.h"
#include "UiImplementation/ScreenOperations.h"
#include "UiSystem/Framework/WindowController.h"
#include "persistent-data/IPersistentDataAccess.h"

namespace Quorvel::Engine {
class FrameLoop;
class GameObject;
}  // namespace Quorvel::Engine
namespace Quorvel::Engine::UI {
class Graphic;
class InputField;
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

// The first fault of a sign-up form, checked in this order (the panel of the menu has no names).
enum class NewsletterFault { None, Name, Surname, Side, Mail };
struct NewsletterForm {
    static NewsletterFault Check(std::string_view name, std::string_view surname, bool war, bool peace,
                                 std::string_view mail);
    // The address as typed: longer than two characters, passing the loose check and parsing as
    // an address (so the submitter can build the request).
    static bool IsMailValid(std::string_view mail);
};

// The newsletter sign-up ("Newsletter"): first name, last name, address and a side, war or
// peace. A field that fails the check blinks; a valid form is handed to the submitter (which
// retries on its own), recorded in the progression with the side, rewarded and closed.
class NewsletterWindow final : public UiSystem::WindowControllerBase, public IScreenOperations {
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

    NewsletterWindow(Services services, Look look) : services_(std::move(services)), look_(look) {}

    using NodeLookup = std::function<Engine::GameObject*(const std::string& name)>;
    // Finds the fields, outlines and toggles by name and takes their resting colours.
    void BindNodes(const NodeLookup& find);

    void SetAddMailUnlocks(std::function<void()> grant) { services_.AddMailUnlocks = std::move(grant); }

    bool IsFormValid();
    void TrySubmitMailAddress();
    void Back() { Close(); }

    bool Invoke(const std::string& operation, const nlohmann::json& argument) override;

    // The side the toggles name: "WAR" when war is on, else "PEACE".
    std::string Side() const;

private:
    void Blink(Engine::UI::Graphic* graphic, glm::vec4 restingColor);

    Services services_;
    Look look_;
    Engine::UI::InputField* nameText_ = nullptr;
    Engine::UI::InputField* surnameText_ = nullptr;
    Engine::UI::InputField* mailText_ = nullptr;
    Engine::UI::Graphic* nameOutline_ = nullptr;
    Engine::UI::Graphic* surnameOutline_ = nullptr;
    Engine::UI::Graphic* mailOutline_ = nullptr;
    Engine::UI::Toggle* warToggle_ = nullptr;
    Engine::UI::Toggle* peaceToggle_ = nullptr;
    glm::vec4 textsOriginalColor_{1.0f};
    glm::vec4 togglesOriginalColor_{1.0f};
};

}  // namespace Quorvel::UiImplementation
