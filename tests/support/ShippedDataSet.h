#pragma once

#include <memory>

#include "data-management/DataRepository.h"

namespace Quorvel::Testing {

// The data tables the game ships (Assets/Data), read afresh (links quorvel_test_data).
std::shared_ptr<Quor::DataManagement::DataRepository> ShippedDataSet();

}  // namespace Quorvel::Testing
