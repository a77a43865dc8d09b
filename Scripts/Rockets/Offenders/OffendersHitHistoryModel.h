#pragma once

#include "Rockets/Offenders/IOffendersHitHistory.h"
#include "mvrp/Model/CollectionProperty.h"
#include "mvrp/Serialization/SerializableModel.h"

namespace Quorvel::Rockets::Offenders {

// Saved: "HitHistory" (count, then point x, y, z and radius per impact) and "DirtyBombHits"
// (count, then position x, y, z, the two angles and the scale per warhead).
class OffendersHitHistoryModel final
    : public Quor::MVRP::Serialization::SerializableModel<OffendersHitHistoryModel, IOffendersHitHistory> {
public:
    explicit OffendersHitHistoryModel(int id = 0);

    Quor::Reactive::ReactiveCollection<HitHistoryEntry>& HitHistory() override {
        return _hitHistory.Collection();
    }
    Quor::Reactive::ReactiveCollection<DirtyBombHitEntry>& DirtyBombHits() override {
        return _dirtyBombHits.Collection();
    }

    Quor::MVRP::Model::CollectionProperty<HitHistoryEntry> _hitHistory;
    Quor::MVRP::Model::CollectionProperty<DirtyBombHitEntry> _dirtyBombHits;
};

}  // namespace Quorvel::Rockets::Offenders
