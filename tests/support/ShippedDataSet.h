#pragma once

#include <memory>
#include <string>

#include "data-management/DataRepository.h"

namespace Quorvel::Testing {

// The data tables the game ships (Assets/Data), read afresh (links quorvel_test_data).
std::shared_ptr<Quor::DataManagement::DataRepository> ShippedDataSet();

// The shipped research tree, its effects and the blackboard's starting values ("Research",
// "Effects", "Variables") beside a globals document of the test's own.
std::shared_ptr<Quor::DataManagement::DataRepository> ShippedResearchTables(const std::string& globals);

}  // namespace Quorvel::Testing
