/*
 * Wraps pooled pod objects and the bomber's stealth component behind small view interfaces. Each
 * wrapper holds its engine object weakly and checks it on every call, so a wrapper that outlives
 * its scene object does nothing. Both creating methods return null when something they need is
 * absent, and callers must expect that.
 */
#include "Superweapons/Planes/PlaneViews.h"

#include "Rockets/View/Weapons/GlobeStandViews.h"
#include "Rockets/View/Weapons/RocketView.h"
#include "Rockets/View/Weapons/StealthView.h"
#include "engine/Scene/GameObject.h"

namespace Quorvel::Superweapons::Planes {

namespace {

// A pod of the pool; it checks that its pool item still shows it before touching it.
class PooledPod final : public IPodView {
public:
    // The item must already be owned by a shared_ptr, because the weak handle is taken from
    // shared_from_this.
    explicit PooledPod(Utilities::MonoDisposablePoolItem& item)
        : item_(std::static_pointer_cast<Utilities::MonoDisposablePoolItem>(item.shared_from_this())) {}
    ~PooledPod() override { Dispose(); }

    void Place(const glm::vec3& position, const glm::vec3& up) override {
        auto item = item_.lock();
        auto* pod = item && !item->IsDestroyed()
                        ? item->GetGameObject().GetComponent<Rockets::View::PodView>()
                        : nullptr;
        if (pod) {
            pod->Place(position, up);
        }
    }
    void Dispose() override {
        // The handle is emptied before the item is disposed, so a second call, such as the
        // destructor's after an explicit Dispose, finds nothing to do.
        if (auto item = std::exchange(item_, {}).lock(); item && !item->IsDestroyed() && item->IsSpawned()) {
            item->Dispose();
        }
    }

private:
    std::weak_ptr<Utilities::MonoDisposablePoolItem> item_;
};

// The bomber view's stealth look, as the stealth presenter drives it.
class StealthLook final : public IStealthView {
public:
    explicit StealthLook(Rockets::View::StealthView& view)
        : view_(std::static_pointer_cast<Rockets::View::StealthView>(view.shared_from_this())) {}
    void Enter() override {
        if (auto view = view_.lock(); view && !view->IsDestroyed()) {
            view->Enter();
        }
    }
    void Exit() override {
        if (auto view = view_.lock(); view && !view->IsDestroyed()) {
            view->Exit();
        }
    }

private:
    std::weak_ptr<Rockets::View::StealthView> view_;
};

}  // namespace

std::shared_ptr<IPodView> PodViewFactory::Create() {
    if (!views_ || !views_->IsReady()) {
        return nullptr;
    }
    const Rockets::WeaponTypeLevel pod{Rockets::WeaponType::Infiltrators_CHILD, 0};
    // The pool is looked up first because the Create call below yields a reference, which cannot
    // report a missing pool.
    if (!views_->PoolOf(pod)) {
        return nullptr;
    }
    return std::make_shared<PooledPod>(views_->Create(pod));
}

std::shared_ptr<Quor::Reactive::IDisposable> PlaneSubPresenters::CreateSubPresenter(
    const std::shared_ptr<Rockets::Offenders::IOffender>& offender, Rockets::View::RocketView& view) {
    // Other weapon types get null here, so only a stealth bomber's view is searched for the
    // stealth component.
    if (!offender || !stealth_ || offender->OffenderData().Type() != Rockets::WeaponType::StealthBomber) {
        return nullptr;
    }
    auto* look = view.GetGameObject().GetComponent<Rockets::View::StealthView>();
    if (!look) {
        return nullptr;
    }
    return stealth_->Create(offender, std::make_shared<StealthLook>(*look));
}

}  // namespace Quorvel::Superweapons::Planes
