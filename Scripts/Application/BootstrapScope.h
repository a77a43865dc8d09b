#pragma once

#include <memory>
#include <optional>
#include <string>

#include "Application/BootstrapInstaller.h"
#include "Application/UtilitiesInstaller.h"
#include "di/Container.h"
#include "engine/Scene/Component.h"
#include "engine/Scene/SceneManager.h"

namespace Quorvel::Application {

// The start-up scene's composition root: when the scene loads it builds the application
// scope (the root bindings, then the utilities) and starts it, which runs the start-up
// sequence; when the scene goes (at quit) it writes the log file and ends the scope,
// disposing every service and every scope below it.
class BootstrapScope final : public Engine::Component {
public:
    // `userInterface` (may be null) is installed after the utilities, `audio` (may be null)
    // between the two.
    BootstrapScope(BootstrapContext context, UtilitiesInstaller utilities,
                   std::shared_ptr<Quor::DI::IInstaller> userInterface = nullptr,
                   std::shared_ptr<Quor::DI::IInstaller> audio = nullptr)
        : installer_(std::move(context)),
          utilities_(std::move(utilities)),
          userInterface_(std::move(userInterface)),
          audio_(std::move(audio)) {}

    // Null before the scene loads and after it is gone.
    const std::shared_ptr<Quor::DI::Container>& Container() const { return container_; }
    // The application scope of the loaded "Bootstrap" scene; null when there is none.
    static std::shared_ptr<Quor::DI::Container> Find(const Engine::SceneManager& scenes);
    // Why the scope could not be built or started, if it could not.
    const std::optional<std::string>& Failure() const { return failure_; }

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    BootstrapInstaller installer_;
    UtilitiesInstaller utilities_;
    std::shared_ptr<Quor::DI::IInstaller> userInterface_;
    std::shared_ptr<Quor::DI::IInstaller> audio_;
    std::shared_ptr<Quor::DI::Container> container_;
    std::optional<std::string> failure_;
};

}  // namespace Quorvel::Application
