/*
 * Turns the destroyed share of the countries into a clock hand angle and a minutes text. When the
 * pause window finishes entering, the presenter counts the countries and raises the share on the
 * proxy's event, and the widget, subscribed in Init, redraws itself from it. Both sides meet only
 * in the proxy, so they must be given the same object.
 */
#include "UiImplementation/Widgets/DoomsdayClock.h"

#include <algorithm>
#include <cmath>

#include <glm/gtc/quaternion.hpp>

#include "engine/UI/RectTransform.h"
#include "reactive/IDisposable.h"
#include "utilities/Math/FloatToInt.h"

namespace Quorvel::UiImplementation {

void DoomsdayClock::Init(const std::shared_ptr<DoomsdayClockProxy>& proxy) {
    // Dropped before the null check, so a second Init never listens to two proxies and a null
    // proxy just stops the updates.
    listening_.Dispose();
    if (proxy) {
        listening_ = proxy->NotifyUpdateClock().Subscribe([this](float share) { UpdateClock(share); });
    }
}

void DoomsdayClock::UpdateClock(float share) {
    share = std::clamp(share, 0.0f, 1.0f);
    const float x = authored_.HandEulerRange.x;
    const float angle = x + share * (authored_.HandEulerRange.y - x);
    if (auto hand = hand_.lock()) {
        hand->GetTransform().SetLocalRotation(glm::quat(glm::vec3(0.0f, 0.0f, glm::radians(angle))));
        // The UI is drawn without rotations: the hand's tip goes round the face instead.
        if (auto* rect = hand->GetComponent<Engine::UI::RectTransform>();
            rect && authored_.TipRadius > 0.0f) {
            const float radians = glm::radians(angle);
            // Angle 0 puts the tip at (0, TipRadius) and 90 at (-TipRadius, 0).
            rect->SetAnchoredPosition(
                {-std::sin(radians) * authored_.TipRadius, std::cos(radians) * authored_.TipRadius});
        }
    }
    const float lowest = static_cast<float>(authored_.MinutesRange.x);
    const float highest = static_cast<float>(authored_.MinutesRange.y);
    // With minutes 0 to 59, a share of 0.5 gives 29.5, shown as 30.
    const int minutes = Quor::QuorUtilities::Science::RoundHalfToEvenInt(share * (highest - lowest) + lowest);
    if (auto text = minutesText_.lock()) {
        text->SetText("23:" + std::to_string(minutes));
    }
}

DoomsdayClockPresenter::DoomsdayClockPresenter(
    std::shared_ptr<DoomsdayClockProxy> proxy,
    std::shared_ptr<Quor::MVRP::Storage::IEntitiesStorage<Countries::ICountry>> countries,
    std::shared_ptr<UiSystem::IUiController> pauseWindow)
    : proxy_(std::move(proxy)), countries_(std::move(countries)), pauseWindow_(std::move(pauseWindow)) {
    if (pauseWindow_) {
        // The handler captures this, so the subscription must end with the presenter; the
        // destructor does that through Dispose.
        entered_ = pauseWindow_->NotifyEnterTransitionFinished().Subscribe([this](UiSystem::IUiController&) {
            if (proxy_) {
                proxy_->CallUpdateClock(DestroyedShare());
            }
        });
    }
}

float DoomsdayClockPresenter::DestroyedShare() const {
    if (!countries_) {
        return 0.0f;
    }
    // No countries, nothing destroyed (rather than 0 / 0).
    const auto& all = countries_->Entities();
    if (all.empty()) {
        return 0.0f;
    }
    // A null entry counts as standing but stays in the total.
    const auto destroyed = std::count_if(all.begin(), all.end(), [](const auto& country) {
        return country && (country->IsDestroyed() || country->WasDestroyed());
    });
    return static_cast<float>(destroyed) / static_cast<float>(all.size());
}

}  // namespace Quorvel::UiImplementation
