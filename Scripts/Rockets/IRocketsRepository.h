#pragma once

#include "Rockets/DefenderData.h"
#include "Rockets/OffenderData.h"
#include "Rockets/RocketStaticData.h"

namespace Quorvel::Rockets {

// The "Rockets" rows by weapon type.
class IRocketsRepository {
public:
    virtual ~IRocketsRepository() = default;
    // Throws std::out_of_range for a type without a row.
    virtual const RocketStaticData& GetByType(WeaponType type) const = 0;
};

// The "Offenders" rows by weapon type; a row stays at its address for the repository's life.
class IOffendersRepository {
public:
    virtual ~IOffendersRepository() = default;
    // Throws std::out_of_range for a type without a row: ask IsOffender first where one may lack it.
    virtual const OffenderData& GetOffenderData(WeaponType type) const = 0;
    virtual bool IsOffender(WeaponType type) const = 0;
};

// The "Defenders" rows by weapon type; a row stays at its address for the repository's life.
class IDefendersRepository {
public:
    virtual ~IDefendersRepository() = default;
    // Throws std::out_of_range for a type without a row: ask IsDefender first where one may lack it.
    virtual const DefenderData& GetDefenderData(WeaponType type) const = 0;
    virtual bool IsDefender(WeaponType type) const = 0;
};

}  // namespace Quorvel::Rockets
