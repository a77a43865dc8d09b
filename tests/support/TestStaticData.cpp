/*
 * Turns globals text held in memory into static data. WorldGlobals writes the text,
 * TestDataRepository loads it as the asset named "Globals", and TestStaticData builds the typed
 * values from that repository.
 */
#include "TestStaticData.h"

#include "Data/DataRepositoryInstaller.h"

namespace Quorvel::Testing {

std::shared_ptr<Quor::DataManagement::DataRepository> TestDataRepository(const std::string& globals) {
    return Data::DataRepositoryInstaller({Data::TextAsset{"Globals", globals}}).Initialize();
}

std::string WorldGlobals(float capitalMultiplier, float destroyedPenalty, int maxSiloCapacity,
                         float expansionTime, float deconstructionTime) {
    // A "> " line opens a section and "name,value" lines follow it. std::to_string gives floats
    // six decimals, so 2.0f becomes "Capital Hitpoints Multiplier,2.000000".
    return "> Construction\nDeconstruction Time," + std::to_string(deconstructionTime) +
           "\n> Superpowers\nExpansion Time," + std::to_string(expansionTime) +
           "\n> Nations\nMax Silo Capacity," + std::to_string(maxSiloCapacity) +
           "\nCapital Hitpoints Multiplier," + std::to_string(capitalMultiplier) +
           "\nDestroyed Hitpoints Penalty," + std::to_string(destroyedPenalty) + "\n";
}

std::shared_ptr<Data::StaticData> TestStaticData(const std::string& globals) {
    auto repository = TestDataRepository(globals);
    return std::make_shared<Data::StaticData>(*repository);
}

}  // namespace Quorvel::Testing
