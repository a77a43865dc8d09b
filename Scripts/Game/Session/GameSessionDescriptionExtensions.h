#pragma once

#include <cstddef>

#include "Game/Session/IGameSessionDescription.h"
#include "mvrp/Serialization/Bytes.h"

namespace Quorvel::Game::Session {

// The fixed byte form of a description that opens every saved match (17 + 20 per opponent):
// superpower, two superweapons, hardcore byte, opponent count, then each opponent's five
// integers. The saved match text, bonus research and camera position are not part of it.
struct GameSessionDescriptionExtensions {
    static Quor::MVRP::Serialization::ByteBuffer GetDescriptionBytes(
        const IGameSessionDescription& description);
    // Reads the layout from the start of `buffer` into `description` and adds the bytes it
    // read to `index`. A buffer too short for the layout (or an opponent count it cannot
    // hold) throws EndOfDataException, a hardcore byte other than 0 or 1 std::out_of_range;
    // either leaves `description` unchanged.
    static void SetDescriptionBytes(IGameSessionDescription& description,
                                    const Quor::MVRP::Serialization::ByteBuffer& buffer, std::size_t& index);
};

}  // namespace Quorvel::Game::Session
