/*
 * Lends pooled sound units to callers and takes them back when they fall silent. Each loan is
 * recorded in `running_` together with the unit's generation, and the caller gets a handle
 * carrying the same number. Handles, the update and disposal compare that number before touching a
 * unit, so an old loan cannot disturb a newer one. The controller must be owned by a shared
 * pointer, because handles refer to it weakly.
 */
#include "Audio/SFX/SFXController.h"

#include "engine/Scene/GameObject.h"

namespace Quorvel::Audio {

namespace {

// The caller's hold on one generation of a unit.
class SFXHandle final : public ISFX {
public:
    // `generation_` is read through `unit_`, which works only because `unit_` is declared, and so
    // initialised, first.
    SFXHandle(std::weak_ptr<SFXController> controller, std::shared_ptr<SFXUnit> unit)
        : controller_(std::move(controller)), unit_(std::move(unit)), generation_(unit_->Generation()) {}

    void SetPitch(float pitch) override {
        if (Current()) {
            unit_->Source().SetPitch(pitch);
        }
    }
    void Play() override {
        if (Current()) {
            unit_->Source().Play();
        }
    }
    void Stop() override {
        if (Current()) {
            unit_->Source().Stop();
        }
    }
    void Dispose() override {
        if (!Current()) {
            return;
        }
        // The weak reference lets a handle outlive the controller; disposing it then does nothing.
        if (auto controller = controller_.lock()) {
            controller->Return(unit_, generation_);
        }
    }

private:
    // A handle taken at generation 4 goes dead once its unit is back in the pool or reports
    // another generation, such as 5.
    bool Current() const { return unit_->IsSpawned() && unit_->Generation() == generation_; }

    std::weak_ptr<SFXController> controller_;
    std::shared_ptr<SFXUnit> unit_;
    std::uint64_t generation_;
};

}  // namespace

SFXController::SFXController(std::shared_ptr<Quor::QuorTime::Update::ILoopManager> loop,
                             std::unique_ptr<SFXUnitPool> pool)
    : loop_(std::move(loop)), pool_(std::move(pool)) {
    if (loop_) {
        loop_->SubscribeTimeDependant(*this);
    }
}

// The loop was given a reference to this object, so it must be detached before the object goes
// away.
SFXController::~SFXController() {
    if (loop_) {
        loop_->Detach(*this);
    }
}

// `entry` points into `running_`, so use it only until that list next changes. The generation is
// read after the pool's spawn, so the record and the handle agree.
std::shared_ptr<ISFX> SFXController::Spawn(std::shared_ptr<AudioClip> clip, bool loop, Running*& entry) {
    auto unit = pool_->Spawn(std::move(clip));
    unit->SetLoop(loop);
    running_.push_back(Running{unit, unit->Generation(), {}, false});
    entry = &running_.back();
    return std::make_shared<SFXHandle>(weak_from_this(), std::move(unit));
}

std::shared_ptr<ISFX> SFXController::GetSFX(std::shared_ptr<AudioClip> clip, bool loop) {
    Running* entry = nullptr;
    auto handle = Spawn(std::move(clip), loop, entry);
    // Each overload sets the blend itself, so a reused unit does not depend on its previous use.
    entry->Unit->Source().SetSpatialBlend(0.0f);
    return handle;
}

std::shared_ptr<ISFX> SFXController::GetSFX(std::shared_ptr<AudioClip> clip, const glm::vec3& position,
                                            bool loop) {
    Running* entry = nullptr;
    auto handle = Spawn(std::move(clip), loop, entry);
    entry->Unit->Source().SetPosition(position);
    entry->Unit->Source().SetSpatialBlend(1.0f);
    return handle;
}

std::shared_ptr<ISFX> SFXController::GetSFX(std::shared_ptr<AudioClip> clip,
                                            const std::shared_ptr<Engine::GameObject>& followTarget,
                                            bool loop) {
    Running* entry = nullptr;
    auto handle = Spawn(std::move(clip), loop, entry);
    entry->Follow = followTarget;
    entry->Following = true;
    if (followTarget && !followTarget->IsDestroyed()) {
        entry->Unit->Source().SetPosition(followTarget->GetTransform().Position());
    }
    entry->Unit->Source().SetSpatialBlend(1.0f);
    return handle;
}

// The record stays in `running_`; the next update finds that it no longer matches and drops it.
void SFXController::Return(const std::shared_ptr<SFXUnit>& unit, std::uint64_t generation) {
    if (unit && unit->IsSpawned() && unit->Generation() == generation) {
        pool_->Despawn(unit);
    }
}

void SFXController::OnUpdate(float) {
    // Walks backwards so that erasing is harmless: removing index 1 of 3 shifts index 2 down, and
    // that one was already visited.
    for (std::size_t i = running_.size(); i-- > 0;) {
        auto& entry = running_[i];
        const bool same = entry.Unit->IsSpawned() && entry.Unit->Generation() == entry.Generation;
        // A unit that was never played counts as finished here. If the loan is stale, only the
        // record is dropped, since the unit may already serve someone else.
        if (!same || !entry.Unit->IsPlaying()) {
            if (same) {
                pool_->Despawn(entry.Unit);
            }
            running_.erase(running_.begin() + static_cast<std::ptrdiff_t>(i));
            continue;
        }
        if (entry.Following) {
            auto target = entry.Follow.lock();
            // When the target is gone, the sound plays on from its last position.
            if (target && !target->IsDestroyed()) {
                entry.Unit->Source().SetPosition(target->GetTransform().Position());
            }
        }
    }
}

std::vector<std::string> SFXController::PlayingClips() const {
    std::vector<std::string> names;
    for (const auto& entry : running_) {
        const auto& source = entry.Unit->Source();
        // The generation check keeps a reused unit from being listed again for its older record.
        if (entry.Unit->Generation() == entry.Generation && source.IsPlaying() && source.Clip()) {
            names.push_back(source.Clip()->Name());
        }
    }
    return names;
}

void SFXController::Dispose() {
    if (disposed_) {
        return;
    }
    disposed_ = true;
    if (loop_) {
        loop_->UnsubscribeTimeDependant(*this);
    }
    for (auto& entry : running_) {
        // `Return` skips units already handed back through their handles, so none is despawned
        // twice.
        Return(entry.Unit, entry.Generation);
    }
    running_.clear();
}

}  // namespace Quorvel::Audio
