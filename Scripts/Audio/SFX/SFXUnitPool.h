#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "Audio/SFX/SFXUnit.h"

namespace Quorvel::Audio {

// The free units of one controller: made ahead, and one more whenever none is free.
class SFXUnitPool {
public:
    using SourceFactory = std::function<std::shared_ptr<Engine::Audio::AudioSource>()>;

    SFXUnitPool(SourceFactory makeSource, int initialSize);

    std::shared_ptr<SFXUnit> Spawn(std::shared_ptr<Engine::Audio::AudioClip> clip);
    // Ignores a unit that is not out.
    void Despawn(const std::shared_ptr<SFXUnit>& unit);

    std::size_t FreeCount() const { return free_.size(); }
    std::size_t Size() const { return size_; }

private:
    SourceFactory makeSource_;
    std::vector<std::shared_ptr<SFXUnit>> free_;
    std::size_t size_ = 0;
};

}  // namespace Quorvel::Audio
