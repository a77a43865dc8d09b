/*
 * Builds a map from row id to effect when constructed, and afterwards answers lookups from that
 * map alone without going back to the table.
 */
#include "Research/Data/ResearchEffectsRepository.h"

#include <utility>

#include "data-management/Generated/Tables.h"

namespace Quorvel::Research::Data {

ResearchEffectsRepository::ResearchEffectsRepository(
    const Quor::DataManagement::IDataRepositoryReader& reader) {
    using Headers = Quor::DataManagement::Generated::Tables::Effects::Headers;
    const auto& table = reader.GetReadOnlyTable(Quor::DataManagement::Generated::Tables::EFFECTS);
    for (const auto& id : table.Instances()) {
        const auto keyValues = table.ReadValues(id, Headers::KEY).Values();
        if (auto effect = Effects::ResearchEffect::FromRow(
                table.TableName(), id, keyValues.empty() ? std::string() : std::string(keyValues.front()),
                table.ReadValues(id, Headers::TYPE), table.ReadValues(id, Headers::VALUE))) {
            // A row that yields no effect never gets here, so Get answers null for it just as for
            // an unknown id.
            effects_.insert_or_assign(id, std::move(*effect));
        }
    }
}

// The pointer aims into the map, which is not changed after construction, so it stays valid as
// long as the repository lives.
const Effects::ResearchEffect* ResearchEffectsRepository::Get(std::string_view research) const {
    const auto found = effects_.find(research);
    return found == effects_.end() ? nullptr : &found->second;
}

}  // namespace Quorvel::Research::Data
