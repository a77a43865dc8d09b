#pragma once

#include <cstddef>
#include <functional>
#include <string>

#include "engine/Assets/AssetReference.h"

namespace Quor::AddressableHandles {

// Equality of asset references by runtime key (two empty references are equal, an empty
// and a non-empty one are not); the hash is the runtime key's. Serves as both the hash
// and the equality of unordered containers.
struct AssetReferenceComparer {
    bool Equals(const Quorvel::Engine::AssetReference& a, const Quorvel::Engine::AssetReference& b) const {
        if (a.IsEmpty() || b.IsEmpty()) {
            return a.IsEmpty() == b.IsEmpty();
        }
        return a.RuntimeKey() == b.RuntimeKey();
    }
    std::size_t GetHashCode(const Quorvel::Engine::AssetReference& reference) const {
        return std::hash<std::string>{}(reference.IsEmpty() ? std::string() : reference.RuntimeKey());
    }
    bool operator()(const Quorvel::Engine::AssetReference& a,
                    const Quorvel::Engine::AssetReference& b) const {
        return Equals(a, b);
    }
    std::size_t operator()(const Quorvel::Engine::AssetReference& reference) const {
        return GetHashCode(reference);
    }
};

}  // namespace Quor::AddressableHandles
