#pragma once

#include <functional>
#include <memory>
#include <vector>

#include <glm/vec3.hpp>

#include "Countries/ICountryController.h"
#include "Diplomacy/IWorldDiplomacy.h"
#include "Globe/DamageSystem/IDamagePointMesh.h"
#include "Nations/INation.h"
#include "Superweapons/Trident/ITrident.h"
#include "engine/Random/RandomSource.h"
#include "mvrp/Storage/IStorage.h"

namespace Quorvel::Superweapons::Trident {

// Chooses where a carrier's missiles go: around its target, enemy capitals first, then busy
// enemy nations, idle enemy nations, countries without a nation, ally capitals and last ally
// nations. The range is "MissilesRange" / 180 radians about the target.
class TridentStrikeSitesSelector {
public:
    using NationStorage = Quor::MVRP::Storage::IEntitiesStorage<Nations::INation>;
    using DiplomacyStorage = Quor::MVRP::Storage::ISingletonStorage<Diplomacy::IWorldDiplomacy>;

    struct World {
        std::shared_ptr<const Countries::DamageSystem::IDamagePointMesh> Mesh;
        std::shared_ptr<NationStorage> Nations;
        std::shared_ptr<Countries::ICountryController> Countries;
        // The superpower ids allied with a superpower (its pact's members); none when unset.
        std::function<std::vector<int>(const Superpowers::ISuperpower&)> Allies;
        std::shared_ptr<Engine::IRandomSource> Random;
    };

    explicit TridentStrikeSitesSelector(World world) : w_(std::move(world)) {}

    // The members of the pact `power` is in, from the world's diplomacy (none without one).
    static std::function<std::vector<int>(const Superpowers::ISuperpower&)> PactMembers(
        std::shared_ptr<DiplomacyStorage> diplomacy);

    // Empty when nothing but the owner's own nations lies in range; else exactly `targetsCount`
    // sites, each spread by up to a degree. Fewer candidates than targets are reused in turn.
    std::vector<glm::vec3> SelectStrikeSites(const ITrident& trident, int targetsCount, float angleRange);

private:
    void RefreshLookups(const Superpowers::ISuperpower& owner);
    glm::vec3 GetFromLookupsByIndex(int index) const;

    World w_;
    std::vector<Countries::DamageSystem::DamagePointDistance> damagePoints_;
    std::vector<int> countries_;
    std::vector<glm::vec3> capitals_;
    std::vector<glm::vec3> busyEnemyNations_;
    std::vector<glm::vec3> enemyNations_;
    std::vector<glm::vec3> emptyCountries_;
    std::vector<glm::vec3> allyCapitals_;
    std::vector<glm::vec3> allyNations_;
    std::vector<int> ownNations_;
};

}  // namespace Quorvel::Superweapons::Trident
