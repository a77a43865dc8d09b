#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <glm/vec2.hpp>

#include "PersistentData/PersistentProgressionData.h"
#include "engine/Animation/AnimationCurve.h"
#include "engine/Frame/FrameLoop.h"
#include "engine/Scene/Component.h"
#include "persistent-data/IPersistentDataAccess.h"
#include "reactive/Event.h"
#include "reactive/Subscription.h"
#include "time/Coroutines/ICoroutineDispatcher.h"
#include "time/Update/ILoopManager.h"

namespace Quorvel::Engine {
class GameObject;
}
namespace Quorvel::Engine::UI {
class CanvasGroup;
class RectTransform;
class ScrollRect;
}  // namespace Quorvel::Engine::UI
namespace Quorvel::UiSystem {
class IUiController;
}

namespace Quorvel::UiImplementation {

class NewsletterMainMenu;

// The maker's pages by id. The addresses are part of the game (fixed https addresses), never
// read from a file or typed by a player, so a link can only ever open one of them.
class SocialHubLinkList {
public:
    struct LinkIdPair {
        std::string ID;
        std::string Link;
    };
    static const SocialHubLinkList& Default();
    explicit SocialHubLinkList(std::vector<LinkIdPair> links) : links_(std::move(links)) {}
    // The address of the first pair with that id, or none.
    std::optional<std::string> GetLink(const std::string& id) const;
    std::vector<std::string> GetAllIds() const;

private:
    std::vector<LinkIdPair> links_;
};

// Opens a listed page through the platform's URL opener; true when the platform took it. An id
// the list lacks opens nothing; either failure is logged.
bool OpenListedLink(const SocialHubLinkList& list, const std::string& linkId,
                    const std::function<bool(const std::string&)>& openUrl);

// The start and end of the player's drags on a scroll view.
class ScrollRectInteractionEvent {
public:
    ScrollRectInteractionEvent(
        Engine::UI::ScrollRect& scrollRect,
        std::shared_ptr<Quor::QuorTime::Coroutines::ICoroutineDispatcher> dispatcher = nullptr);
    ~ScrollRectInteractionEvent();
    Quor::Reactive::Event<>& NotifyDragStart() { return dragStart_; }
    Quor::Reactive::Event<>& NotifyDragEnd() { return dragEnd_; }
    void OnDrag() { dragStart_.Raise(); }
    void DragEnd() { dragEnd_.Raise(); }
    // The wheel turned over the view: a drag on a desktop, ended by `QuietTime` seconds without
    // another turn (through `dispatcher`; without one it ends at once).
    void OnWheel(const std::shared_ptr<Quor::QuorTime::Coroutines::ICoroutineDispatcher>& dispatcher);
    static constexpr float QuietTime = 0.35f;

private:
    std::int64_t wheelRoutine_ = 0;
    bool wheeling_ = false;
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
    Quor::Reactive::Event<> dragStart_;
    Quor::Reactive::Event<> dragEnd_;
    Quor::Reactive::Subscription started_;
    Quor::Reactive::Subscription ended_;
    Quor::Reactive::Subscription wheel_;
    std::shared_ptr<Quor::QuorTime::Coroutines::ICoroutineDispatcher> dispatcher_;
};

// The main menu's scroll view with the hub below it: back to the top whenever the menu is
// entered, an animated jump to the hub, snapping onto anchors when the view rests near one,
// the back-to-top button fading with the position, and the player's faction (or the button
// to choose one).
class SocialHubView final : public Quor::QuorTime::Update::IUpdateable {
public:
    using Progression =
        PersistentData::IPersistentDataAccess<Game::PersistentData::PersistentProgressionData>;
    struct Parts {
        std::weak_ptr<Engine::UI::ScrollRect> ScrollRect;
        std::weak_ptr<Engine::GameObject> ScrollButtonAnimation;
        std::weak_ptr<Engine::UI::CanvasGroup> ScrollToTopButton;
        std::weak_ptr<Engine::GameObject> SelectFactionButton;
        std::weak_ptr<Engine::GameObject> BombFactionHolder;
        std::weak_ptr<Engine::GameObject> PeaceFactionHolder;
        std::vector<std::weak_ptr<Engine::UI::RectTransform>> SnapTransforms;
        std::weak_ptr<Engine::UI::RectTransform> HubTransform;
    };
    struct Settings {
        float AutoScrollTime = 0.6f;
        Engine::AnimationCurve ScrollEasing{{{0.0f, 0.0f}, {1.0f, 1.0f}}};
        glm::vec2 ScrollTopButtonVisibilityRange{1.0f, 0.0f};
        float SnapRange = 0.08f;
        float SnapTime = 0.3f;
    };
    struct Services {
        std::shared_ptr<Quor::QuorTime::Coroutines::ICoroutineDispatcher> Dispatcher;
        std::shared_ptr<Quor::QuorTime::Update::ILoopManager> Loop;
        std::shared_ptr<const Engine::FrameLoop> Frames;
        std::shared_ptr<Progression> ProgressionData;
    };

    SocialHubView(Parts parts, Settings settings, Services services);
    ~SocialHubView() override;

    // Listens to the menu window it belongs to; refreshes the faction.
    void Start(UiSystem::IUiController& mainMenu);
    void ScrollToHub();
    void ScrollToTop();
    void OnScroll(glm::vec2 position);
    void RefreshFaction();
    // A sign-up from the hub's panel shows the new faction at once.
    void FollowNewsletter(NewsletterMainMenu& panel);
    void OnUpdate(float deltaTime) override;

    bool IsAutoScrolling() const { return isAutoScrolling_; }
    bool IsSnapping() const { return snapping_; }
    std::int64_t RoutineId() const { return routineId_; }

private:
    void RunScroll(Engine::Routine routine);
    void Subscribe();
    void Unsubscribe();
    void StopRoutine();

    Parts parts_;
    Settings settings_;
    Services services_;
    std::int64_t routineId_ = 0;
    bool isAutoScrolling_ = false;
    bool snapping_ = false;
    bool subscribed_ = false;
    std::uint64_t progressionUpdated_ = 0;
    std::unique_ptr<ScrollRectInteractionEvent> scrollRectEvents_;
    Quor::Reactive::Subscription entered_;
    Quor::Reactive::Subscription exited_;
    Quor::Reactive::Subscription scrolled_;
    Quor::Reactive::Subscription dragStart_;
    Quor::Reactive::Subscription dragEnd_;
    Quor::Reactive::Subscription mailSubmitted_;
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

}  // namespace Quorvel::UiImplementation
