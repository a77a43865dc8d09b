/*
 * Creates the city models from the globe's list and destroys those within a rocket's angular
 * reach. A hit runs through the stored models, takes each position from the list by city id, drops
 * distant cities with a cheap cosine test and measures the exact angle for the rest.
 */
#include "Cities/CitiesController.h"

#include <cmath>
#include <string>

#include <glm/geometric.hpp>

#include "logging/QuorLog.h"
#include "utilities/Math/VectorMath.h"

namespace Quorvel::Cities {

void CitiesController::CreateCities(Quor::MVRP::Model::IModelFactory<ICity, int>& factory) const {
    for (std::size_t i = 0; i < data_->Cities().size(); ++i) {
        factory.Create(static_cast<int>(i));
    }
}

void CitiesController::OnRocketHit(const Rockets::Offenders::IOffender& offender, const glm::vec3& to) {
    OnRocketHit(offender.OffenderData().ImpactRadius(), to);
}

void CitiesController::OnRocketHit(float impactRadius, const glm::vec3& to) {
    const auto& list = data_->Cities();
    // Most cities lie far from the hit: acos falls at least as fast as its argument, so a cosine
    // clearly below the radius's is an angle clearly above it, and needs no acos.
    const bool screen = impactRadius >= 0.0f && impactRadius < 3.0f;
    // The margin leaves borderline cities to the exact test. A radius of 0.1 gives about 0.995 -
    // 0.001 = 0.994, so only angles above roughly 0.11 are screened out. No cosine is below -2,
    // which turns the screen off.
    const float farCosine = screen ? std::cos(impactRadius) - 1e-3f : -2.0f;
    const float toLength = glm::dot(to, to);
    for (const auto& city : cities_->Entities()) {
        // Skipping fallen cities keeps a second hit from announcing them again.
        if (!city || city->IsDestroyed()) {
            continue;
        }
        const int id = city->CityId();
        if (id < 0 || static_cast<std::size_t>(id) >= list.size()) {
            Utilities::Logging::QuorLog::Error("City " + std::to_string(id) + " is not on the globe's list");
            continue;
        }
        const CityData& data = list[static_cast<std::size_t>(id)];
        const float denominator = std::sqrt(toLength * glm::dot(data.Position, data.Position));
        // Multiplying by the lengths avoids a division; near-zero lengths go to the exact test.
        if (denominator >= 1e-15f && glm::dot(to, data.Position) < farCosine * denominator) {
            continue;
        }
        if (impactRadius > Quor::QuorUtilities::Science::VectorMath::AngleRadians(to, data.Position)) {
            city->SetIsDestroyed(true);
            if (announcer_) {
                announcer_->Post(data);
            }
        }
    }
}

}  // namespace Quorvel::Cities
