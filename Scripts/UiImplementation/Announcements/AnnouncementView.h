#pragma once

#include <functional>
#include <memory>
#include <string>

#include "UiImplementation/Announcements/AnnouncementData.h"
#include "engine/Scene/Component.h"
#include "reactive/Subscription.h"
#include "time/Update/ILoopManager.h"
#include "time/Update/IUpdateable.h"

namespace Quorvel::Engine::UI {
class CanvasGroup;
class Image;
class Label;
}  // namespace Quorvel::Engine::UI

namespace Quorvel::UITools {
class TextReveal;
}

namespace Quorvel::UiImplementation::Announcements {

// A banner: shows one announcement, reveals its message letter by letter, then holds it at full
// alpha for PauseTime and fades it out over FadeTime, both in game time (frozen while the match
// is paused), and runs the banner's finished callback once at the end. The parts are widgets of
// the banner's own screen (they live as long as this component's object).
class AnnouncementView final : public Engine::Component, public Quor::QuorTime::Update::IUpdateable {
public:
    struct Parts {
        Engine::UI::CanvasGroup* Group = nullptr;
        Engine::UI::Label* Header = nullptr;
        Engine::UI::Label* Content = nullptr;
        // May be null: the message is then shown whole at once.
        UITools::TextReveal* Reveal = nullptr;
        Engine::UI::Image* Icon = nullptr;
        float PauseTime = 3.0f;
        float FadeTime = 0.5f;
    };
    // Plays a banner's sound clip (a clip id); none: banners are silent.
    using SoundPlayer = std::function<void(const std::string& clip)>;

    explicit AnnouncementView(Parts parts) : parts_(parts) {}
    ~AnnouncementView() override;

    void Init(std::shared_ptr<Quor::QuorTime::Update::ILoopManager> loopManager, SoundPlayer sound);
    // Replaces what the banner shows (the earlier banner's callback never runs).
    void ShowAnnouncement(const AnnouncementPresentationData& data, std::function<void()> finishedCallback);
    // Hides the banner at once; no callback runs.
    void Clear();

    void OnUpdate(float deltaTime) override;
    int UpdatePriority() const override { return 0; }

    float Alpha() const;
    const Parts& Widgets() const { return parts_; }

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void OnRevealFinished();
    void LeaveLoop();

    Parts parts_;
    std::shared_ptr<Quor::QuorTime::Update::ILoopManager> loop_;
    SoundPlayer sound_;
    float currentTime_ = 0.0f;
    std::function<void()> pendingCallback_;
    Quor::Reactive::Subscription subscription_;
    bool revealFinished_ = false;
    bool inLoop_ = false;
};

}  // namespace Quorvel::UiImplementation::Announcements
