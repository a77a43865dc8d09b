#pragma once

#include <functional>
#include <memory>
#include <string>

#include "CrossPromotion/VelmorPromo.h"
#include "UiImplementation/ScreenOperations.h"
#include "UiSystem/Framework/WindowController.h"
#include "UiSystem/IEndingWindows.h"
#include "engine/Frame/FrameLoop.h"
#include "mvrp/Command/ICommand.h"
#include "time/Coroutines/ICoroutineDispatcher.h"

namespace Quorvel::Engine {
class GameObject;
class Transform;
}  // namespace Quorvel::Engine
namespace Quorvel::Engine::UI {
class Image;
}

namespace Quorvel::UiImplementation {

// The promotion of the maker's other product after a match ("CrossPromotion"): a fade-in out
// of white in which the globe grows, then the store page now, not now, or never again; each
// choice returns to the main menu. The store page is one fixed address, opened through the
// platform's URL opener.
class CrossPromotionWindow final : public UiSystem::WindowControllerBase,
                                   public IScreenOperations,
                                   public UiSystem::ICrossPromotionWindow {
public:
    static constexpr const char* ARCADE_URL = "https://quorvel.games/arcade";
    using OpenUrl = std::function<bool(const std::string&)>;

    CrossPromotionWindow(std::weak_ptr<Engine::UI::Image> whiteout, float fadeTime)
        : whiteout_(std::move(whiteout)), fadeTime_(fadeTime) {}

    void Initialise(std::shared_ptr<Quor::QuorTime::Coroutines::ICoroutineDispatcher> dispatcher,
                    std::shared_ptr<CrossPromotion::IVelmorPromo> promo,
                    std::shared_ptr<const Engine::FrameLoop> frames, OpenUrl openUrl);

    const std::shared_ptr<Quor::MVRP::Command::ICommand>& ContinueCommand() const { return continue_; }
    void SetContinueCommand(std::shared_ptr<Quor::MVRP::Command::ICommand> command) override {
        continue_ = std::move(command);
    }

    void StartAnimation(std::weak_ptr<Engine::GameObject> hyperspaceParticles,
                        std::weak_ptr<Engine::Transform> globe);
    void Close() override;
    void ShowNow();
    void NotNow();
    void NeverShow();

    bool Invoke(const std::string& operation, const nlohmann::json& argument) override;

private:
    void Continue() {
        if (continue_) {
            continue_->Execute();
        }
    }

    std::weak_ptr<Engine::UI::Image> whiteout_;
    float fadeTime_;
    std::shared_ptr<Quor::QuorTime::Coroutines::ICoroutineDispatcher> dispatcher_;
    std::shared_ptr<CrossPromotion::IVelmorPromo> promo_;
    std::shared_ptr<const Engine::FrameLoop> frames_;
    OpenUrl openUrl_;
    std::shared_ptr<Quor::MVRP::Command::ICommand> continue_;
};

}  // namespace Quorvel::UiImplementation
