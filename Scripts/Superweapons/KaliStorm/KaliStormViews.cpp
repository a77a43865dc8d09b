/*
 * Lends out storm domes from a pool: the factory spawns a pool item and wraps it in a view, which
 * forwards placing, effects and animations to that item while its handle still yields it, and
 * otherwise does nothing. The size lives in the wrapper and reaches the shown dome only through
 * Place(), so a changed angle needs a placement after it to be seen.
 */
#include "Superweapons/KaliStorm/KaliStormViews.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include <glm/trigonometric.hpp>

#include "Rockets/Effects/EffectsTrigger.h"
#include "Rockets/View/Weapons/GlobeStandViews.h"
#include "Rockets/View/Weapons/PooledViewHandle.h"
#include "Superweapons/SuperweaponViews.h"
#include "engine-utilities/MonoDisposablePoolItem.h"
#include "engine/Scene/GameObject.h"

namespace Quorvel::Superweapons::KaliStorm {

namespace {

// One pooled dome; it checks that its pool item still shows it before touching it.
class PooledDome final : public IKaliStormView {
public:
    PooledDome(::Quorvel::Utilities::MonoDisposablePoolItem& item, float globeRadius)
        : item_(item), globeRadius_(globeRadius) {}
    // Also runs after an explicit Release(), so the handle has to accept being released twice.
    ~PooledDome() override { Release(); }

    void SetAngleRadius(float degrees) override {
        size_ = KaliStormViewFactory::DomeRadius(globeRadius_, degrees);
    }
    void Place(const glm::vec3& center) override {
        if (auto* view = View()) {
            view->Place(center, size_);
        }
    }
    void SetupEffects(const std::shared_ptr<GameActions::IGameAction>& action,
                      Quor::Reactive::CompositeDisposable& subscriptions) override {
        if (const auto item = item_.Shown()) {
            Rockets::Effects::EffectsHelper::SetupSuperweaponEffects(item->GetGameObject(), action,
                                                                     subscriptions);
        }
    }
    void PlaySpawnAnimation(float time) override {
        if (auto* view = View()) {
            view->PlaySpawnAnimation(time);
        }
    }
    void PlayDespawnAnimation(float time) override {
        if (auto* view = View()) {
            view->PlayDespawnAnimation(time);
        }
    }
    void Release() override { item_.Release(); }

private:
    Rockets::View::KaliStormView* View() const { return item_.Get(); }

    Rockets::View::PooledViewHandle<Rockets::View::KaliStormView> item_;
    float globeRadius_;
    float size_ = 1.0f;
};

}  // namespace

KaliStormViewFactory::KaliStormViewFactory(std::weak_ptr<Engine::GameObject> parent,
                                           Rockets::View::RocketContent::Services services, float globeRadius)
    : globeRadius_(globeRadius) {
    // Tested once, here: with the parent gone pool_ stays null for good, and Create() returns null
    // from then on.
    if (!parent.expired()) {
        pool_ = std::make_unique<Rockets::View::WeaponMemoryPool>(
            Rockets::WeaponTypeLevel{Rockets::WeaponType::KaliStormDome, 0}, std::move(parent),
            Rockets::View::RocketContent::KaliStormTemplate(services), INITIAL_POOL_SIZE);
    }
}

std::shared_ptr<KaliStormViewFactory> KaliStormViewFactory::Make(Quor::DI::Container& c) {
    const auto globe = c.TryResolve<Globe::IGlobeInfo>();
    // Without a globe the radius falls back to 1, so dome sizes are then fractions of a globe
    // radius.
    return std::make_shared<KaliStormViewFactory>(WeaponViewsParent(c), SuperweaponViewServices(c),
                                                  globe ? globe->Radius() : 1.0f);
}

float KaliStormViewFactory::DomeRadius(float globeRadius, float degrees) {
    // On a globe of radius 10, 30 degrees give 10 × 0.5 = 5 and 90 give 10. The clamp keeps 120 at
    // 10 too, where the bare sine would shrink the dome to 8.7; negative angles give 0.
    return globeRadius * std::sin(glm::radians(std::clamp(degrees, 0.0f, 90.0f)));
}

std::shared_ptr<IKaliStormView> KaliStormViewFactory::Create() {
    // Null comes back both without a pool and when the pool spawns nothing, so callers must check
    // the result.
    auto* item = pool_ ? pool_->Spawn() : nullptr;
    return item ? std::make_shared<PooledDome>(*item, globeRadius_) : nullptr;
}

}  // namespace Quorvel::Superweapons::KaliStorm
