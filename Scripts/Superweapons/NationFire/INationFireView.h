#pragma once

#include <memory>

#include <glm/vec3.hpp>

#include "Countries/ICountry.h"
#include "GameActions/IGameAction.h"

namespace Quorvel::Superweapons::NationFire {

// The fire shown over a burning nation (a pooled view; disposing it lets its particles die
// out before it goes back to its pool).
class INationFireView {
public:
    virtual ~INationFireView() = default;
    // Stands the fire over the country's tile.
    virtual void Setup(const std::shared_ptr<Countries::ICountry>& country) = 0;
    // Where the fire stands, a little above the tile.
    virtual glm::vec3 Position() const = 0;
    // One burning period starts, its fire and explosion effects at `spawnPoint`.
    virtual void OnBurning(const std::shared_ptr<GameActions::IGameAction>& burning,
                           const glm::vec3& spawnPoint) = 0;
    virtual void Dispose() = 0;
};

// Takes a view from the fires' pool.
class INationFireViewFactory {
public:
    virtual ~INationFireViewFactory() = default;
    virtual std::shared_ptr<INationFireView> Create() = 0;
};

}  // namespace Quorvel::Superweapons::NationFire
