/*
 * Builds, moves and recycles the credit lines, turning the scroll position into a wheel angle.
 * Init measures the list, and the end of the enter transition calls SetupCredits, which fills the
 * visibility band and only then starts listening to the scroll view. Each scroll change goes
 * through OnScroll, which turns the wheel, adds lines on one side, gives back those on the other
 * and places the rest. While every spawn succeeds, usedTexts_ holds the entries from topId_ to
 * bottomId_ in order, so the deque and both ids must change together. CreditsScrollBehaviour runs
 * off the update loop and moves only the scroll position.
 */
#include "UiImplementation/Windows/Credits/CreditsWindow.h"

#include <cmath>

#include "engine/Scene/GameObject.h"
#include "engine/UI/RectTransform.h"
#include "engine/UI/ScrollRect.h"

namespace Quorvel::UiImplementation::Credits {

namespace {

// std::fmod keeps the sign of its input, so a negative remainder needs one more turn: -40 gives
// 320, while 400 gives 40.
float Wrap360(float angle) {
    float wrapped = std::fmod(angle, 360.0f);
    if (wrapped < 0.0f) {
        wrapped += 360.0f;
    }
    return wrapped;
}

}  // namespace

// Defined here, where CreditsScrollBehaviour is complete; the header only forward declares it
// ahead of the window whose unique_ptr deletes it.
CreditsWindow::~CreditsWindow() = default;

void CreditsWindow::Init(std::shared_ptr<const CreditsContentProxy> proxy,
                         std::shared_ptr<Engine::Pooling::IMemoryPoolOf<CreditsText>> pool) {
    proxy_ = std::move(proxy);
    pool_ = std::move(pool);
    // Both callbacks capture a raw this, so the subscriptions are kept as members and disposed in
    // OnDestroyImpl.
    entered_ =
        NotifyEnterTransitionFinished().Subscribe([this](UiSystem::IUiController&) { SetupCredits(); });
    exited_ = NotifyExitTransitionFinished().Subscribe([this](UiSystem::IUiController&) { ClearCredits(); });
    usedTexts_.clear();
    lastYPos_ = 0.0f;
    entriesCount_ = proxy_ ? static_cast<int>(proxy_->CreditsEntries().size()) : 0;
    wheelAngle_ = 0.0f;
    float height = 0.0f;
    if (proxy_) {
        // An entry whose type has no format adds neither height nor angle. The first entry's angle
        // counts toward the total, though its line is placed from StartingAngle alone.
        for (const auto& entry : proxy_->CreditsEntries()) {
            if (const auto* format = proxy_->GetTextFormat(entry.EntryType)) {
                height += format->YSize;
                totalAngle_ += format->AdditionalAngle;
            }
        }
    }
    if (auto view = scrollRect_.lock()) {
        if (auto* content = view->Content()) {
            content->SetSize({content->Size().x, height});
        }
    }
}

float CreditsWindow::AngleOf(const CreditsText& text) const {
    // An unturned line points its left side at the wheel's up direction: 90 degrees.
    return Wrap360(90.0f + text.LocalAngle() + wheelAngle_);
}

// The index counts from the topmost line in existence, not from the first entry; at() throws
// std::out_of_range past the end.
float CreditsWindow::ElementAngle(std::size_t index) const {
    return AngleOf(*usedTexts_.at(index));
}

float CreditsWindow::AdditionalAngle(const CreditsEntry& entry) const {
    const auto* format = proxy_ ? proxy_->GetTextFormat(entry.EntryType) : nullptr;
    return format ? format->AdditionalAngle : 0.0f;
}

// Returns null without a pool or when the pool gives no line. Both Add methods then leave the
// deque unchanged, which their callers detect by comparing sizes.
CreditsText* CreditsWindow::Take(const CreditsEntry& entry) {
    CreditsText* text = pool_ ? pool_->Spawn() : nullptr;
    if (!text) {
        return nullptr;
    }
    auto parent = textsParent_.lock();
    if (parent && text->GetGameObject().Parent() != &parent->GetGameObject()) {
        text->GetGameObject().SetParent(&parent->GetGameObject(), false);
    }
    text->Setup(entry);
    return text;
}

// Does not touch usedTexts_: the caller must drop its pointer too, or the deque would keep a line
// that is back in the pool.
void CreditsWindow::Give(CreditsText* text) {
    if (pool_ && text) {
        pool_->Despawn(text);
    }
}

void CreditsWindow::AddElementAtBottom(const CreditsEntry& entry) {
    CreditsText* text = Take(entry);
    if (!text) {
        return;
    }
    // A line's additional angle is the gap to the line before it. The first line subtracts 90
    // because AngleOf adds it: a StartingAngle of 50 is stored as -40 and shows at 50.
    text->SetLocalAngle(usedTexts_.empty() ? settings_.StartingAngle - 90.0f
                                           : usedTexts_.back()->LocalAngle() + AdditionalAngle(entry));
    usedTexts_.push_back(text);
}

void CreditsWindow::AddElementAtTop(const CreditsEntry& entry) {
    CreditsText* text = Take(entry);
    if (!text) {
        return;
    }
    const auto& entries = proxy_->CreditsEntries();
    // The gap between neighbours belongs to the lower one, so going up subtracts the angle of the
    // entry below, not of the one being added. With the front line at 30 and a gap of 10, the new
    // line gets 20. This relies on topId_ having been lowered before the call.
    const float step =
        topId_ + 1 < entriesCount_ ? AdditionalAngle(entries[static_cast<std::size_t>(topId_ + 1)]) : 0.0f;
    text->SetLocalAngle(usedTexts_.empty() ? settings_.StartingAngle - 90.0f
                                           : usedTexts_.front()->LocalAngle() - step);
    usedTexts_.push_front(text);
}

void CreditsWindow::SetupCredits() {
    // Gives back the lines of an earlier showing and drops its scroll subscription, so entering
    // again doubles neither.
    ClearCredits();
    if (!proxy_ || entriesCount_ == 0) {
        return;
    }
    auto view = scrollRect_.lock();
    if (view) {
        view->SetNormalizedPosition(0, 1.0f);
        view->SetNormalizedPosition(1, 1.0f);
    }
    wheelAngle_ = 0.0f;
    const auto& entries = proxy_->CreditsEntries();
    AddElementAtBottom(entries[0]);
    bottomId_ = topId_ = 0;
    if (entriesCount_ >= 2) {
        // Adds lines until one reaches the band's far edge or the entries run out. From 50
        // degrees, with 10 per line and an edge of 140, it stops at ten lines.
        while (!usedTexts_.empty() && AngleOf(*usedTexts_.back()) < settings_.TextVisibilityRange.y) {
            const auto next = usedTexts_.size();
            AddElementAtBottom(entries[next]);
            bottomId_ = static_cast<int>(usedTexts_.size()) - 1;
            if (bottomId_ >= entriesCount_ - 1 || usedTexts_.size() != next + 1) {
                break;
            }
        }
    }
    // The set-up leaves the view at its top: the first move down is a move toward the end.
    lastYPos_ = view ? view->VerticalNormalizedPosition() : 1.0f;
    Place();
    if (view) {
        // Subscribed last, so the position writes above do not reach OnScroll while the lines are
        // still being built.
        scrolled_ = view->ValueChanged().Subscribe([this](glm::vec2 position) { OnScroll(position); });
    }
}

void CreditsWindow::OnScroll(glm::vec2 position) {
    if (usedTexts_.empty()) {
        return;
    }
    const float y = position.y;
    if (y < lastYPos_) {
        const float last = AngleOf(*usedTexts_.back());
        // Angles shrink toward the end, so a last line below 90, or wrapped to above 270, has
        // passed the middle. The test uses the wheel angle of the previous change, and a refused
        // move leaves both that angle and lastYPos_ as they were.
        if (last > 270.0f || last < 90.0f) {
            // The end of the credits stops the scroll.
            if (auto view = scrollRect_.lock()) {
                const float kept = lastYPos_;
                view->SetNormalizedPosition(0, 0.0f);
                view->SetNormalizedPosition(1, kept);
            }
            return;
        }
    }
    // y runs from 1 at the top to 0 at the end. Ten entries of 10 degrees total 100, so y = 0.5
    // turns the wheel to -50; with a StartingAngle of 50 the last line, stored at 50, then shows
    // at 90.
    wheelAngle_ = -totalAngle_ * (1.0f - y);
    if (y < lastYPos_) {
        SpawnBottomRemoveTop();
    } else {
        SpawnTopRemoveBottom();
    }
    lastYPos_ = y;
    Place();
}

// Adds before it removes, and keeps at least one line: with an empty deque OnScroll returns at
// once and could not bring lines back.
void CreditsWindow::SpawnBottomRemoveTop() {
    const auto& entries = proxy_->CreditsEntries();
    const auto inside = [this](float a) {
        return a > settings_.TextVisibilityRange.x && a < settings_.TextVisibilityRange.y;
    };
    // Up to the last entry, so the end of a list longer than the band rolls in too.
    while (bottomId_ < entriesCount_ - 1 && !usedTexts_.empty() && inside(AngleOf(*usedTexts_.back()))) {
        ++bottomId_;
        const auto before = usedTexts_.size();
        AddElementAtBottom(entries[static_cast<std::size_t>(bottomId_)]);
        if (usedTexts_.size() == before) {
            break;
        }
    }
    while (topId_ < entriesCount_ - 1 && usedTexts_.size() > 1) {
        const float first = AngleOf(*usedTexts_.front());
        if (!(first < settings_.TextVisibilityRange.x || first > settings_.TextVisibilityRange.y)) {
            break;
        }
        ++topId_;
        Give(usedTexts_.front());
        usedTexts_.pop_front();
    }
}

void CreditsWindow::SpawnTopRemoveBottom() {
    const auto& entries = proxy_->CreditsEntries();
    const auto inside = [this](float a) {
        return a > settings_.TextVisibilityRange.x && a < settings_.TextVisibilityRange.y;
    };
    while (topId_ > 0 && !usedTexts_.empty() && inside(AngleOf(*usedTexts_.front()))) {
        // Lowered first, because AddElementAtTop reads the gap from the entry after topId_.
        --topId_;
        const auto before = usedTexts_.size();
        AddElementAtTop(entries[static_cast<std::size_t>(topId_)]);
        if (usedTexts_.size() == before) {
            break;
        }
    }
    while (bottomId_ > 0 && bottomId_ < entriesCount_ && usedTexts_.size() > 1) {
        const float last = AngleOf(*usedTexts_.back());
        if (!(last > settings_.TextVisibilityRange.y || last < settings_.TextVisibilityRange.x)) {
            break;
        }
        --bottomId_;
        Give(usedTexts_.back());
        usedTexts_.pop_back();
    }
}

// New lines get only an angle when added, so this must follow each change of the lines or the
// wheel. With a radius of 600, 40 degrees lands near (386, 460) and 140 near (386, -460).
void CreditsWindow::Place() {
    constexpr float DEGREES = 3.14159265f / 180.0f;
    for (auto* text : usedTexts_) {
        if (auto* rect = text->GetGameObject().GetComponent<Engine::UI::RectTransform>()) {
            // Drawn mirrored so that later lines sit lower: the list rolls upward as it turns.
            const float a = AngleOf(*text) * DEGREES;
            rect->SetAnchoredPosition({settings_.Radius * std::sin(a), settings_.Radius * std::cos(a)});
        }
    }
}

void CreditsWindow::ClearCredits() {
    for (auto* text : usedTexts_) {
        Give(text);
    }
    usedTexts_.clear();
    scrolled_.Dispose();
}

void CreditsWindow::SetScrollBehaviour(std::unique_ptr<CreditsScrollBehaviour> behaviour) {
    behaviour_ = std::move(behaviour);
}

void CreditsWindow::OnDestroyImpl() {
    // The behaviour goes first; its destructor ends its subscriptions to this window and detaches
    // it from the loop.
    behaviour_.reset();
    scrolled_.Dispose();
    entered_.Dispose();
    exited_.Dispose();
    usedTexts_.clear();
}

CreditsScrollBehaviour::CreditsScrollBehaviour(Settings settings,
                                               std::weak_ptr<Engine::UI::ScrollRect> scrollRect,
                                               std::shared_ptr<const Engine::Input> input)
    : settings_(std::move(settings)), scrollRect_(std::move(scrollRect)), input_(std::move(input)) {}

CreditsScrollBehaviour::~CreditsScrollBehaviour() {
    entered_.Dispose();
    exited_.Dispose();
    if (loop_) {
        loop_->Detach(*this);
    }
}

void CreditsScrollBehaviour::Init(std::shared_ptr<Quor::QuorTime::Update::ILoopManager> loop,
                                  std::shared_ptr<const CreditsContentProxy> content, CreditsWindow& window) {
    loop_ = std::move(loop);
    entered_ = window.NotifyEnterTransitionFinished().Subscribe([this](UiSystem::IUiController&) {
        rampUpTimer_ = 0.0f;
        delayTimer_ = settings_.DelayAfterInteraction;
        if (loop_) {
            loop_->Subscribe(*this);
        }
    });
    exited_ = window.NotifyExitTransitionFinished().Subscribe([this](UiSystem::IUiController&) {
        if (loop_) {
            loop_->Unsubscribe(*this);
        }
    });
    delayTimer_ = settings_.DelayAfterInteraction;
    // The whole list passes in TimePerElement seconds per entry; no entries, no turning.
    const float entries = content ? static_cast<float>(content->CreditsEntries().size()) : 0.0f;
    const float whole = settings_.TimePerElement * entries;
    // With 1 second per element and 50 entries this is 0.02 of the scroll range per second.
    scrollTime_ = whole > 0.0f ? 1.0f / whole : 0.0f;
}

void CreditsScrollBehaviour::OnUpdate(float deltaTime) {
    if (input_ && (input_->AnyKey() || input_->TouchCount() > 0)) {
        rampUpTimer_ = 0.0f;
        delayTimer_ = settings_.DelayAfterInteraction;
        return;
    }
    // The frame that uses up the delay does not scroll, and its surplus time is not carried over.
    if (delayTimer_ > 0.0f) {
        delayTimer_ -= deltaTime;
        return;
    }
    auto view = scrollRect_.lock();
    if (!view) {
        return;
    }
    float step = scrollTime_ * deltaTime;
    // A RampUpTime of 0 skips this block and so the division. The last ramp frame can ask the
    // curve for a little over 1: 0.95 s plus a 0.1 s frame gives 1.05.
    if (rampUpTimer_ < settings_.RampUpTime) {
        rampUpTimer_ += deltaTime;
        step *= settings_.RampUpCurve.Evaluate(rampUpTimer_ / settings_.RampUpTime);
    }
    if (step > 0.0f) {
        view->SetVerticalNormalizedPosition(view->VerticalNormalizedPosition() - step);
    }
}

}  // namespace Quorvel::UiImplementation::Credits
