/*
 * Runs the promotion window's opening fade and its three answers. The fade is a coroutine handed
 * to the dispatcher, so it advances frame by frame while the whiteout clears and the globe grows.
 * Each answer closes the window and calls Continue; two of them also set the promo's block.
 * Initialise has to come before StartAnimation, which does nothing without a dispatcher.
 */
#include "UiImplementation/Windows/CrossPromotionWindow.h"

#include <algorithm>

#include "engine/Render/ParticleSystem.h"
#include "engine/Scene/GameObject.h"
#include "engine/Scene/Transform.h"
#include "engine/UI/Image.h"
#include "logging/QuorLog.h"

namespace Quorvel::UiImplementation {

using Utilities::Logging::QuorLog;

namespace {

void SetWhite(const std::weak_ptr<Engine::UI::Image>& image, float alpha) {
    if (auto live = image.lock()) {
        live->SetColor({1.0f, 1.0f, 1.0f, alpha});
    }
}

// Parameters are taken by value because the coroutine outlives the call that starts it; the weak
// pointers are locked again after a yield, since the scene objects may be gone by then.
Engine::Routine FadeIn(std::weak_ptr<Engine::GameObject> particles, std::weak_ptr<Engine::Transform> globe,
                       std::weak_ptr<Engine::UI::Image> whiteout, float fadeTime,
                       std::shared_ptr<const Engine::FrameLoop> frames) {
    if (auto live = particles.lock()) {
        live->SetActive(true);
    }
    // The particles stay active for one step before Stop is called on them.
    co_yield nullptr;
    if (auto live = particles.lock()) {
        if (auto* system = live->GetComponent<Engine::ParticleSystem>()) {
            system->Stop();
        }
    }
    SetWhite(whiteout, 1.0f);
    const auto live = globe.lock();
    const glm::vec3 start = live ? live->LocalScale() : glm::vec3(1.0f);
    float elapsed = 0.0f;
    // With a fade time of 2 and 0.5 elapsed, t is 0.25: the whiteout's alpha is 0.75 and the globe
    // has a quarter of its starting scale. Clamping t makes the last step restore exactly that
    // scale, even when a long frame overshoots. A fade time of 0 skips the loop, and so the
    // division.
    while (elapsed < fadeTime) {
        elapsed += frames ? frames->DeltaTime() : 0.0f;
        const float t = std::clamp(elapsed / fadeTime, 0.0f, 1.0f);
        SetWhite(whiteout, 1.0f - t);
        if (auto g = globe.lock()) {
            g->SetLocalScale(start * t);
        }
        co_yield nullptr;
    }
    SetWhite(whiteout, 0.0f);
}

}  // namespace

void CrossPromotionWindow::Initialise(
    std::shared_ptr<Quor::QuorTime::Coroutines::ICoroutineDispatcher> dispatcher,
    std::shared_ptr<CrossPromotion::IVelmorPromo> promo, std::shared_ptr<const Engine::FrameLoop> frames,
    OpenUrl openUrl) {
    dispatcher_ = std::move(dispatcher);
    promo_ = std::move(promo);
    frames_ = std::move(frames);
    openUrl_ = std::move(openUrl);
}

void CrossPromotionWindow::StartAnimation(std::weak_ptr<Engine::GameObject> hyperspaceParticles,
                                          std::weak_ptr<Engine::Transform> globe) {
    if (dispatcher_) {
        dispatcher_->Run(
            FadeIn(std::move(hyperspaceParticles), std::move(globe), whiteout_, fadeTime_, frames_));
    }
}

void CrossPromotionWindow::Close() {
    UiSystem::WindowControllerBase::Close();
    // Leaves the whiteout opaque, so a later opening starts covered; FadeIn itself sets it only
    // after its first yield.
    SetWhite(whiteout_, 1.0f);
}

void CrossPromotionWindow::ShowNow() {
    Close();
    Continue();
    if (promo_) {
        promo_->SetBlock(true);
    }
    // An unset opener and one that returns false log the same error; the block set above stays in
    // either case.
    if (!openUrl_ || !openUrl_(ARCADE_URL)) {
        QuorLog::Error(std::string("The store page could not be opened: ") + ARCADE_URL);
    }
}

void CrossPromotionWindow::NotNow() {
    Close();
    Continue();
}

void CrossPromotionWindow::NeverShow() {
    Close();
    if (promo_) {
        promo_->SetBlock(true);
    }
    Continue();
}

bool CrossPromotionWindow::Invoke(const std::string& operation, const nlohmann::json& argument) {
    return InvokeOperation(*this, operation, argument,
                           {{"ShowNow", &CrossPromotionWindow::ShowNow},
                            {"NotNow", &CrossPromotionWindow::NotNow},
                            {"NeverShow", &CrossPromotionWindow::NeverShow}});
}

}  // namespace Quorvel::UiImplementation
