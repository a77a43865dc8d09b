#pragma once

#include <memory>
#include <string>

#include <glm/vec2.hpp>

#include "Countries/ICountry.h"
#include "UiSystem/Framework/IUiController.h"
#include "engine/Scene/Component.h"
#include "engine/Scene/GameObject.h"
#include "engine/UI/Label.h"
#include "mvrp/Storage/IStorage.h"
#include "reactive/Event.h"
#include "reactive/Subscription.h"

namespace Quorvel::UiImplementation {

// Carries the destroyed share of the world (0..1) from the match to the clock widget.
class DoomsdayClockProxy {
public:
    Quor::Reactive::Event<float>& NotifyUpdateClock() { return updateClock_; }
    void CallUpdateClock(float value) { updateClock_.Raise(value); }

private:
    Quor::Reactive::Event<float> updateClock_;
};

// How far the world is from midnight: the hand turns from the first angle of its range to the
// second, and the text shows "23:<minutes>" with the minutes going from the first value of their
// range to the second, as the destroyed share goes from 0 to 1.
class DoomsdayClock final : public Engine::Component {
public:
    struct Authored {
        glm::vec2 HandEulerRange{0.0f, 0.0f};
        glm::ivec2 MinutesRange{0, 59};
        // How far from the centre the hand's tip is drawn (0: the tip stays where it is).
        float TipRadius = 0.0f;
    };

    DoomsdayClock(std::weak_ptr<Engine::GameObject> hand, std::weak_ptr<Engine::UI::Label> minutesText,
                  Authored authored)
        : hand_(std::move(hand)), minutesText_(std::move(minutesText)), authored_(authored) {}

    void Init(const std::shared_ptr<DoomsdayClockProxy>& proxy);
    void UpdateClock(float share);

protected:
    void OnDestroy() override { listening_.Dispose(); }

private:
    std::weak_ptr<Engine::GameObject> hand_;
    std::weak_ptr<Engine::UI::Label> minutesText_;
    Authored authored_;
    Quor::Reactive::Subscription listening_;
};

// Each time the pause window has finished entering, tells the clock which share of the
// countries is destroyed now or was destroyed once.
class DoomsdayClockPresenter final : public Quor::Reactive::IDisposable {
public:
    DoomsdayClockPresenter(
        std::shared_ptr<DoomsdayClockProxy> proxy,
        std::shared_ptr<Quor::MVRP::Storage::IEntitiesStorage<Countries::ICountry>> countries,
        std::shared_ptr<UiSystem::IUiController> pauseWindow);
    ~DoomsdayClockPresenter() override { Dispose(); }

    // The destroyed share of the countries; 0 without countries.
    float DestroyedShare() const;
    void Dispose() override { entered_.Dispose(); }

private:
    std::shared_ptr<DoomsdayClockProxy> proxy_;
    std::shared_ptr<Quor::MVRP::Storage::IEntitiesStorage<Countries::ICountry>> countries_;
    std::shared_ptr<UiSystem::IUiController> pauseWindow_;
    Quor::Reactive::Subscription entered_;
};

}  // namespace Quorvel::UiImplementation
