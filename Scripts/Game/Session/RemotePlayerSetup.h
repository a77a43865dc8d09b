#pragma once

#include <cstdint>

#include "Rockets/WeaponType.h"
#include "mvrp/Serialization/ByteArrayConverter.h"
#include "mvrp/Serialization/Bytes.h"

namespace Quorvel::Game::Session {

// One computer-controlled opponent of a match.
struct RemotePlayerSetup {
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
