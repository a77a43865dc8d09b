/*
 * Turns the many change signals of a superpower's nations into one quiet-frame signal per burst.
 * Each subscription creates its own watch, which follows the nation list and resubscribes to the
 * nations when their count changes. Every silo or activity signal records the current frame
 * number, and a late-update callback, present only while a change is pending, decides when to
 * notify. A watch owns itself from subscription until it is unsubscribed or the nation list
 * completes.
 */
#include "Superpowers/SuperpowerSiloWatcher.h"

#include <cstdint>
#include <optional>
#include <utility>
#include <vector>

#include "Nations/INation.h"
#include "reactive/CompositeDisposable.h"

namespace Quorvel::Superpowers {

namespace {

using Quor::Reactive::Unit;

// One subscriber's watch: the nation list, the silos and activities of the current nations,
// and the frame callback that lets a value through once a frame has passed quietly.
class RocketCountWatch final : public Quor::Reactive::ISubscriptionSource,
                               public std::enable_shared_from_this<RocketCountWatch> {
public:
    RocketCountWatch(std::shared_ptr<Engine::FrameLoop> frames, Quor::Reactive::Observer<Unit> observer)
        : frames_(std::move(frames)), observer_(std::move(observer)) {}

    // Needs the watch to be owned by a shared_ptr already, since the callbacks are built from
    // weak_from_this(). They hold it weakly because the watch owns their subscriptions, and strong
    // captures would form a cycle.
    void Start(ISuperpower& power) {
        std::weak_ptr<RocketCountWatch> weak = weak_from_this();
        auto& nations = power.Nations();
        list_ = nations.ObserveCountChanged().Subscribe(
            [weak, &nations](const int&) {
                if (auto self = weak.lock()) {
                    self->WatchNations(nations);
                }
            },
            [weak] {
                if (auto self = weak.lock()) {
                    self->Complete();
                }
            });
        // If the list's stream completes during Subscribe, End has already run and no nation may
        // be watched any more.
        if (alive_) {
            WatchNations(nations);
        }
    }

    // The id is ignored because a watch serves a single subscriber.
    void Unsubscribe(std::uint64_t) override { End(); }

private:
    void WatchNations(const ISuperpower::NationList& nations) {
        // Drops the watches on the previous nations first, so a nation that stays in the list is
        // not watched twice.
        nationWatches_.Clear();
        std::weak_ptr<RocketCountWatch> weak = weak_from_this();
        const auto changed = [weak] {
            if (auto self = weak.lock()) {
                self->OnChanged();
            }
        };
        // Iterates over a copy, so the loop stays valid and the nations stay alive even if a
        // callback alters the list meanwhile.
        const std::vector<std::shared_ptr<Nations::INation>> current(nations.begin(), nations.end());
        for (const auto& nation : current) {
            if (!nation || nation->IsDisposing()) {
                continue;
            }
            if (nation->Silos()) {
                nation->Silos()->SubscribeChanged(nationWatches_, changed);
            }
            nationWatches_.Add(
                nation->GetProperty<std::shared_ptr<GameActions::IGameAction>>("Activity")
                    .Subscribe([changed](const std::shared_ptr<GameActions::IGameAction>&) { changed(); }));
        }
    }

    void OnChanged() {
        if (!alive_) {
            return;
        }
        // Every further change moves this forward and so postpones the notification.
        lastChange_ = frames_->FrameCount();
        // One frame callback is enough for a whole burst; it is added again only after the
        // previous one was disposed.
        if (!frame_.IsActive()) {
            std::weak_ptr<RocketCountWatch> weak = weak_from_this();
            frame_ = frames_->Add(Engine::FramePhase::LateUpdate, [weak](float) {
                if (auto self = weak.lock()) {
                    self->OnLateUpdate();
                }
            });
        }
    }

    void OnLateUpdate() {
        // A change in frame 10 is held back in frame 10's late update and delivered in frame 11's.
        // If another arrives in frame 11 before that, the value waits until frame 12.
        if (!lastChange_ || frames_->FrameCount() <= *lastChange_) {
            return;
        }
        // The pending state is cleared before notifying, so a change caused by the observer itself
        // starts a new burst.
        lastChange_.reset();
        frame_.Dispose();
        // The observer may end this watch.
        auto keepAlive = shared_from_this();
        if (observer_.onNext) {
            observer_.onNext(Unit{});
        }
    }

    void Complete() {
        auto keepAlive = shared_from_this();
        // Copied out because End empties observer_. The handler runs last and finds the watch
        // already ended.
        auto onCompleted = observer_.onCompleted;
        End();
        if (onCompleted) {
            onCompleted();
        }
    }

    // The flag falls first, so a signal arriving during the teardown is ignored by OnChanged.
    // Releasing self_ comes last because it may drop the last owner, after which no member may be
    // touched.
    void End() {
        alive_ = false;
        list_.Dispose();
        nationWatches_.Dispose();
        frame_.Dispose();
        observer_ = {};
        self_.reset();
    }

    std::shared_ptr<Engine::FrameLoop> frames_;
    Quor::Reactive::Observer<Unit> observer_;
    Quor::Reactive::Subscription list_;
    Quor::Reactive::CompositeDisposable nationWatches_;
    Quor::Reactive::Subscription frame_;
    // The frame of the latest undelivered change; empty when nothing is pending.
    std::optional<std::uint64_t> lastChange_;
    bool alive_ = true;

public:
    // The watch keeps itself until it is ended: its subscription handle holds it weakly.
    std::shared_ptr<RocketCountWatch> self_;
};

}  // namespace

Quor::Reactive::ObservablePtr<Unit> SuperpowerSiloWatcher::ObserveRocketCountChange(
    const std::shared_ptr<ISuperpower>& power) const {
    // The observable captures the superpower weakly, so keeping the stream does not keep the
    // superpower.
    std::weak_ptr<ISuperpower> weakPower = power;
    auto frames = frames_;
    return Quor::Reactive::detail::MakeObservable<Unit>(
        [weakPower, frames](Quor::Reactive::Observer<Unit> observer) {
            auto watch = std::make_shared<RocketCountWatch>(frames, std::move(observer));
            // Must precede Start: if the list completes at once, End clears self_, and setting it
            // afterwards would keep an ended watch alive.
            watch->self_ = watch;
            if (auto p = weakPower.lock()) {
                watch->Start(*p);
            }
            return Quor::Reactive::Subscription(std::weak_ptr<Quor::Reactive::ISubscriptionSource>(watch), 1);
        });
}

}  // namespace Quorvel::Superpowers
