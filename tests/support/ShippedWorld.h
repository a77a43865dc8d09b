#pragma once

#include <memory>

#include "Data/StaticData.h"
#include "Globe/WorldAsset.h"
#include "Rockets/RocketsRepository.h"
#include "data-management/DataRepository.h"

namespace Quorvel::Testing {

// The shipped globe and balancing data, read once per test program (links quorvel_test_world).
struct ShippedWorld {
    Globe::WorldAsset asset;
    std::shared_ptr<Quor::DataManagement::DataRepository> data;
    std::shared_ptr<Data::StaticData> staticData;
    std::shared_ptr<Rockets::RocketsRepository> rockets;
};

const ShippedWorld& Shipped();

}  // namespace Quorvel::Testing
