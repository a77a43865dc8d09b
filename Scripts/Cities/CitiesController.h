#pragma once

#include <memory>
#include <utility>

#include <glm/vec3.hpp>

#include "Cities/CitiesData.h"
#include "Cities/CityModel.h"
#include "Rockets/Offenders/IOffender.h"
#include "UiSystem/IAnnouncer.h"
#include "mvrp/Model/ModelFactory.h"
#include "mvrp/Storage/IStorage.h"

namespace Quorvel::Cities {

// Destroys and announces the cities a rocket hits.
class CitiesController {
public:
    CitiesController(std::shared_ptr<Quor::MVRP::Storage::IEntitiesStorage<ICity>> cities,
                     std::shared_ptr<UiSystem::IAnnouncer<CityData>> announcer,
                     std::shared_ptr<const CitiesData> data)
        : cities_(std::move(cities)), announcer_(std::move(announcer)), data_(std::move(data)) {}

    // One city model per entry of the globe's list (a new match).
    void CreateCities(Quor::MVRP::Model::IModelFactory<ICity, int>& factory) const;

    // Every city whose angle from `to`, seen from the globe's centre, is strictly below the
    // offender's impact radius is destroyed and announced once.
    void OnRocketHit(const Rockets::Offenders::IOffender& offender, const glm::vec3& to);
    void OnRocketHit(float impactRadius, const glm::vec3& to);

private:
    std::shared_ptr<Quor::MVRP::Storage::IEntitiesStorage<ICity>> cities_;
    std::shared_ptr<UiSystem::IAnnouncer<CityData>> announcer_;
    std::shared_ptr<const CitiesData> data_;
};

}  // namespace Quorvel::Cities
