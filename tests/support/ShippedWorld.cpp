/*
 * Loads the globe and the balancing data on first use and hands out one constant object from then
 * on.
 */
#include "ShippedWorld.h"

#include <stdexcept>

#include "Globe/WorldAssetFormat.h"
#include "ShippedDataSet.h"
#include "TestAssets.h"

namespace Quorvel::Testing {

const ShippedWorld& Shipped() {
    // If the initialiser throws, the static stays uninitialised and the next call tries again.
    static const ShippedWorld shipped = [] {
        ShippedWorld world;
        auto loaded = Globe::WorldAssetFormat::Load(AssetsFolder() / "Globe" / "world.qvw");
        if (!loaded) {
            throw std::runtime_error("The shipped globe cannot be read");
        }
        world.asset = std::move(*loaded);
        world.data = ShippedDataSet();
        // Static data and rockets are both built from the one repository kept in `data`.
        world.staticData = std::make_shared<Data::StaticData>(*world.data);
        world.rockets = std::make_shared<Rockets::RocketsRepository>(*world.data);
        return world;
    }();
    return shipped;
}

}  // namespace Quorvel::Testing
