/*
 * Puts the drawn domes behind the view interface, each one borrowed from a pool. Make gathers the
 * services and the parent object from the container, the factory builds its pool under that
 * parent, and Create wraps a spawned item in a handle. The handle looks the drawn dome up again
 * for each call that draws, so it touches nothing once its pool item no longer shows it. The
 * radius has to be set before the dome is placed.
 */
#include "Superweapons/IronDome/IronDomeViews.h"

#include <utility>

#include "Globe/IGlobeInfo.h"
#include "Rockets/Effects/EffectsTrigger.h"
#include "Rockets/View/Weapons/IronDomeContent.h"
#include "Rockets/View/Weapons/IronDomeViews.h"
#include "Rockets/View/Weapons/PooledViewHandle.h"
#include "Superweapons/SuperweaponViews.h"
#include "engine-utilities/MonoDisposablePoolItem.h"
#include "engine/Scene/GameObject.h"

namespace Quorvel::Superweapons::IronDome {

namespace {

// One pooled dome; it checks that its pool item still shows it before touching it.
class PooledIronDome final : public IIronDomeView {
public:
    PooledIronDome(::Quorvel::Utilities::MonoDisposablePoolItem& item, float globeRadius)
        : item_(item), globeRadius_(globeRadius) {
        if (auto* view = View()) {
            view->Reset();
        }
    }
    ~PooledIronDome() override { Release(); }

    void SetAngleRadius(float degrees) override {
        // Only keeps the size: the drawn dome takes it at the next Place, so a change made after
        // placing shows nothing until then. Without this call Place uses 1.
        size_ = Rockets::View::IronDomeView::DomeRadius(globeRadius_, degrees);
    }
    void Place(const glm::vec3& center) override {
        if (auto* view = View()) {
            view->Place(center, size_);
        }
    }
    void ShootAtTarget(int launcher, const glm::vec3& target,
                       Quor::MVRP::Command::ICommandOf<glm::vec3>& shoot) override {
        if (auto* view = View()) {
            view->ShootAtTarget(launcher, target, shoot);
        }
    }
    void EnableSams() override {
        if (auto* view = View()) {
            view->EnableSams();
        }
    }
    void DisableSams() override {
        if (auto* view = View()) {
            view->DisableSams();
        }
    }
    void SetupEffects(const std::shared_ptr<GameActions::IGameAction>& action,
                      Quor::Reactive::CompositeDisposable& subscriptions) override {
        if (const auto item = item_.Shown()) {
            Rockets::Effects::EffectsHelper::SetupSuperweaponEffects(item->GetGameObject(), action,
                                                                     subscriptions);
        }
    }
    void PlaySpawnAnimation(float duration) override {
        if (auto* view = View()) {
            view->PlaySpawnAnimation(duration);
        }
    }
    void PlayDespawnAnimation(float duration, std::function<void()> done) override {
        // With no dome left to fold, `done` runs at once, so a caller waiting for the end of the
        // animation still goes on.
        auto* view = View();
        if (!view) {
            if (done) {
                done();
            }
            return;
        }
        view->PlayDespawnAnimation(duration, std::move(done));
    }
    void Release() override {
        // The reset comes first, while the handle can still reach the view. The destructor runs
        // this too, so a dropped handle gives its dome back without an explicit call.
        if (auto* view = View()) {
            view->Reset();
        }
        item_.Release();
    }

private:
    Rockets::View::IronDomeView* View() const { return item_.Get(); }

    Rockets::View::PooledViewHandle<Rockets::View::IronDomeView> item_;
    float globeRadius_;
    float size_ = 1.0f;
};

}  // namespace

IronDomeViewFactory::IronDomeViewFactory(
    std::weak_ptr<Engine::GameObject> parent, Rockets::View::RocketContent::Services services,
    std::shared_ptr<Quor::QuorTime::Coroutines::ICoroutineDispatcher> routines)
    : globeRadius_(services.GlobeRadius) {
    // With the parent gone the pool stays null, and Create then answers null.
    if (!parent.expired()) {
        pool_ = std::make_unique<Rockets::View::WeaponMemoryPool>(
            Rockets::WeaponTypeLevel{Rockets::WeaponType::IronDome, 0}, std::move(parent),
            Rockets::View::IronDomeContent::Template(services, std::move(routines)), INITIAL_POOL_SIZE);
    }
}

std::shared_ptr<IronDomeViewFactory> IronDomeViewFactory::Make(Quor::DI::Container& c) {
    auto services = SuperweaponViewServices(c);
    // Without globe info in the container the dome is sized for a globe of radius 1.
    if (!c.TryResolve<Globe::IGlobeInfo>()) {
        services.GlobeRadius = 1.0f;
    }
    return std::make_shared<IronDomeViewFactory>(
        WeaponViewsParent(c), std::move(services),
        c.TryResolve<Quor::QuorTime::Coroutines::ICoroutineDispatcher>());
}

std::shared_ptr<IIronDomeView> IronDomeViewFactory::Create() {
    // The result is null as well when the pool gives no item, so callers have to check it.
    auto* item = pool_ ? pool_->Spawn() : nullptr;
    return item ? std::make_shared<PooledIronDome>(*item, globeRadius_) : nullptr;
}

}  // namespace Quorvel::Superweapons::IronDome
