/*
 * Holds six shared materials and two colour factors, set at construction and handed out through
 * const accessors. TileView picks a material by country state or selection and multiplies nation
 * colours by the factors. Nothing is checked here, so a null material reaches the caller as null.
 */
#pragma once

#include <memory>

#include "engine/Render/Material.h"

namespace Quorvel::Countries::Visuals {

// The authored tile materials of the globe and the two shading factors of owned tiles.
class CountryMaterialsCollection {
public:
    using MaterialPtr = std::shared_ptr<Engine::Material>;

    // The six materials share one type, so swapped arguments still compile; callers must keep this
    // order.
    CountryMaterialsCollection(MaterialPtr country, MaterialPtr capital, MaterialPtr selected,
                               MaterialPtr destroyed, MaterialPtr dirtyBomb, MaterialPtr cobalt,
                               float busyDarken, float capitalLighten)
        : country_(std::move(country)),
          capital_(std::move(capital)),
          selected_(std::move(selected)),
          destroyed_(std::move(destroyed)),
          dirtyBomb_(std::move(dirtyBomb)),
          cobalt_(std::move(cobalt)),
          busyDarken_(busyDarken),
          capitalLighten_(capitalLighten) {}

    const MaterialPtr& CountryMaterial() const { return country_; }
    const MaterialPtr& CapitalMaterial() const { return capital_; }
    const MaterialPtr& SelectedMaterial() const { return selected_; }
    const MaterialPtr& DestroyedMaterial() const { return destroyed_; }
    const MaterialPtr& DirtyBombMaterial() const { return dirtyBomb_; }
    const MaterialPtr& CobaltMaterial() const { return cobalt_; }
    // Multiplies a busy nation's colour.
    float BusyDarken() const { return busyDarken_; }
    // Multiplies a capital's colours.
    float CapitalLighten() const { return capitalLighten_; }

private:
    MaterialPtr country_, capital_, selected_, destroyed_, dirtyBomb_, cobalt_;
    // TileView applies either factor to red, green and blue but not to alpha: 0.5 turns a channel
    // of 0.8 into 0.4, and 1 changes nothing.
    float busyDarken_;
    float capitalLighten_;
};

}  // namespace Quorvel::Countries::Visuals
