#pragma once

#include <memory>

#include "Data/ScriptableData/AnimationCurve.h"
#include "Rockets/RocketsRepository.h"
#include "di/IInstaller.h"

namespace Quorvel::Rockets {

// Binds a match's weapon tables, its flight paths and the nations' attack command.
class RocketsInstaller final : public Quor::DI::IInstaller {
public:
    // The authored shapes of the flight paths, in world units of the shipped globe (radius 5).
    struct Movement {
        // Height of a rocket's arc over the globe distance, and how steeply it climbs (0 to 1).
        Data::ScriptableData::AnimationCurve MaximumHeight;
        Data::ScriptableData::AnimationCurve Steepness;
        // Cruising height of planes.
        float PlaneHeight = 0.0f;
        // Distance of the directional path's control point from its origin.
        float DirectionalStrength = 0.0f;

        static Movement Shipped();
    };

    // Without `tables`, the weapon tables are read from the bound data repository.
    explicit RocketsInstaller(std::shared_ptr<RocketsRepository> tables = nullptr,
                              Movement movement = Movement::Shipped())
        : tables_(std::move(tables)), movement_(std::move(movement)) {}

    // RocketsRepository as IRocketsRepository, IOffendersRepository and IDefendersRepository;
    // every path strategy and TrajectoryProvider, also as ITrajectoryProvider (ITrajectorizationStrategy
    // is the offensive one);
    // the attack command's factory under AttackCommand::Factory, the contract the nations look up.
    // The nations' defend commands come from the defence (Defenders::DefensiveRocketsInstaller): a
    // scope that binds no factory of them is logged, since its nations will have no such command.
    void InstallBindings(Quor::DI::Container& container) override;

private:
    std::shared_ptr<RocketsRepository> tables_;
    Movement movement_;
};

}  // namespace Quorvel::Rockets
