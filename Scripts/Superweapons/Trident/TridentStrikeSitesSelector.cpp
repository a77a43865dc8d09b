/*
 * Turns the area around a carrier's target into a ranked list of strike positions. The damage
 * points in range are reduced to distinct countries, these are sorted into groups by who holds
 * them, and each missile index is mapped to a position by walking the groups in priority order.
 * The groups and the country list are members reused between calls, so each selection overwrites
 * the last and one selector must not run two selections at once. Sorting consumes the country
 * list, so anything needed from it has to be read beforehand.
 */
#include "Superweapons/Trident/TridentStrikeSitesSelector.h"

#include <algorithm>

#include "Diplomacy/ITreaty.h"
#include "Rockets/Offenders/RocketsUtility.h"

namespace Quorvel::Superweapons::Trident {

namespace {

// Passed to AddSpread for each missile, so two missiles sent to the same site still get separate
// random offsets.
constexpr float SITE_SPREAD_DEGREES = 1.0f;

bool Holds(const std::vector<int>& ids, int id) {
    return std::find(ids.begin(), ids.end(), id) != ids.end();
}

}  // namespace

// The sites come back in priority order, so the caller can give the first ones to its most
// important missiles. An angleRange of 90 searches 0.5 radians, about 28.6 degrees.
std::vector<glm::vec3> TridentStrikeSitesSelector::SelectStrikeSites(const ITrident& trident,
                                                                     int targetsCount, float angleRange) {
    std::vector<glm::vec3> sites;
    const auto owner = trident.Owner();
    if (!owner || !w_.Mesh) {
        return sites;
    }
    // The range is the table's value over 180, taken as radians, as the weapon is balanced.
    w_.Mesh->GetInRangeNonAlloc(trident.Target(), angleRange / 180.0f, damagePoints_);
    // A country can own several damage points; keeping each id once lets the count below be
    // compared with the number of nations.
    countries_.clear();
    for (const auto& point : damagePoints_) {
        if (!Holds(countries_, point.Point.CountryId)) {
            countries_.push_back(point.Point.CountryId);
        }
    }
    if (countries_.empty()) {
        return sites;
    }
    // Taken before RefreshLookups, which erases from countries_ as it matches nations.
    const std::size_t inRange = countries_.size();
    RefreshLookups(*owner);
    // With three countries in range and three own nations there is nothing to strike. With only
    // two own nations the third country is a candidate, even if it has no nation.
    if (inRange == ownNations_.size()) {
        return sites;
    }
    // A negative count would turn into a huge size when cast; the loop below simply does not run
    // for one.
    sites.reserve(static_cast<std::size_t>(std::max(0, targetsCount)));
    for (int index = 0; index < targetsCount; ++index) {
        sites.push_back(Rockets::Offenders::RocketsUtility::AddSpread(GetFromLookupsByIndex(index),
                                                                      SITE_SPREAD_DEGREES, *w_.Random));
    }
    return sites;
}

// The returned function shares ownership of the storage and looks the treaty up on each call, so
// it follows later changes in diplomacy. No storage, world or treaty gives an empty list.
std::function<std::vector<int>(const Superpowers::ISuperpower&)> TridentStrikeSitesSelector::PactMembers(
    std::shared_ptr<DiplomacyStorage> diplomacy) {
    return [diplomacy = std::move(diplomacy)](const Superpowers::ISuperpower& power) {
        std::vector<int> members;
        const auto world = diplomacy ? diplomacy->Value() : nullptr;
        if (const auto treaty = world ? world->GetPowersTreaty(power) : nullptr) {
            for (const auto& member : treaty->ParticipatingPowers()) {
                if (member) {
                    members.push_back(SuperpowerIdOf(*member));
                }
            }
        }
        return members;
    };
}

// Expects countries_ to hold the distinct ids in range. Each matched nation removes its id, so the
// ids left at the end are the countries without a nation.
void TridentStrikeSitesSelector::RefreshLookups(const Superpowers::ISuperpower& owner) {
    capitals_.clear();
    busyEnemyNations_.clear();
    enemyNations_.clear();
    emptyCountries_.clear();
    allyCapitals_.clear();
    allyNations_.clear();
    ownNations_.clear();

    const std::vector<int> allies = w_.Allies ? w_.Allies(owner) : std::vector<int>{};
    if (w_.Nations) {
        for (const auto& nation : w_.Nations->Entities()) {
            // All countries are matched, so the remaining nations cannot be in range.
            if (countries_.empty()) {
                break;
            }
            const auto at = nation ? std::find(countries_.begin(), countries_.end(), nation->GraphId())
                                   : countries_.end();
            if (at == countries_.end()) {
                continue;
            }
            countries_.erase(at);
            const glm::vec3 position = nation->Country() ? nation->Country()->Position() : glm::vec3(0.0f);
            // Tested before the allies, so the owner's nations stay out of the ally groups even if
            // the pact list names the owner. Only their ids are kept, for the count; they are not
            // among the groups sites are drawn from.
            if (nation->Owner() == SuperpowerIdOf(owner)) {
                ownNations_.push_back(nation->GraphId());
            } else if (Holds(allies, nation->Owner())) {
                (nation->IsCapital() ? allyCapitals_ : allyNations_).push_back(position);
            } else if (nation->IsCapital()) {
                capitals_.push_back(position);
            } else {
                (nation->Activity() ? busyEnemyNations_ : enemyNations_).push_back(position);
            }
        }
    }
    // What is left of the countries in range carries no nation.
    for (const int graphId : countries_) {
        const auto country = w_.Countries ? w_.Countries->GetCountry(graphId) : nullptr;
        if (country) {
            emptyCountries_.push_back(country->Position());
        }
    }
}

// Treats the groups as one long list. With 2 capitals, 1 busy nation and 3 idle ones, index 4
// skips 2 and then 1, giving the second idle nation; index 7 wraps to 1, the second capital.
glm::vec3 TridentStrikeSitesSelector::GetFromLookupsByIndex(int index) const {
    // The array order is the strike priority; own nations are left out.
    const std::vector<glm::vec3>* groups[] = {&capitals_,       &busyEnemyNations_, &enemyNations_,
                                              &emptyCountries_, &allyCapitals_,     &allyNations_};
    std::size_t total = 0;
    for (const auto* group : groups) {
        total += group->size();
    }
    // Also keeps the modulo below from dividing by zero.
    if (total == 0) {
        return glm::vec3(0.0f);
    }
    // Fewer sites than missiles: they are reused from the first on, as often as needed.
    std::size_t at = static_cast<std::size_t>(index) % total;
    for (const auto* group : groups) {
        if (at < group->size()) {
            return (*group)[at];
        }
        at -= group->size();
    }
    // Not reached in practice: at starts below total, so one of the groups contains it.
    return glm::vec3(0.0f);
}

}  // namespace Quorvel::Superweapons::Trident
