#pragma once

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "mvrp/Attributes/Attributes.h"
#include "mvrp/Serialization/ISerializableModel.h"
#include "reactive/ReactiveCollection.h"

namespace Quorvel::Rockets::Offenders {

// One impact: where, how wide (radians about the globe's centre), and whether it shows its sphere.
struct HitHistoryEntry {
    glm::vec3 Point{0.0f};
    float Radius = 0.0f;
    // Not saved: an impact read back from a saved match shows its sphere.
    bool SpawnImpactSphere = true;
    friend bool operator==(const HitHistoryEntry&, const HitHistoryEntry&) = default;
};

// One dirty-bomb warhead left on the globe: local position, rotation about x and y (degrees)
// and uniform scale.
struct DirtyBombHitEntry {
    glm::vec3 Position{0.0f};
    glm::vec2 XyEulerAngles{0.0f};
    float Scale = 1.0f;
    friend bool operator==(const DirtyBombHitEntry&, const DirtyBombHitEntry&) = default;
};

// Every impact and dirty-bomb warhead of the match, one model per match. Both lists only grow.
// Observed collections: "HitHistory", "DirtyBombHits".
class IOffendersHitHistory : public Quor::MVRP::Serialization::ISerializableModel {
public:
    using Singleton = Quor::MVRP::Attributes::SingletonAttribute;
    virtual Quor::Reactive::ReactiveCollection<HitHistoryEntry>& HitHistory() = 0;
    virtual Quor::Reactive::ReactiveCollection<DirtyBombHitEntry>& DirtyBombHits() = 0;
};

}  // namespace Quorvel::Rockets::Offenders
