/*
 * Hands out pooled views of burning nations and drives their effects. Create takes an item from
 * the pool and wraps it in a view; Setup places it over the country's tile, OnBurning arms a blast
 * for the end of the period, and Dispose puts the fire out before the item goes back. The wrapper
 * holds its item weakly, so the scene may destroy the item first. Setup has to come before
 * Position is read, which is the zero vector until then.
 */
#include "Superweapons/NationFire/NationFireViews.h"

#include <glm/geometric.hpp>

#include "GameActions/GameActionExtensions.h"
#include "Rockets/View/Weapons/GlobeStandViews.h"
#include "engine/Scene/GameObject.h"

namespace Quorvel::Superweapons::NationFire {

namespace {

// One pooled fire; it checks that its pool item still shows it before touching it.
class PooledFire final : public INationFireView {
public:
    PooledFire(Utilities::MonoDisposablePoolItem& item, std::shared_ptr<const Globe::IGlobeInfo> globe)
        : item_(std::static_pointer_cast<Utilities::MonoDisposablePoolItem>(item.shared_from_this())),
          globe_(std::move(globe)) {}
    ~PooledFire() override { Dispose(); }

    void Setup(const std::shared_ptr<Countries::ICountry>& country) override {
        if (!country || !globe_) {
            return;
        }
        position_ = NationFireViewFactory::FirePosition(*globe_, country->GraphId());
        if (auto* fire = Fire()) {
            fire->Setup(position_, position_);
        }
    }
    glm::vec3 Position() const override { return position_; }
    void OnBurning(const std::shared_ptr<GameActions::IGameAction>& burning,
                   const glm::vec3& spawnPoint) override {
        // Drops the previous period's subscription, so its end can no longer set off a burst at
        // the old spot.
        blast_.Dispose();
        if (!burning) {
            return;
        }
        // The blast goes off when the period ends, where this period's spot is.
        blast_ = GameActions::GameActionExtensions::SubscribeToStateCompleted(
            *burning, [this, spawnPoint](GameActions::IGameAction&) {
                // Looked up at the moment of the blast, because the item may have been destroyed
                // during the period.
                if (auto* fire = Fire()) {
                    fire->Burst(spawnPoint);
                }
            });
    }
    void Dispose() override {
        blast_.Dispose();
        // Emptying item_ first makes a repeated call harmless, such as the destructor's after an
        // explicit Dispose.
        auto item = std::exchange(item_, {}).lock();
        if (!item || item->IsDestroyed() || !item->IsSpawned()) {
            return;
        }
        auto* fire = item->GetGameObject().GetComponent<Rockets::View::FireView>();
        // Without a fire component there is nothing to fade out, so the item returns to the pool
        // at once.
        if (!fire) {
            item->Dispose();
            return;
        }
        // The callback holds the item weakly and does not capture this view, which may be gone by
        // the time the fire is out. It checks the item again because the item may have been
        // destroyed or returned in the meantime.
        std::weak_ptr<Utilities::MonoDisposablePoolItem> weak = item;
        fire->Extinguish([weak] {
            if (auto it = weak.lock(); it && !it->IsDestroyed() && it->IsSpawned()) {
                it->Dispose();
            }
        });
    }

private:
    Rockets::View::FireView* Fire() const {
        auto item = item_.lock();
        return item && !item->IsDestroyed() ? item->GetGameObject().GetComponent<Rockets::View::FireView>()
                                            : nullptr;
    }

    std::weak_ptr<Utilities::MonoDisposablePoolItem> item_;
    std::shared_ptr<const Globe::IGlobeInfo> globe_;
    glm::vec3 position_{0.0f};
    Quor::Reactive::Subscription blast_;
};

}  // namespace

NationFireViewFactory::NationFireViewFactory(std::weak_ptr<Engine::GameObject> parent,
                                             Rockets::View::RocketContent::Services services,
                                             std::shared_ptr<const Globe::IGlobeInfo> globe)
    : globe_(std::move(globe)) {
    // With the parent gone pool_ stays null, and Create then returns null for each request.
    if (!parent.expired()) {
        pool_ = std::make_unique<Rockets::View::WeaponMemoryPool>(
            Rockets::WeaponTypeLevel{Rockets::WeaponType::Damascus, 0}, std::move(parent),
            Rockets::View::RocketContent::FireTemplate(services), INITIAL_POOL_SIZE);
    }
}

glm::vec3 NationFireViewFactory::FirePosition(const Globe::IGlobeInfo& globe, int graphId) {
    const auto& tiles = globe.Tiles();
    // An id outside the tile list, or a tile slot that is empty, puts the fire at the zero vector.
    if (graphId < 0 || graphId >= static_cast<int>(tiles.size()) ||
        !tiles[static_cast<std::size_t>(graphId)]) {
        return glm::vec3(0.0f);
    }
    // The factor scales the whole vector from the world origin: a tile at (0, 50, 0) gives a fire
    // at (0, 51, 0).
    return tiles[static_cast<std::size_t>(graphId)]->WorldPosition(globe.Position()) * 1.02f;
}

std::shared_ptr<INationFireView> NationFireViewFactory::Create() {
    auto* item = pool_ ? pool_->Spawn() : nullptr;
    return item ? std::make_shared<PooledFire>(*item, globe_) : nullptr;
}

}  // namespace Quorvel::Superweapons::NationFire
