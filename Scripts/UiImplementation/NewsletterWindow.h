#pragma once

#include <functional>
#include <glm/vec4.hpp>
#include <memory>
#include <string>

#include "UiImplementation/NewsletterSignUp.h"
#include "UiImplementation/ScreenOperations.h"
#include "UiSystem/Framework/WindowController.h"

namespace Quorvel::Engine {
class GameObject;
}
namespace Quorvel::Engine::UI {
class Graphic;
class InputField;
class Toggle;
}  // namespace Quorvel::Engine::UI

namespace Quorvel::UiImplementation {

// The newsletter sign-up ("Newsletter"): first name, last name, address and a side, war or
// peace. A field that fails the check blinks; a valid form is handed to the submitter (which
// retries on its own), recorded in the progression with the side, rewarded and closed.
class NewsletterWindow final : public UiSystem::WindowControllerBase, public IScreenOperations {
public:
    using Services = NewsletterSignUp::Services;
    using Look = NewsletterSignUp::Look;

    NewsletterWindow(Services services, Look look) : signUp_(std::move(services), look) {}

    using NodeLookup = std::function<Engine::GameObject*(const std::string& name)>;
    // Finds the fields, outlines and toggles by name and takes their resting colours.
    void BindNodes(const NodeLookup& find);

    void SetAddMailUnlocks(std::function<void()> grant) { signUp_.SetAddMailUnlocks(std::move(grant)); }

    bool IsFormValid();
    void TrySubmitMailAddress();
    void Back() { Close(); }

    bool Invoke(const std::string& operation, const nlohmann::json& argument) override;

    // The side the toggles name: "WAR" when war is on, else "PEACE".
    std::string Side() const { return NewsletterSignUp::Side(fields_.War); }

private:
    NewsletterSignUp signUp_;
    Engine::UI::InputField* nameText_ = nullptr;
    Engine::UI::InputField* surnameText_ = nullptr;
    Engine::UI::InputField* mailText_ = nullptr;
    NewsletterFields fields_;
};

}  // namespace Quorvel::UiImplementation
