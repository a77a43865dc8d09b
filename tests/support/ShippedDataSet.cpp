#include "ShippedDataSet.h"

#include "Data/DataAssetsLoader.h"
#include "Data/DataRepositoryInstaller.h"
#include "TestAssets.h"

namespace Quorvel::Testing {

std::shared_ptr<Quor::DataManagement::DataRepository> ShippedDataSet() {
    return Data::DataRepositoryInstaller(Data::DataAssetsLoader::Load(AssetsFolder() / "Data")).Initialize();
}

}  // namespace Quorvel::Testing
