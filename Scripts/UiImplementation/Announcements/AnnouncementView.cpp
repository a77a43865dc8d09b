/*
 * Plays one banner through reveal, hold and fade. ShowAnnouncement resets the state, fills the
 * widgets and starts the reveal; OnRevealFinished then joins the loop, and OnUpdate counts hold
 * and fade, hides the group and runs the callback. inLoop_ says whether the view is subscribed,
 * and OnUpdate does nothing while it is false. Init has to supply the loop before the first
 * banner, since the timing runs on it.
 */
#include "UiImplementation/Announcements/AnnouncementView.h"

#include <utility>

#include "UITools/TextReveal.h"
#include "engine/UI/CanvasGroup.h"
#include "engine/UI/Image.h"
#include "engine/UI/Label.h"

namespace Quorvel::UiImplementation::Announcements {

AnnouncementView::~AnnouncementView() {
    if (loop_) {
        loop_->Detach(*this);
    }
}

void AnnouncementView::Init(std::shared_ptr<Quor::QuorTime::Update::ILoopManager> loopManager,
                            SoundPlayer sound) {
    // Leaves while loop_ still points to the old manager; after the move the unsubscribe would go
    // to the new one.
    LeaveLoop();
    loop_ = std::move(loopManager);
    sound_ = std::move(sound);
}

void AnnouncementView::Awake() {
    if (parts_.Group) {
        parts_.Group->SetAlpha(0.0f);
    }
}

void AnnouncementView::OnDestroy() {
    LeaveLoop();
    if (loop_) {
        loop_->Detach(*this);
    }
    subscription_.Dispose();
    pendingCallback_ = nullptr;
}

float AnnouncementView::Alpha() const {
    return parts_.Group ? parts_.Group->Alpha() : 0.0f;
}

void AnnouncementView::ShowAnnouncement(const AnnouncementPresentationData& data,
                                        std::function<void()> finishedCallback) {
    subscription_.Dispose();
    LeaveLoop();
    pendingCallback_ = std::move(finishedCallback);
    if (!data.Sound.empty() && sound_) {
        sound_(data.Sound);
    }
    currentTime_ = 0.0f;
    revealFinished_ = false;
    if (parts_.Group) {
        parts_.Group->SetAlpha(1.0f);
    }
    if (parts_.Header) {
        parts_.Header->SetText(data.Header);
    }
    if (parts_.Icon) {
        parts_.Icon->SetSprite(data.Icon);
        parts_.Icon->SetColor(data.IconColor);
        // No emblem: an empty spot, not a blank square.
        parts_.Icon->SetEnabled(data.Icon != nullptr);
    }
    if (parts_.Content) {
        parts_.Content->SetText(data.Message);
    }
    if (parts_.Reveal) {
        // Subscribed before RevealText, so a reveal that finishes inside that call is still heard
        // and sets revealFinished_.
        subscription_ = parts_.Reveal->Finished().Subscribe([this] { OnRevealFinished(); });
        parts_.Reveal->RevealText(data.Message);
        if (parts_.Reveal->Revealing() || revealFinished_) {
            return;
        }
    }
    // Nothing to reveal letter by letter (no reveal, an empty text or a reveal that cannot run
    // here): the hold starts at once.
    OnRevealFinished();
}

void AnnouncementView::OnRevealFinished() {
    if (revealFinished_) {
        return;
    }
    revealFinished_ = true;
    subscription_.Dispose();
    if (loop_ && !inLoop_) {
        inLoop_ = true;
        loop_->SubscribeTimeDependant(*this);
    }
}

void AnnouncementView::OnUpdate(float deltaTime) {
    if (!inLoop_) {
        return;
    }
    if (currentTime_ >= parts_.PauseTime + parts_.FadeTime) {
        if (parts_.Group) {
            parts_.Group->SetAlpha(0.0f);
        }
        // Comes before the callback: a banner shown from there may join the loop again, and
        // leaving afterwards would take it out.
        LeaveLoop();
        // Taken first: the callback may show the next banner on this view.
        if (auto callback = std::exchange(pendingCallback_, nullptr)) {
            callback();
        }
        // The callback may have reset currentTime_ to 0 for a new banner, so this frame's delta is
        // not added.
        return;
    }
    if (currentTime_ > parts_.PauseTime && parts_.Group) {
        // With PauseTime 3 and FadeTime 0.5, a currentTime_ of 3.25 gives 1 - 0.25 / 0.5 = 0.5;
        // from 3.5 on the branch above ends the banner.
        parts_.Group->SetAlpha(
            parts_.FadeTime > 0.0f ? 1.0f - (currentTime_ - parts_.PauseTime) / parts_.FadeTime : 0.0f);
    }
    currentTime_ += deltaTime;
}

void AnnouncementView::Clear() {
    if (parts_.Group) {
        parts_.Group->SetAlpha(0.0f);
    }
    subscription_.Dispose();
    LeaveLoop();
    pendingCallback_ = nullptr;
}

void AnnouncementView::LeaveLoop() {
    if (inLoop_ && loop_) {
        loop_->UnsubscribeTimeDependant(*this);
    }
    inLoop_ = false;
}

}  // namespace Quorvel::UiImplementation::Announcements
