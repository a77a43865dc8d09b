/*
 * Runs the scrolling part of the main menu and resolves the hub's links. Entering the menu scrolls
 * to the top and joins the update loop, where each update looks for an anchor close enough to snap
 * to. A drag or wheel turn leaves the loop and stops the running routine, so the animation does
 * not fight the player; the end of the gesture joins it again. Jumps and snaps share one routine
 * id, so starting either stops the other. The faction display is separate: it is redrawn from the
 * stored progression on start, on menu entry and after data changes or sign-ups.
 */
#include "UiImplementation/Windows/MainMenu/SocialHub.h"

#include <cmath>

#include "Data/Faction.h"
#include "UITools/UIExtensions.h"
#include "UiImplementation/Windows/MainMenu/NewsletterMainMenu.h"
#include "UiSystem/Framework/IUiController.h"
#include "engine/Frame/Routine.h"
#include "engine/Scene/GameObject.h"
#include "engine/UI/CanvasGroup.h"
#include "engine/UI/RectTransform.h"
#include "engine/UI/ScrollRect.h"
#include "logging/QuorLog.h"

namespace Quorvel::UiImplementation {

using Utilities::Logging::QuorLog;

const SocialHubLinkList& SocialHubLinkList::Default() {
    // Built on the first call and kept for the rest of the program, so callers may hold the
    // returned reference.
    static const SocialHubLinkList list({
        {"Website", "https://quorvel.games/"},
        {"News", "https://quorvel.games/news"},
        {"Community", "https://quorvel.games/community"},
        {"Devlog", "https://quorvel.games/devlog"},
        {"Arcade", "https://quorvel.games/arcade"},
    });
    return list;
}

std::optional<std::string> SocialHubLinkList::GetLink(const std::string& id) const {
    for (const auto& pair : links_) {
        if (pair.ID == id) {
            return pair.Link;
        }
    }
    return std::nullopt;
}

std::vector<std::string> SocialHubLinkList::GetAllIds() const {
    std::vector<std::string> ids;
    for (const auto& pair : links_) {
        ids.push_back(pair.ID);
    }
    return ids;
}

bool OpenListedLink(const SocialHubLinkList& list, const std::string& linkId,
                    const std::function<bool(const std::string&)>& openUrl) {
    const auto address = list.GetLink(linkId);
    if (!address) {
        QuorLog::Error("No link " + linkId + " in the link list; nothing is opened");
        return false;
    }
    // The empty check comes first because calling an empty std::function throws. A missing opener
    // is thus reported like a refused page.
    if (!openUrl || !openUrl(*address)) {
        QuorLog::Error("The page " + *address + " could not be opened");
        return false;
    }
    return true;
}

// Real drags are forwarded as they are, while wheel turns go through OnWheel(), which has to work
// out an end for them.
ScrollRectInteractionEvent::ScrollRectInteractionEvent(
    Engine::UI::ScrollRect& scrollRect,
    std::shared_ptr<Quor::QuorTime::Coroutines::ICoroutineDispatcher> dispatcher)
    : dispatcher_(std::move(dispatcher)) {
    started_ = scrollRect.DragStarted().Subscribe([this] { OnDrag(); });
    ended_ = scrollRect.DragEnded().Subscribe([this] { DragEnd(); });
    wheel_ = scrollRect.WheelScrolled().Subscribe([this] { OnWheel(dispatcher_); });
}

// Clearing the flag makes a late wheel callback do nothing while members are being destroyed;
// after that its weak pointer has expired.
ScrollRectInteractionEvent::~ScrollRectInteractionEvent() {
    *alive_ = false;
    if (dispatcher_ && wheelRoutine_ != 0) {
        dispatcher_->Stop(wheelRoutine_);
    }
}

void ScrollRectInteractionEvent::OnWheel(
    const std::shared_ptr<Quor::QuorTime::Coroutines::ICoroutineDispatcher>& dispatcher) {
    // Only the first turn of a series raises the drag start. Each further turn restarts the quiet
    // timer: turns at 0, 0.2 and 0.4 s give one start at 0 and one end at about 0.75 s.
    if (!wheeling_) {
        wheeling_ = true;
        OnDrag();
    }
    if (!dispatcher) {
        wheeling_ = false;
        DragEnd();
        return;
    }
    if (wheelRoutine_ != 0) {
        dispatcher->Stop(wheelRoutine_);
    }
    const auto quiet = []() -> Engine::Routine { co_yield Engine::WaitForSeconds{QuietTime}; };
    const std::weak_ptr<bool> alive = alive_;
    wheelRoutine_ = dispatcher->Run(quiet(), [alive, this](std::int64_t) {
        if (auto live = alive.lock(); live && *live) {
            wheeling_ = false;
            DragEnd();
        }
    });
}

SocialHubView::SocialHubView(Parts parts, Settings settings, Services services)
    : parts_(std::move(parts)), settings_(std::move(settings)), services_(std::move(services)) {}

// Callbacks held by the dispatcher, the loop and the progression data all point back here, so each
// is withdrawn; the cleared flag covers a callback that still arrives. An id of 0 means no
// progression handler was added.
SocialHubView::~SocialHubView() {
    *alive_ = false;
    StopRoutine();
    if (services_.Loop) {
        services_.Loop->Detach(*this);
    }
    if (services_.ProgressionData && progressionUpdated_ != 0) {
        services_.ProgressionData->RemoveDataUpdated(progressionUpdated_);
    }
}

void SocialHubView::Start(UiSystem::IUiController& mainMenu) {
    entered_ = mainMenu.NotifyEnterTransitionFinished().Subscribe([this](UiSystem::IUiController&) {
        RefreshFaction();
        // Scrolling starts before the loop is joined, and OnUpdate() does nothing while
        // isAutoScrolling_ is set, so an anchor near the old position cannot catch the view on its
        // way up.
        ScrollToTop();
        Subscribe();
    });
    exited_ = mainMenu.NotifyExitTransitionFinished().Subscribe([this](UiSystem::IUiController&) {
        Unsubscribe();
        StopRoutine();
    });
    if (auto view = parts_.ScrollRect.lock()) {
        scrolled_ = view->ValueChanged().Subscribe([this](glm::vec2 position) { OnScroll(position); });
        scrollRectEvents_ = std::make_unique<ScrollRectInteractionEvent>(*view, services_.Dispatcher);
        dragStart_ = scrollRectEvents_->NotifyDragStart().Subscribe([this] {
            Unsubscribe();
            StopRoutine();
        });
        dragEnd_ = scrollRectEvents_->NotifyDragEnd().Subscribe([this] { Subscribe(); });
    }
    // A sign-up (or any other change of the stored progression) shows the new faction at once.
    if (services_.ProgressionData) {
        progressionUpdated_ = services_.ProgressionData->AddDataUpdated(
            [alive = std::weak_ptr<bool>(alive_), this](const std::string&) {
                if (auto live = alive.lock(); live && *live) {
                    RefreshFaction();
                }
            });
    }
    RefreshFaction();
}

void SocialHubView::RefreshFaction() {
    std::optional<std::string> faction;
    if (services_.ProgressionData) {
        faction = services_.ProgressionData->Read().Faction;
    }
    // A missing, empty or NONE faction shows the choose button. Any other value than WAR goes to
    // the peace holder, so exactly one of the three nodes is asked to show. Testing none first
    // also keeps the empty optional from being dereferenced below.
    const bool none = !faction || faction->empty() || *faction == Data::Faction::NONE;
    const auto show = [](const std::weak_ptr<Engine::GameObject>& node, bool shown) {
        if (auto live = node.lock()) {
            live->SetActive(shown);
        }
    };
    show(parts_.SelectFactionButton, none);
    show(parts_.BombFactionHolder, !none && *faction == Data::Faction::WAR);
    show(parts_.PeaceFactionHolder, !none && *faction != Data::Faction::WAR);
}

void SocialHubView::FollowNewsletter(NewsletterMainMenu& panel) {
    mailSubmitted_ = panel.NotifyMailSubmitted().Subscribe([this] { RefreshFaction(); });
}

// Clears snapping_ directly, so a snap cut short by a drag is not still reported as running.
// isAutoScrolling_ is left to RunScroll(), which sets it before calling this.
void SocialHubView::StopRoutine() {
    if (services_.Dispatcher && routineId_ != 0) {
        services_.Dispatcher->Stop(routineId_);
    }
    snapping_ = false;
}

void SocialHubView::RunScroll(Engine::Routine routine) {
    isAutoScrolling_ = true;
    StopRoutine();
    if (!services_.Dispatcher) {
        isAutoScrolling_ = false;
        return;
    }
    const std::weak_ptr<bool> alive = alive_;
    // The id comparison keeps the end of a replaced routine from clearing the flag of its
    // successor. routineId_ is assigned after Run returns, so with old id 4 and new id 5 a
    // callback fired inside Run compares 5 with 4 and leaves the flag set; the IsDone check covers
    // that case.
    const std::int64_t id = services_.Dispatcher->Run(std::move(routine), [alive, this](std::int64_t done) {
        if (auto live = alive.lock(); live && *live && done == routineId_) {
            isAutoScrolling_ = false;
        }
    });
    // A routine that ended within Run has already cleared the flag through a stale id.
    if (services_.Dispatcher->IsDone(id)) {
        isAutoScrolling_ = false;
    }
    routineId_ = id;
}

void SocialHubView::ScrollToTop() {
    RunScroll(UITools::UIExtensions::ScrollToTopRoutine(parts_.ScrollRect, settings_.AutoScrollTime,
                                                        settings_.ScrollEasing, services_.Frames));
}

void SocialHubView::ScrollToHub() {
    RunScroll(UITools::UIExtensions::CenterOnChildRoutine(parts_.ScrollRect, parts_.HubTransform,
                                                          settings_.AutoScrollTime, settings_.ScrollEasing,
                                                          services_.Frames));
}

void SocialHubView::OnScroll(glm::vec2 position) {
    if (auto hint = parts_.ScrollButtonAnimation.lock()) {
        hint->SetActive(position.y > 0.95f);
    }
    if (auto button = parts_.ScrollToTopButton.lock()) {
        const glm::vec2 range = settings_.ScrollTopButtonVisibilityRange;
        // A linear blend: range.x is the alpha at position 0 and range.y the alpha at position 1.
        // With the default range (1, 0), position 0.25 gives 1 + 0.25 * (0 - 1) = 0.75, and
        // position 1 gives 0.
        button->SetAlpha(range.x + position.y * (range.y - range.x));
    }
}

// subscribed_ follows the loop membership, and OnUpdate() checks it, so an update delivered after
// Unsubscribe() has no effect.
void SocialHubView::Subscribe() {
    if (services_.Loop) {
        services_.Loop->Subscribe(*this);
        subscribed_ = true;
    }
}

void SocialHubView::Unsubscribe() {
    if (services_.Loop) {
        services_.Loop->Unsubscribe(*this);
        subscribed_ = false;
    }
}

void SocialHubView::OnUpdate(float) {
    if (isAutoScrolling_ || !subscribed_) {
        return;
    }
    auto view = parts_.ScrollRect.lock();
    if (!view) {
        return;
    }
    const float p = view->VerticalNormalizedPosition();
    for (const auto& anchor : parts_.SnapTransforms) {
        auto live = anchor.lock();
        // The first anchor in list order within range wins, not the nearest. With the default
        // range 0.08 and the view at 0.50, an anchor at 0.60 is skipped, and one at 0.57 is taken
        // even if a later one sits at 0.52.
        if (!live || std::abs(p - UITools::UIExtensions::VerticalPositionForCenterOn(view.get(), *live)) >=
                         settings_.SnapRange) {
            continue;
        }
        StopRoutine();
        if (services_.Dispatcher) {
            // Set after StopRoutine(), which would clear it again.
            snapping_ = true;
            const std::weak_ptr<bool> alive = alive_;
            routineId_ = services_.Dispatcher->Run(
                UITools::UIExtensions::CenterOnChildRoutine(parts_.ScrollRect, anchor, settings_.SnapTime,
                                                            settings_.ScrollEasing, services_.Frames),
                [alive, this](std::int64_t) {
                    if (auto l = alive.lock(); l && *l) {
                        snapping_ = false;
                        Subscribe();
                    }
                });
        }
        // Updates stay off during the snap, otherwise the next one would find the same anchor and
        // restart the animation. The snap's end callback joins the loop again.
        Unsubscribe();
        break;
    }
}

}  // namespace Quorvel::UiImplementation
