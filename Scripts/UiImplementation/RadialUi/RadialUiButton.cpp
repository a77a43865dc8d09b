/*
 * Moves one button between the menu's centre and its place, and passes its clicks to subscribers
 * and then to the UI input. Init has to come before Open, because it sets the services and the
 * command that Open registers. Open, Close and Reposition each hand a routine to the dispatcher
 * through Run, which keeps its id for Animating and StopAnimation. Move does all the travelling:
 * the open and close routines step it inside themselves, while Reposition runs it as a routine of
 * its own.
 */
#include "UiImplementation/RadialUi/RadialUiButton.h"

#include "GlobeInput/UIInput.h"
#include "Hotkeys/ConfigurableCommand.h"
#include "Hotkeys/HotkeyConfig.h"
#include "Hotkeys/IHotkeyMonitor.h"
#include "UITools/LocalizedText.h"
#include "UITools/TextOnACircle.h"
#include "engine/Frame/FrameLoop.h"
#include "engine/Scene/GameObject.h"
#include "engine/UI/Button.h"
#include "engine/UI/Image.h"
#include "engine/UI/Label.h"
#include "engine/UI/RectTransform.h"
#include "time/Coroutines/ICoroutineDispatcher.h"

namespace Quorvel::UiImplementation::RadialUi {

using Hotkeys::HotkeyGroup;

RadialUiButton::~RadialUiButton() {
    // The routines work on this object's members, so none may be left to resume after it is gone.
    StopAnimation();
}

void RadialUiButton::Init(Services services) {
    services_ = std::move(services);
    clickCommand_ = std::make_shared<Hotkeys::ConfigurableCommand>([this] { OnClick(); });
    if (parts_.Button) {
        clicked_ = parts_.Button->Clicked().Subscribe([this] { OnClick(); });
    }
}

glm::vec3 RadialUiButton::LocalPosition() const {
    return parts_.Rect ? glm::vec3(parts_.Rect->AnchoredPosition(), 0.0f) : glm::vec3(0.0f);
}

void RadialUiButton::SetLocalPosition(const glm::vec3& position) {
    if (parts_.Rect) {
        parts_.Rect->SetAnchoredPosition(glm::vec2(position));
    }
}

bool RadialUiButton::Animating() const {
    // Opening and repositioning leave their id behind when they end, so a nonzero id alone doesn't
    // mean motion; the dispatcher has to be asked as well.
    return currentAnimationId_ != 0 && services_.Routines && !services_.Routines->IsDone(currentAnimationId_);
}

void RadialUiButton::StopAnimation() {
    if (services_.Routines) {
        if (currentAnimationId_ != 0) {
            services_.Routines->Stop(currentAnimationId_);
        }
        // After a Reposition the earlier animation is known only by its id in this list. Stopping
        // just the current one would let it go on moving the button.
        for (auto id : waitedAnimations_) {
            services_.Routines->Stop(id);
        }
    }
    currentAnimationId_ = 0;
    waitedAnimations_.clear();
}

void RadialUiButton::Run(Engine::Routine routine) {
    // Without a dispatcher the routine is dropped unrun, and 0 stands for no animation.
    currentAnimationId_ = services_.Routines ? services_.Routines->Run(std::move(routine)) : 0;
}

void RadialUiButton::Open(const glm::vec3& desiredPos, const RadialUiButtonData& data, int delay) {
    auto& transform = GetGameObject().GetTransform();
    transform.SetLocalRotation(glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
    transform.SetLocalScale(glm::vec3(buttonScale_));
    data_ = data;
    if (parts_.Text) {
        parts_.Text->SetTerm(data.ActionName);
    }
    if (parts_.Icon) {
        parts_.Icon->SetText(data.IconText);
    }
    if (parts_.Circle) {
        parts_.Circle->SetSprite(data.CircleSprite);
    }
    // Run only overwrites the id, so the old routines must be stopped first or two of them would
    // set the position.
    StopAnimation();
    Run(OpenAnimation(desiredPos, delay));
    if (services_.Hotkeys) {
        services_.Hotkeys->RegisterCommand(Hotkeys::ToHotkeyAction(data_.Action), HotkeyGroup::Game,
                                           clickCommand_);
        registered_ = true;
    }
}

Engine::Routine RadialUiButton::OpenAnimation(glm::vec3 desiredPos, int delay) {
    GetGameObject().SetActive(false);
    // The delay counts steps of OpenDelay, which staggers the ring: at 0.03 s a button with delay
    // 4 stays hidden for 0.12 s.
    const float wait =
        services_.Animation ? services_.Animation->OpenDelay * static_cast<float>(delay) : 0.0f;
    if (wait > 0.0f) {
        co_yield Engine::WaitForSeconds{wait};
    }
    GetGameObject().SetActive(true);
    SetLocalPosition(glm::vec3(0.0f));
    co_yield nullptr;
    if (parts_.TextBender) {
        // The negated place is the direction from the button back to the menu's centre.
        parts_.TextBender->BendAndRotateText(-desiredPos);
    }
    // Stepping Move here keeps the whole opening under one id. It starts from where the button is,
    // hence the reset to the centre above.
    auto move = Move(desiredPos, services_.Animation ? services_.Animation->OpenTime : 0.0f, 0);
    while (move.Step()) {
        co_yield move.Current();
    }
}

void RadialUiButton::Close() {
    buttonClicked_.Clear();
    StopAnimation();
    Run(CloseAnimation());
    UnregisterHotkey();
}

Engine::Routine RadialUiButton::CloseAnimation() {
    auto move = Move(glm::vec3(0.0f), services_.Animation ? services_.Animation->CloseTime : 0.0f, 0);
    while (move.Step()) {
        co_yield move.Current();
    }
    // Cleared before the event, so a subscriber sees the button at rest and may reopen it at once.
    // Nothing after the raise may touch the id, which could by then belong to a new animation.
    currentAnimationId_ = 0;
    animationFinished_.Raise(*this);
}

void RadialUiButton::Reposition(const glm::vec3& desiredPos) {
    const std::int64_t running = Animating() ? currentAnimationId_ : 0;
    // The running animation goes on; this move waits for it and then becomes the button's (a
    // stop ends both).
    if (services_.Routines) {
        // Finished ids are dropped here, otherwise the list would grow with repeated repositions.
        std::erase_if(waitedAnimations_, [&](std::int64_t id) { return services_.Routines->IsDone(id); });
    }
    if (running != 0) {
        waitedAnimations_.push_back(running);
    }
    currentAnimationId_ = 0;
    Run(Move(desiredPos, services_.Animation ? services_.Animation->RepositionTime : 0.0f, running));
}

Engine::Routine RadialUiButton::Move(glm::vec3 to, float duration, std::int64_t after) {
    glm::vec3 from = LocalPosition();
    while (after != 0 && services_.Routines && !services_.Routines->IsDone(after)) {
        co_yield nullptr;
        // The button may have been destroyed during the wait, and the code below needs its game
        // object.
        if (IsDestroyed() || !HasGameObject()) {
            co_return;
        }
        from = LocalPosition();
    }
    GetGameObject().SetActive(true);
    float elapsed = 0.0f;
    while (elapsed < duration) {
        // With a straight curve, a 0.2 s move from 0 to 100 has t = 0.25 after 0.05 s and stands
        // at 25.
        const float t = services_.Animation ? services_.Animation->Factor(elapsed / duration) : 1.0f;
        SetLocalPosition(from + (to - from) * t);
        co_yield nullptr;
        // Without a frame loop the whole duration is added, so the loop still ends after one pass.
        elapsed += services_.Frames ? services_.Frames->DeltaTime() : duration;
    }
    // The last frame rarely falls exactly on the duration, so the target is set outright. A
    // duration of 0 skips the loop and jumps here.
    SetLocalPosition(to);
}

void RadialUiButton::OnClick() {
    buttonClicked_.Raise();
    if (services_.Input && !data_.Action.empty()) {
        // A copy: the click may close this button and hand it a new option.
        const std::string action = data_.Action;
        services_.Input->OnButtonClicked(action);
    }
}

void RadialUiButton::UnregisterHotkey() {
    if (registered_ && services_.Hotkeys) {
        // The key is derived from data_ again, so data_ must still hold the option that was
        // registered.
        services_.Hotkeys->UnregisterCommand(Hotkeys::ToHotkeyAction(data_.Action), HotkeyGroup::Game);
    }
    registered_ = false;
}

void RadialUiButton::OnDestroy() {
    StopAnimation();
    // Its click command captures it: a key must not reach a destroyed button.
    UnregisterHotkey();
    clicked_ = {};
}

}  // namespace Quorvel::UiImplementation::RadialUi
