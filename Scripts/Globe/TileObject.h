#pragma once

#include <memory>
#include <utility>

#include "Globe/IGlobeInfo.h"
#include "engine/Scene/GameObject.h"

namespace Quorvel::Globe {

// Marks the scene object of a country tile, so what a press hits leads back to its country.
class TileObject final : public Engine::Component {
public:
    explicit TileObject(std::shared_ptr<const ICountryInfo> tile) : tile_(std::move(tile)) {}
    const std::shared_ptr<const ICountryInfo>& Tile() const { return tile_; }

    // The graph id on `globe` of the tile that `object` shows; -1 for no object, an object that
    // is no tile, or a tile of another globe.
    static int IndexOf(const IGlobeInfo& globe, const Engine::GameObject* object) {
        const auto* marker = object ? object->GetComponent<TileObject>() : nullptr;
        return marker && marker->tile_ ? globe.IndexOf(*marker->tile_) : -1;
    }

private:
    std::shared_ptr<const ICountryInfo> tile_;
};

}  // namespace Quorvel::Globe
