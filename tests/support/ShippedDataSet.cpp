/*
 * Turns the CSV files in the assets' Data folder into repositories, either from the loader's whole
 * result or from three named tables beside globals given by the caller. Nothing is cached, so each
 * call reads the disk again and returns a separate repository.
 */
#include "ShippedDataSet.h"

#include <fstream>
#include <sstream>

#include "Data/DataAssetsLoader.h"
#include "Data/DataRepositoryInstaller.h"
#include "TestAssets.h"

namespace Quorvel::Testing {

std::shared_ptr<Quor::DataManagement::DataRepository> ShippedDataSet() {
    return Data::DataRepositoryInstaller(Data::DataAssetsLoader::Load(AssetsFolder() / "Data")).Initialize();
}

namespace {

std::string ShippedTable(const std::string& name) {
    std::ifstream file(AssetsFolder() / "Data" / (name + ".csv"));
    std::stringstream text;
    // Copies the whole file unparsed; one that cannot be opened gives an empty string, not an
    // exception.
    text << file.rdbuf();
    return text.str();
}

}  // namespace

std::shared_ptr<Quor::DataManagement::DataRepository> ShippedResearchTables(const std::string& globals) {
    return Data::DataRepositoryInstaller({Data::TextAsset{"Effects", ShippedTable("Effects")},
                                          Data::TextAsset{"Globals", globals},
                                          Data::TextAsset{"Research", ShippedTable("Research")},
                                          Data::TextAsset{"Variables", ShippedTable("Variables")}})
        .Initialize();
}

}  // namespace Quorvel::Testing
