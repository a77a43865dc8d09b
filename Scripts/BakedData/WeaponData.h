#pragma once

#include <vector>

#include "BakedData/SpawnPoint.h"

namespace Quorvel::BakedData {

// The baked spawn points of one weapon, in authored order.
class WeaponData {
public:
    WeaponData() = default;
    explicit WeaponData(std::vector<SpawnPoint> spawnPoints) : spawnPoints_(std::move(spawnPoints)) {}

    static WeaponData Empty() { return WeaponData(); }

    const std::vector<SpawnPoint>& SpawnPoints() const { return spawnPoints_; }

private:
    std::vector<SpawnPoint> spawnPoints_;
};

}  // namespace Quorvel::BakedData
