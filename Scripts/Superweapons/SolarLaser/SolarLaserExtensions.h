#pragma once

#include <glm/vec3.hpp>

#include "Superweapons/SolarLaser/ISolarLaser.h"

namespace Quorvel::Superweapons::SolarLaser {

class SolarLaserExtensions {
public:
    // The beam's ground point at an attack progress: the target at 0, `AttackLength` degrees on
    // along the great circle from the start through the target at 1, and on past 1. A target in
    // the start's direction (or a start at the centre) has no such circle: the beam then sweeps
    // from the target along a fixed tangent.
    static glm::vec3 GetAttackPosition(const glm::vec3& start, const glm::vec3& target, float attackLength,
                                       float progress);
    static glm::vec3 GetAttackPosition(const ISolarLaser& laser, float progress) {
        return GetAttackPosition(laser.StartPosition(), laser.Target(), laser.AttackLength(), progress);
    }
};

}  // namespace Quorvel::Superweapons::SolarLaser
