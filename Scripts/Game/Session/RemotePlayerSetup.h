#pragma once

#include <cstdint>

#include "Rockets/WeaponType.h"
#include "engine/Random/RandomSource.h"
#include "mvrp/Serialization/ByteArrayConverter.h"
#include "mvrp/Serialization/Bytes.h"

namespace Quorvel::Game::Session {

// One computer-controlled opponent of a match.
struct RemotePlayerSetup {
    // The upper bound (excluded) of the personality and strategy rolls.
    static constexpr std::int32_t RollBound = 2147483647;

    RemotePlayerSetup() = default;
    // Draws the personality roll, then the strategy roll, from the random source.
    RemotePlayerSetup(std::int32_t superpowerId, Rockets::WeaponType superweapon1,
                      Rockets::WeaponType superweapon2, Engine::IRandomSource& random)
        : SuperpowerId(superpowerId), Superweapon1(superweapon1), Superweapon2(superweapon2) {
        PersonalityRoll = random.Range(0, RollBound);
        StrategyRoll = random.Range(0, RollBound);
    }
    RemotePlayerSetup(std::int32_t superpowerId, Rockets::WeaponType superweapon1,
                      Rockets::WeaponType superweapon2, std::int32_t personalityRoll,
                      std::int32_t strategyRoll)
        : SuperpowerId(superpowerId),
          Superweapon1(superweapon1),
          Superweapon2(superweapon2),
          PersonalityRoll(personalityRoll),
          StrategyRoll(strategyRoll) {}

    std::int32_t SuperpowerId = 0;
    Rockets::WeaponType Superweapon1 = Rockets::WeaponType::None;
    Rockets::WeaponType Superweapon2 = Rockets::WeaponType::None;
    std::int32_t PersonalityRoll = 0;
    std::int32_t StrategyRoll = 0;

    friend bool operator==(const RemotePlayerSetup&, const RemotePlayerSetup&) = default;

    // The five fields as little-endian 32-bit integers (20 bytes).
    Quor::MVRP::Serialization::ByteBuffer GetBytes() const;
    void AppendBytes(Quor::MVRP::Serialization::ByteBuffer& out) const;
    static RemotePlayerSetup Deserialize(Quor::MVRP::Serialization::ByteArrayConverter& reader);
};

}  // namespace Quorvel::Game::Session
