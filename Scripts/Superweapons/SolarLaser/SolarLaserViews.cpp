/*
 * Puts the laser's satellite on screen from a pool of SatelliteView bodies. Create spawns a pool
 * item and returns a pair: a PooledSatellite, through which the caller moves and fades the body,
 * and a disposable that gives the item back. Calls that touch the body look it up through the
 * handle first, so they do nothing once the item no longer shows it. Ascension and Scaling turn
 * the setup progress into the path and size of the rise.
 */
#include "Superweapons/SolarLaser/SolarLaserViews.h"

#include <algorithm>
#include <utility>

#include <glm/geometric.hpp>

#include "Rockets/Effects/EffectsTrigger.h"
#include "Rockets/View/Weapons/GlobeStandViews.h"
#include "Rockets/View/Weapons/PooledViewHandle.h"
#include "Stages/IStageView.h"
#include "Superweapons/SuperweaponViews.h"
#include "engine/Scene/GameObject.h"

namespace Quorvel::Superweapons::SolarLaser {

namespace {

// One pooled satellite; it checks that its pool item still shows it before touching it.
class PooledSatellite final : public ISolarLaserView {
public:
    explicit PooledSatellite(::Quorvel::Utilities::MonoDisposablePoolItem& item) : item_(item) {
        // The item may have served an earlier laser, so the body is reset before the caller can
        // place it.
        if (auto* view = View()) {
            view->Reset();
        }
    }

    void SetActive(bool active) override {
        if (const auto item = item_.Shown()) {
            item->GetGameObject().SetActive(active);
        }
    }
    void SetupLaserImpact(float distanceToGlobe) override {
        if (auto* view = View()) {
            view->SetupImpact(distanceToGlobe);
        }
    }
    void Ascend(const glm::vec3& start, const glm::vec3& finish, float progress,
                const glm::quat& rotation) override {
        if (auto* view = View()) {
            // Only the position is eased; size and the last argument follow the progress directly.
            // At 0.25 the body has covered about 0.16 of the way.
            const float a = SolarLaserViewFactory::Ascension(progress);
            view->Place(start + (finish - start) * a, rotation, SolarLaserViewFactory::Scaling(progress),
                        progress);
        }
    }
    void MoveAttacking(const glm::vec3& position, const glm::quat& rotation, float rotationAngle) override {
        if (auto* view = View()) {
            const float length = glm::length(position);
            // A position at the centre has no direction, and dividing by its zero length would
            // give NaN, so up stands in.
            const glm::vec3 radial = length > 0.0f ? position / length : glm::vec3(0.0f, 1.0f, 0.0f);
            // The spin multiplies from the left, so it turns the already oriented body about the
            // world's radial axis.
            view->Place(position, glm::angleAxis(glm::radians(rotationAngle), radial) * rotation, 1.0f, 1.0f);
        }
    }
    float RotationSpeed() const override { return SolarLaserViewFactory::ROTATION_SPEED; }
    void SetupEffects(const std::shared_ptr<GameActions::IGameAction>& action,
                      Quor::Reactive::CompositeDisposable& subscriptions) override {
        if (const auto item = item_.Shown()) {
            Rockets::Effects::EffectsHelper::SetupSuperweaponEffects(item->GetGameObject(), action,
                                                                     subscriptions);
        }
    }
    bool SetupStages(const std::shared_ptr<GameActions::IGameAction>& action) override {
        const auto item = item_.Shown();
        auto* stages = item ? item->GetGameObject().GetComponent<Stages::IStageView>() : nullptr;
        if (!stages) {
            return false;
        }
        stages->SetupStages(action);
        return true;
    }
    void Disappear(std::shared_ptr<Quor::Reactive::IDisposable> release) override {
        auto* view = View();
        // With no body left to fade, the release runs at once; otherwise it would never run.
        if (!view) {
            if (release) {
                release->Dispose();
            }
            return;
        }
        // The callback owns the release, so the item stays out of the pool until the fade calls
        // back.
        view->FadeOut([release = std::move(release)] {
            if (release) {
                release->Dispose();
            }
        });
    }

    // Hands the satellite back to its pool (once, and only while it still shows this one).
    void Release() { item_.Release(); }

private:
    Rockets::View::SatelliteView* View() const { return item_.Get(); }

    Rockets::View::PooledViewHandle<Rockets::View::SatelliteView> item_;
};

class ReleaseSatellite final : public Quor::Reactive::IDisposable {
public:
    explicit ReleaseSatellite(std::weak_ptr<PooledSatellite> view) : view_(std::move(view)) {}
    void Dispose() override {
        // Emptying the pointer first makes a second Dispose do nothing. It is weak, so the view
        // must still be alive for the item to go back.
        if (const auto view = std::exchange(view_, {}).lock()) {
            view->Release();
        }
    }

private:
    std::weak_ptr<PooledSatellite> view_;
};

}  // namespace

SolarLaserViewFactory::SolarLaserViewFactory(std::weak_ptr<Engine::GameObject> parent,
                                             Rockets::View::RocketContent::Services services) {
    // An expired parent leaves the pool null, and Create then returns an empty pair.
    if (!parent.expired()) {
        pool_ = std::make_unique<Rockets::View::WeaponMemoryPool>(
            Rockets::WeaponTypeLevel{Rockets::WeaponType::SolarLaser_DUMMY, 0}, std::move(parent),
            Rockets::View::RocketContent::SatelliteTemplate(services), INITIAL_POOL_SIZE);
    }
}

std::shared_ptr<SolarLaserViewFactory> SolarLaserViewFactory::Make(Quor::DI::Container& c) {
    return std::make_shared<SolarLaserViewFactory>(WeaponViewsParent(c), SuperweaponViewServices(c));
}

float SolarLaserViewFactory::Ascension(float progress) {
    const float p = std::clamp(progress, 0.0f, 1.0f);
    // Smoothstep: the slope is zero at both ends, and 0.5 gives 0.5.
    return p * p * (3.0f - 2.0f * p);
}

float SolarLaserViewFactory::Scaling(float progress) {
    // Grows evenly: 0 gives 1/3, 0.5 gives 2/3, 1 gives the full size that MoveAttacking uses.
    return 1.0f / 3.0f + 2.0f / 3.0f * std::clamp(progress, 0.0f, 1.0f);
}

ISolarLaserViewFactory::Pooled SolarLaserViewFactory::Create() {
    auto* item = pool_ ? pool_->Spawn() : nullptr;
    if (!item) {
        return {};
    }
    auto view = std::make_shared<PooledSatellite>(*item);
    return {view, std::make_shared<ReleaseSatellite>(view)};
}

}  // namespace Quorvel::Superweapons::SolarLaser
