/*
 * Builds one pool per weapon type and level, then hands out view instances from them. Load fills
 * the map and wakes those who waited; before that Create throws. A spawned item is told its pool,
 * which is how it finds its way back through Despawn. Lookups go through a pair of type number and
 * level index.
 */
#include "Rockets/View/Weapons/WeaponViewRepository.h"

#include <stdexcept>
#include <string>

#include "Rockets/WeaponType.h"
#include "utilities/DataUtilities/EnumTable.h"

namespace Quorvel::Rockets::View {

namespace {

// Pairs compare in order, so the map needs no hash: IRBM at level 1 becomes {2, 1}.
std::pair<int, int> Key(const WeaponTypeLevel& typeLevel) {
    return {static_cast<int>(typeLevel.WeaponType), typeLevel.Level};
}

}  // namespace

WeaponMemoryPool::WeaponMemoryPool(WeaponTypeLevel typeLevel, std::weak_ptr<Engine::GameObject> parent,
                                   std::shared_ptr<const Engine::ObjectTemplate> view, int initialSize)
    : typeLevel_(typeLevel),
      objects_(
          std::move(parent),
          [view, made = made_](Engine::GameObject& under) -> Utilities::MonoDisposablePoolItem& {
              ++*made;
              auto object = view->Instantiate(under);
              auto* item = object->GetComponent<Utilities::MonoDisposablePoolItem>();
              // A template without the pool item component gets one added, so each instance can be
              // pooled.
              return item ? *item : object->AddComponent<Utilities::MonoDisposablePoolItem>();
          },
          initialSize) {}

Utilities::MonoDisposablePoolItem* WeaponMemoryPool::Spawn() {
    auto* item = objects_.Spawn();
    if (item) {
        item->OnSpawned(this);
    }
    return item;
}

void WeaponMemoryPool::Despawn(Utilities::MonoDisposablePoolItem* item) {
    if (!item) {
        return;
    }
    // The item is told before it joins the free ones, so it has finished its despawn step before
    // it can be spawned again.
    item->OnDespawned();
    objects_.Despawn(item);
}

WeaponViewRepository::WeaponViewRepository(std::vector<WeaponVisualData> visuals,
                                           std::weak_ptr<Engine::GameObject> parent, int initialPoolSize)
    : visuals_(std::move(visuals)), parent_(std::move(parent)), initialPoolSize_(initialPoolSize) {}

void WeaponViewRepository::Load() {
    if (ready_) {
        return;
    }
    for (const auto& visual : visuals_) {
        for (std::size_t i = 0; i < visual.Levels.size(); ++i) {
            const WeaponTypeLevel typeLevel{visual.Type, static_cast<int>(i)};
            // The level is the template's index in the row. Two rows for Cruise both reach key {1,
            // 0}, and the second one throws.
            if (!visual.Levels[i] || pools_.count(Key(typeLevel))) {
                throw std::invalid_argument(
                    "The weapon visuals name " +
                    std::string(Quor::QuorUtilities::DataUtilities::EnumUtils::NameOrNumber(visual.Type)) +
                    " twice, or without a template");
            }
            pools_.emplace(Key(typeLevel), std::make_unique<WeaponMemoryPool>(
                                               typeLevel, parent_, visual.Levels[i], initialPoolSize_));
        }
    }
    // Set before the callbacks, so one of them may call Create, or Subscribe and be served at
    // once. The waiting list is moved out first, so subscribing or unsubscribing from a callback
    // cannot disturb this loop. Callbacks run in the order they subscribed, as ids ascend.
    ready_ = true;
    auto subscribers = std::move(subscribers_->Waiting);
    subscribers_->Waiting.clear();
    for (auto& [id, onReady] : subscribers) {
        onReady();
    }
}

Quor::Reactive::Subscription WeaponViewRepository::Subscribe(std::function<void()> onReady) {
    if (ready_) {
        onReady();
        // Nothing is left to cancel, so the subscription is empty.
        return {};
    }
    const auto id = ++next_;
    subscribers_->Waiting.emplace(id, std::move(onReady));
    return Quor::Reactive::Subscription(subscribers_, id);
}

Utilities::MonoDisposablePoolItem& WeaponViewRepository::Create(const WeaponTypeLevel& typeLevel) {
    if (!ready_) {
        throw std::logic_error("Rockets view repository is not yet initialized!");
    }
    auto it = pools_.find(Key(typeLevel));
    if (it == pools_.end()) {
        throw std::out_of_range(
            "There is no view of " +
            std::string(Quor::QuorUtilities::DataUtilities::EnumUtils::NameOrNumber(typeLevel.WeaponType)) +
            " at level " + std::to_string(typeLevel.Level));
    }
    // Spawn gives null when it cannot supply an instance; that becomes std::logic_error, so
    // callers get a valid reference or an exception.
    auto* item = it->second->Spawn();
    if (!item) {
        throw std::logic_error("The weapon views' scene object is gone");
    }
    return *item;
}

// Returns null for an unknown type-level, and for any before Load. The pool stays owned by the
// repository.
const WeaponMemoryPool* WeaponViewRepository::PoolOf(const WeaponTypeLevel& typeLevel) const {
    auto it = pools_.find(Key(typeLevel));
    return it == pools_.end() ? nullptr : it->second.get();
}

}  // namespace Quorvel::Rockets::View
