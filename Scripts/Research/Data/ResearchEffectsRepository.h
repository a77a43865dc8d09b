/*
 * Turns the effects table into an in-memory lookup: the constructor does the reading, and Get
 * lends out entries the map keeps owning.
 */
#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>

#include "Research/Data/IResearchEffectsReader.h"
#include "data-management/IDataRepositoryReader.h"

namespace Quorvel::Research::Data {

// The rows of "Effects" by research id, read once.
class ResearchEffectsRepository final : public IResearchEffectsReader {
public:
    explicit ResearchEffectsRepository(const Quor::DataManagement::IDataRepositoryReader& reader);

    const Effects::ResearchEffect* Get(std::string_view research) const override;

private:
    // The transparent comparison lets Get search by string_view without building a string.
    std::map<std::string, Effects::ResearchEffect, std::less<>> effects_;
};

}  // namespace Quorvel::Research::Data
