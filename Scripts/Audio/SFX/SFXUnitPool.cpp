/*
 * Lends out units and keeps the idle ones in a stack, so the unit returned last goes out first.
 */
#include "Audio/SFX/SFXUnitPool.h"

namespace Quorvel::Audio {

SFXUnitPool::SFXUnitPool(SourceFactory makeSource, int initialSize) : makeSource_(std::move(makeSource)) {
    for (int i = 0; i < initialSize; ++i) {
        free_.push_back(std::make_shared<SFXUnit>(makeSource_()));
        ++size_;
    }
}

std::shared_ptr<SFXUnit> SFXUnitPool::Spawn(std::shared_ptr<Engine::Audio::AudioClip> clip) {
    std::shared_ptr<SFXUnit> unit;
    if (free_.empty()) {
        unit = std::make_shared<SFXUnit>(makeSource_());
        ++size_;
    } else {
        unit = std::move(free_.back());
        free_.pop_back();
    }
    unit->OnSpawned(std::move(clip));
    return unit;
}

void SFXUnitPool::Despawn(const std::shared_ptr<SFXUnit>& unit) {
    if (!unit || !unit->IsSpawned()) {
        return;
    }
    // This clears the spawned flag, so a second Despawn of the same unit stops at the check above
    // and cannot list it twice.
    unit->OnDespawned();
    free_.push_back(unit);
}

}  // namespace Quorvel::Audio
