#include "Game/Session/MatchSeed.h"

#include "Game/Session/GameSessionDescriptionExtensions.h"

namespace Quorvel::Game::Session {

namespace {

// 32-bit FNV-1a: every byte moves the seed, and the same bytes give it on every platform.
template <class Bytes>
std::uint32_t Fnv1a(const Bytes& bytes) {
    std::uint32_t hash = 2166136261u;
    for (const auto byte : bytes) {
        hash ^= static_cast<std::uint8_t>(byte);
        hash *= 16777619u;
    }
    return hash;
}

}  // namespace

std::uint32_t MatchSeed(const IGameSessionDescription& description) {
    // An empty saved text is no saved match: the match starts new.
    if (const auto& saved = description.GameSave(); saved && !saved->empty()) {
        return Fnv1a(*saved);
    }
    return Fnv1a(GameSessionDescriptionExtensions::GetDescriptionBytes(description));
}

}  // namespace Quorvel::Game::Session
