#pragma once

#include <unordered_map>
#include <vector>

#include "Rockets/IRocketsRepository.h"
#include "Rockets/WeaponTypeComparer.h"
#include "data-management/IDataRepositoryReader.h"

namespace Quorvel::Rockets {

// The three weapon tables, read once for the match. A row id that names no weapon type, a bad
// trajectory, a repeated row or a per-level column shorter than the highest research level is
// logged; the rest of the table is still read.
class RocketsRepository final : public IRocketsRepository,
                                public IOffendersRepository,
                                public IDefendersRepository {
public:
    // Checks the per-level columns against the data set's HighestRocketLevel.
    explicit RocketsRepository(const Quor::DataManagement::IDataRepositoryReader& reader);
    // `highestLevel` is the highest research level a rocket can reach: every per-level column
    // should hold at least that many entries.
    RocketsRepository(const Quor::DataManagement::IDataRepositoryReader& reader, int highestLevel);
    // Rows given directly (tests and tools); nothing is checked.
    explicit RocketsRepository(std::vector<RocketStaticData> rockets,
                               std::vector<OffenderData> offenders = {},
                               std::vector<DefenderData> defenders = {});

    // The highest rocket research level of the data set: the largest value that "Variables" or a
    // research's "Effects" row gives Cruise, IRBM or ICBM; at least 1.
    static int HighestRocketLevel(const Quor::DataManagement::IDataRepositoryReader& reader);

    const RocketStaticData& GetByType(WeaponType type) const override;
    const OffenderData& GetOffenderData(WeaponType type) const override;
    bool IsOffender(WeaponType type) const override;
    const DefenderData& GetDefenderData(WeaponType type) const override;
    bool IsDefender(WeaponType type) const override;

    // The "Rockets" rows in file order.
    const std::vector<RocketStaticData>& Rockets() const { return rockets_; }

private:
    template <class T>
    using ByType = std::unordered_map<WeaponType, T, WeaponTypeComparer, WeaponTypeComparer>;

    void ParseRockets(const Quor::DataManagement::IDataRepositoryReader& reader, int highestLevel);
    void ParseOffenders(const Quor::DataManagement::IDataRepositoryReader& reader, int highestLevel);
    void ParseDefenders(const Quor::DataManagement::IDataRepositoryReader& reader, int highestLevel);
    void IndexRockets();

    std::vector<RocketStaticData> rockets_;
    ByType<std::size_t> rocketIndex_;
    ByType<OffenderData> offenders_;
    ByType<DefenderData> defenders_;
};

}  // namespace Quorvel::Rockets
