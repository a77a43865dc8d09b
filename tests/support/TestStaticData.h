#pragma once

#include <memory>
#include <string>

#include "Data/DataRepositoryInstaller.h"
#include "Data/StaticData.h"

// Static data read from a small globals document (links quorvel_persistence).
namespace Quorvel::Testing {

inline std::shared_ptr<Quor::DataManagement::DataRepository> TestDataRepository(const std::string& globals) {
    return Data::DataRepositoryInstaller({Data::TextAsset{"Globals", globals}}).Initialize();
}

// The " Nations", " Superpowers" and " Construction" values the world reads.
inline std::string WorldGlobals(float capitalMultiplier = 2.0f, float destroyedPenalty = 0.5f, int maxSiloCapacity = 6,
                                float expansionTime = 30.0f, float deconstructionTime = 3.0f) {
    return "> Construction\nDeconstruction Time," + std::to_string(deconstructionTime) +
           "\n> Superpowers\nExpansion Time," + std::to_string(expansionTime) + "\n> Nations\nMax Silo Capacity," +
           std::to_string(maxSiloCapacity) + "\nCapital Hitpoints Multiplier," + std::to_string(capitalMultiplier) +
           "\nDestroyed Hitpoints Penalty," + std::to_string(destroyedPenalty) + "\n";
}

inline std::shared_ptr<Data::StaticData> TestStaticData(const std::string& globals = WorldGlobals()) {
    auto repository = TestDataRepository(globals);
    return std::make_shared<Data::StaticData>(*repository);
}

}  // namespace Quorvel::Testing
