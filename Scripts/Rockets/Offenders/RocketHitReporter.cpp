/*
 * Passes one impact on to the cities, the grudges and the hit history, in that order and within
 * the same call.
 */
#include "Rockets/Offenders/RocketHitReporter.h"

#include <utility>

namespace Quorvel::Rockets::Offenders {

RocketHitReporter::RocketHitReporter(std::shared_ptr<Cities::CitiesController> cities,
                                     std::shared_ptr<GrudgeStorage> grudges,
                                     std::shared_ptr<OffendersHitHistoryController> history)
    : cities_(std::move(cities)), grudges_(std::move(grudges)), history_(std::move(history)) {}

void RocketHitReporter::RocketHit(const IOffender& offender, const glm::vec3& to) {
    cities_->OnRocketHit(offender, to);
    // Null in a match without computer opponents; the storage may also hold null entries, which
    // are skipped.
    if (grudges_) {
        for (const auto& grudge : grudges_->Entities()) {
            if (grudge) {
                grudge->OnRocketHit(offender);
            }
        }
    }
    // Reached with or without grudges, so the history counts each reported hit.
    history_->OnRocketHit(offender);
}

}  // namespace Quorvel::Rockets::Offenders
