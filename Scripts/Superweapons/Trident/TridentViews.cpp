/*
 * Implements the carrier view over pooled scene objects and picks the view factory that a
 * presenter gets. Create wraps a spawned item and pairs the wrapper with a release object that
 * holds the same wrapper. The presenter passes that release to Disappear, and disposing it is what
 * gives the item back to the pool.
 */
#include "Superweapons/Trident/TridentViews.h"

#include "Superweapons/Trident/TridentKind.h"

#include <utility>

#include "Rockets/Effects/EffectsTrigger.h"
#include "Rockets/View/Weapons/OrbitalViews.h"
#include "Rockets/View/Weapons/PooledViewHandle.h"
#include "Superweapons/SuperweaponViews.h"
#include "engine/Scene/GameObject.h"

namespace Quorvel::Superweapons::Trident {

namespace {

// One pooled carrier; it checks that its pool item still shows it before touching it.
class PooledCarrier final : public ITridentView {
public:
    explicit PooledCarrier(::Quorvel::Utilities::MonoDisposablePoolItem& item) : item_(item) {
        // A pooled item may have shown an earlier carrier, so its view is reset before this one
        // uses it.
        if (auto* view = View()) {
            view->Reset();
        }
    }

    void SetActive(bool active) override {
        if (const auto item = item_.Shown()) {
            item->GetGameObject().SetActive(active);
        }
    }
    void SetupEffects(const std::shared_ptr<GameActions::IGameAction>& action,
                      Quor::Reactive::CompositeDisposable& subscriptions) override {
        if (const auto item = item_.Shown()) {
            Rockets::Effects::EffectsHelper::SetupSuperweaponEffects(item->GetGameObject(), action,
                                                                     subscriptions);
        }
    }
    void Ascend(const glm::vec3& from, const glm::vec3& to, float progress) override {
        if (auto* view = View()) {
            view->Ascend(from, to, progress);
        }
    }
    void SetExhaustEnabled(bool enabled) override {
        if (auto* view = View()) {
            view->SetExhaustEnabled(enabled);
        }
    }
    void OnRocketShot(int rocketsLeft) override {
        if (auto* view = View()) {
            view->OnRocketShot(rocketsLeft);
        }
    }
    // The release is disposed on one of two paths: at once when there is no active view, or from
    // the callback given to the view's fade. A carrier disposed during its flight stage takes the
    // first path, since the presenter set it inactive when binding and activates it only in a
    // later stage.
    void Disappear(std::shared_ptr<Quor::Reactive::IDisposable> release) override {
        auto* view = View();
        if (!view || !view->GetGameObject().ActiveInHierarchy()) {
            // Nothing shown to fade (a carrier whose rocket never arrived).
            if (release) {
                release->Dispose();
            }
            return;
        }
        // The callback owns the release, which in turn owns this wrapper, so both outlive the
        // presenter's own pointers until the fade is done with them.
        view->Disappear([release = std::move(release)] {
            if (release) {
                release->Dispose();
            }
        });
    }

    void Release() { item_.Release(); }

private:
    Rockets::View::TridentView* View() const { return item_.Get(); }

    Rockets::View::PooledViewHandle<Rockets::View::TridentView> item_;
};

// Holds the carrier until it is disposed: the fade hands it back after the presenter is gone.
class ReleaseCarrier final : public Quor::Reactive::IDisposable {
public:
    explicit ReleaseCarrier(std::shared_ptr<PooledCarrier> view) : view_(std::move(view)) {}
    void Dispose() override {
        // Taking the pointer out first makes a second Dispose do nothing; releasing twice could
        // touch an item that already serves another carrier.
        if (const auto view = std::exchange(view_, nullptr)) {
            view->Release();
        }
    }

private:
    std::shared_ptr<PooledCarrier> view_;
};

}  // namespace

TridentViewFactory::TridentViewFactory(std::weak_ptr<Engine::GameObject> parent,
                                       Rockets::View::RocketContent::Services services) {
    // With the parent gone the pool stays null, and Create then gives an empty pair, on which the
    // presenter stops binding before it subscribes to anything.
    if (!parent.expired()) {
        pool_ = std::make_unique<Rockets::View::WeaponMemoryPool>(
            Rockets::WeaponTypeLevel{Rockets::WeaponType::Trident_DUMMY, 0}, std::move(parent),
            Rockets::View::RocketContent::TridentTemplate(services), INITIAL_POOL_SIZE);
    }
}

std::shared_ptr<TridentViewFactory> TridentViewFactory::Make(Quor::DI::Container& c) {
    return std::make_shared<TridentViewFactory>(WeaponViewsParent(c), SuperweaponViewServices(c));
}

ITridentViewFactory::Pooled TridentViewFactory::Create() {
    auto* item = pool_ ? pool_->Spawn() : nullptr;
    if (!item) {
        return {};
    }
    auto view = std::make_shared<PooledCarrier>(*item);
    // Both halves share one wrapper, so the release acts on the very item that the view shows.
    return {view, std::make_shared<ReleaseCarrier>(view)};
}

std::shared_ptr<TridentReactivePresenter> TridentKind::MakePresenter(
    Quor::DI::Container& c, const std::shared_ptr<TridentModel>& model) {
    // A factory bound to the interface wins over the pooled one. With neither bound the pointer
    // stays null and the presenter is still made, but its binding returns at once.
    std::shared_ptr<ITridentViewFactory> views = c.TryResolve<ITridentViewFactory>();
    if (!views) {
        views = c.TryResolve<TridentViewFactory>();
    }
    return std::make_shared<TridentReactivePresenter>(model, std::move(views));
}

}  // namespace Quorvel::Superweapons::Trident
