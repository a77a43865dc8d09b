#pragma once

#include <stdexcept>
#include <string>
#include <vector>

#include "Rockets/IRocketsRepository.h"
#include "data-management/Generated/Tables.h"
#include "data-management/IDataRepositoryReader.h"

namespace Quorvel::Rockets {

// The "Rockets" table, read once: one entry per row whose id names a weapon type.
class RocketsRepository final : public IRocketsRepository {
public:
    explicit RocketsRepository(const Quor::DataManagement::IDataRepositoryReader& reader) {
        using Tables = Quor::DataManagement::Generated::Tables;
        using Table = Tables::Rockets;
        const auto table = Tables::ROCKETS;
        for (const std::string& id : reader.GetInstances(table)) {
            const auto type = Quor::QuorUtilities::DataUtilities::EnumUtils::TryParse<WeaponType>(id);
            if (!type) {
                continue;
            }
            RocketStaticData row;
            row.Type = *type;
            row.BuildTime = reader.Read(table, id, Table::Headers::BUILD_TIME).GetFloatArray(0.0f);
            row.Cooldown = reader.Read(table, id, Table::Headers::COOLDOWN).GetFloat(0.0f);
            rows_.push_back(std::move(row));
        }
    }
    explicit RocketsRepository(std::vector<RocketStaticData> rows) : rows_(std::move(rows)) {}

    const RocketStaticData& GetByType(WeaponType type) const override {
        for (const auto& row : rows_) {
            if (row.Type == type) {
                return row;
            }
        }
        throw std::out_of_range("No rocket data for weapon " + std::to_string(static_cast<int>(type)));
    }

private:
    std::vector<RocketStaticData> rows_;
};

}  // namespace Quorvel::Rockets
