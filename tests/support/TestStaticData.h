#pragma once

#include <memory>
#include <string>

#include "Data/StaticData.h"
#include "data-management/DataRepository.h"

// Static data read from a small globals document (links quorvel_persistence).
namespace Quorvel::Testing {

std::shared_ptr<Quor::DataManagement::DataRepository> TestDataRepository(const std::string& globals);

// The " Nations", " Superpowers" and " Construction" values the world reads.
std::string WorldGlobals(float capitalMultiplier = 2.0f, float destroyedPenalty = 0.5f,
                         int maxSiloCapacity = 6, float expansionTime = 30.0f,
                         float deconstructionTime = 3.0f);

std::shared_ptr<Data::StaticData> TestStaticData(const std::string& globals = WorldGlobals());

}  // namespace Quorvel::Testing
