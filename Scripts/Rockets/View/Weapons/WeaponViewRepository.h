#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <vector>

#include "Rockets/WeaponTypeLevel.h"
#include "engine-utilities/MonoDisposablePoolItem.h"
#include "engine/Assets/ObjectTemplate.h"
#include "engine/Pooling/ComponentPool.h"
#include "reactive/Subscription.h"

namespace Quorvel::Rockets::View {

// The view templates of one weapon type, one per level index.
struct WeaponVisualData {
    WeaponType Type = WeaponType::None;
    std::vector<std::shared_ptr<const Engine::ObjectTemplate>> Levels;
};

// A pool of view instances of one type and level, growing on demand; it tells each item the
// pool it came from, so disposing the item brings it back.
class WeaponMemoryPool final : public Engine::Pooling::IMemoryPoolOf<Utilities::MonoDisposablePoolItem> {
public:
    static constexpr int INITIAL_POOL_SIZE = 3;

    WeaponMemoryPool(WeaponTypeLevel typeLevel, std::weak_ptr<Engine::GameObject> parent,
                     std::shared_ptr<const Engine::ObjectTemplate> view, int initialSize = INITIAL_POOL_SIZE);

    const WeaponTypeLevel& TypeLevel() const { return typeLevel_; }
    Utilities::MonoDisposablePoolItem* Spawn() override;
    void Despawn(Utilities::MonoDisposablePoolItem* item) override;
    using IMemoryPoolOf::Despawn;
    std::size_t FreeCount() const { return objects_.FreeCount(); }
    // Instances made so far.
    int Made() const { return *made_; }

private:
    WeaponTypeLevel typeLevel_;
    std::shared_ptr<int> made_ = std::make_shared<int>(0);
    Engine::Pooling::ComponentPool<Utilities::MonoDisposablePoolItem> objects_;
};

// One pool of pre-made views per weapon type and level of the authored table, made when the
// match's services start; until then it is not ready. Subscribers are called once when the
// pools exist (at once when they already do).
class WeaponViewRepository {
public:
    WeaponViewRepository(std::vector<WeaponVisualData> visuals, std::weak_ptr<Engine::GameObject> parent,
                         int initialPoolSize = WeaponMemoryPool::INITIAL_POOL_SIZE);

    // Makes the pools and calls the subscribers.
    void Load();
    bool IsReady() const { return ready_; }
    Quor::Reactive::Subscription Subscribe(std::function<void()> onReady);

    // An instance from that type-level's pool. Throws std::logic_error before the pools exist and
    // std::out_of_range for a type-level without a template.
    Utilities::MonoDisposablePoolItem& Create(const WeaponTypeLevel& typeLevel);
    const WeaponMemoryPool* PoolOf(const WeaponTypeLevel& typeLevel) const;
    std::size_t PoolCount() const { return pools_.size(); }
    // The object the views are made under.
    const std::weak_ptr<Engine::GameObject>& Parent() const { return parent_; }

private:
    std::vector<WeaponVisualData> visuals_;
    std::weak_ptr<Engine::GameObject> parent_;
    int initialPoolSize_;
    std::map<std::pair<int, int>, std::unique_ptr<WeaponMemoryPool>> pools_;
    struct Subscribers final : Quor::Reactive::ISubscriptionSource {
        std::map<std::uint64_t, std::function<void()>> Waiting;
        void Unsubscribe(std::uint64_t id) override { Waiting.erase(id); }
    };
    std::shared_ptr<Subscribers> subscribers_ = std::make_shared<Subscribers>();
    std::uint64_t next_ = 0;
    bool ready_ = false;
};

}  // namespace Quorvel::Rockets::View
