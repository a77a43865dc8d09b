#pragma once

#include <map>
#include <memory>
#include <utility>

#include "Rockets/WeaponType.h"
#include "engine/Render/Sprite.h"

namespace Quorvel::Rockets {

// How a weapon type at a research level looks in the user interface.
struct WeaponVisual {
    std::shared_ptr<const Engine::Sprite> Sprite;
};

class IWeaponVisualsRepository {
public:
    virtual ~IWeaponVisualsRepository() = default;
    virtual WeaponVisual GetVisual(WeaponType type, int level) const = 0;
};

// The authored pictures, one per weapon type and level; a level without its own picture
// shows the highest one below it, a type without any shows none.
class WeaponVisualsRepository final : public IWeaponVisualsRepository {
public:
    void Add(WeaponType type, int level, std::shared_ptr<const Engine::Sprite> sprite) {
        visuals_[{type, level}] = WeaponVisual{std::move(sprite)};
    }
    WeaponVisual GetVisual(WeaponType type, int level) const override {
        auto it = visuals_.upper_bound({type, level});
        if (it == visuals_.begin()) {
            return {};
        }
        --it;
        return it->first.first == type ? it->second : WeaponVisual{};
    }

private:
    std::map<std::pair<WeaponType, int>, WeaponVisual> visuals_;
};

}  // namespace Quorvel::Rockets
