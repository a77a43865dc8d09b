/*
 * Supplies launcher views from a memory pool and takes them back. Create spawns a pool item, wraps
 * it in a PooledLauncher and pairs it with a handle that returns it. Calls on the launcher look up
 * the item and its component afresh, and do nothing when either is absent.
 */
#include "Superweapons/SemeyLauncher/SemeyViews.h"

#include <utility>
#include <vector>

#include "Rockets/Effects/EffectsTrigger.h"
#include "Rockets/View/Weapons/LauncherViews.h"
#include "Rockets/View/Weapons/PooledViewHandle.h"
#include "Superweapons/SuperweaponViews.h"
#include "engine/Scene/GameObject.h"
#include "time/Update/LateUpdateManager.h"

namespace Quorvel::Superweapons::SemeyLauncher {

namespace {

// Returns the first component found, or null. The pointer is borrowed from the object, so callers
// look it up for each call and do not store it.
template <class T>
T* FirstInChildren(Engine::GameObject& object) {
    std::vector<T*> found;
    object.GetComponentsInChildren<T>(found, true);
    return found.empty() ? nullptr : found.front();
}

// One pooled launcher; it checks that its pool item still shows it before touching it.
class PooledLauncher final : public ISemeyLauncherView {
public:
    explicit PooledLauncher(::Quorvel::Utilities::MonoDisposablePoolItem& item) : item_(item) {}

    void Place(const glm::vec3& position, const glm::quat& rotation) override {
        if (auto* object = Object()) {
            object->GetTransform().SetPosition(position);
            object->GetTransform().SetRotation(rotation);
        }
    }
    void AttachEffects(const std::shared_ptr<GameActions::IGameAction>& action,
                       Quor::Reactive::CompositeDisposable& subscriptions) override {
        if (auto* object = Object()) {
            Rockets::Effects::EffectsHelper::SetupSuperweaponEffects(*object, action, subscriptions);
        }
    }
    void OnSemeyStart() override {
        if (auto* view = Find<Rockets::View::SemeyView>()) {
            view->OnSemeyStart();
        }
    }
    void OnSemeyShoot() override {
        if (auto* view = Find<Rockets::View::SemeyView>()) {
            view->OnSemeyShoot();
        }
    }
    void OnSemeyEnd() override {
        if (auto* view = Find<Rockets::View::SemeyView>()) {
            view->OnSemeyEnd();
        }
    }
    // The missiles belong to a component of their own, apart from the rack's, so a launcher
    // without it still unfolds, shoots and folds.
    void OnMissileShoot(int childIndex) override {
        if (auto* missiles = Find<Rockets::View::SemeyMissileView>()) {
            missiles->OnSemeyShoot(childIndex);
        }
    }

    // Hands the launcher back to its pool (once, and only while it still shows this one).
    void Release() { item_.Release(); }

private:
    Engine::GameObject* Object() const {
        // Asked at each call and not cached, because the item may have gone back to the pool and
        // been spawned again for another launcher since the last one.
        const auto item = item_.Shown();
        return item ? &item->GetGameObject() : nullptr;
    }
    template <class T>
    T* Find() const {
        auto* object = Object();
        return object ? FirstInChildren<T>(*object) : nullptr;
    }

    Rockets::View::PooledViewHandle<Rockets::View::SemeyView> item_;
};

// Returns a launcher to its pool when disposed. It refers to the view weakly, so the handle alone
// does not keep the view alive, and once the view is destroyed disposing does nothing.
class ReleaseLauncher final : public Quor::Reactive::IDisposable {
public:
    explicit ReleaseLauncher(std::weak_ptr<PooledLauncher> view) : view_(std::move(view)) {}
    void Dispose() override {
        // The exchange empties view_ before the release, so a second Dispose locks an empty
        // pointer and stops there.
        if (const auto view = std::exchange(view_, {}).lock()) {
            view->Release();
        }
    }

private:
    std::weak_ptr<PooledLauncher> view_;
};

}  // namespace

SemeyViewFactory::SemeyViewFactory(std::weak_ptr<Engine::GameObject> parent,
                                   Rockets::View::RocketContent::Services services) {
    // Without a living parent no template is built and pool_ stays null, which Create answers with
    // an empty pair.
    if (!parent.expired()) {
        pool_ = std::make_unique<Rockets::View::WeaponMemoryPool>(
            Rockets::WeaponTypeLevel{Rockets::WeaponType::SemeyLauncher, 0}, std::move(parent),
            Rockets::View::RocketContent::SemeyLauncherTemplate(services), INITIAL_POOL_SIZE);
    }
}

std::shared_ptr<SemeyViewFactory> SemeyViewFactory::Make(Quor::DI::Container& c) {
    auto services = SuperweaponViewServices(c);
    // An update manager bound in the container replaces the one that came with the services; if
    // none is bound, theirs stays.
    if (auto late = c.TryResolve<Quor::QuorTime::Update::LateUpdateManager>()) {
        services.Updates = std::move(late);
    }
    return std::make_shared<SemeyViewFactory>(WeaponViewsParent(c), std::move(services));
}

ISemeyViewFactory::Pooled SemeyViewFactory::Create() {
    auto* item = pool_ ? pool_->Spawn() : nullptr;
    // Covers both a missing pool and a spawn that gave nothing. The presenter sees the null View
    // and stops binding.
    if (!item) {
        return {};
    }
    auto view = std::make_shared<PooledLauncher>(*item);
    // The handle holds the view only weakly, so the caller has to keep View until Release is
    // disposed. Dropping View first would leave nothing to lock, and the launcher would not be
    // handed back through this handle; the presenter's DisposeImpl keeps that order.
    return {view, std::make_shared<ReleaseLauncher>(view)};
}

}  // namespace Quorvel::Superweapons::SemeyLauncher
