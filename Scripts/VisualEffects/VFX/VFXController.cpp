/*
 * Tracks each unit from Create until it finishes, is disposed elsewhere or the controller itself
 * is disposed. A record pairs the raw unit pointer with a weak handle and the generation at
 * creation, and both are checked before the controller acts on the unit.
 */
#include "VisualEffects/VFX/VFXController.h"

#include "logging/QuorLog.h"

namespace Quorvel::VisualEffects {

using Utilities::Logging::QuorLog;

VFXController::VFXController(std::shared_ptr<VFXRepository> factory,
                             std::shared_ptr<Quor::QuorTime::Update::ILoopManager> loopManager,
                             std::weak_ptr<Engine::GameObject> parent)
    : factory_(std::move(factory)), loopManager_(std::move(loopManager)) {
    aliveUnits_.reserve(256);
    if (auto under = parent.lock()) {
        nullObject_ = under->CreateChild("Missing effect");
        nullObject_->SetActive(false);
        nullUnit_ = &nullObject_->AddComponent<VFXUnit>();
    }
    if (loopManager_) {
        loopManager_->Subscribe(*this);
    }
}

VFXController::~VFXController() {
    if (loopManager_) {
        loopManager_->Detach(*this);
    }
}

VFXUnit& VFXController::Create(const std::string& id) {
    VFXUnit* unit = factory_ ? factory_->Create(id) : nullptr;
    if (!unit) {
        QuorLog::Error("There is no visual effect " + id + "; nothing is shown");
        if (!nullUnit_) {
            // Without a scene to keep it in, the stand-in is a unit of its own, never shown.
            static VFXUnit detached;
            return detached;
        }
        // All unknown ids share this one unit. It never enters the alive list, so the update loop
        // does not touch it.
        return *nullUnit_;
    }
    // The generation is read after the spawn has raised it, so it marks this spawn and stops
    // matching once the unit is spawned again.
    aliveUnits_.push_back(Alive{unit, unit->weak_from_this(), unit->Generation()});
    return *unit;
}

void VFXController::OnUpdate(float) {
    // Walking from the back means an erase shifts only entries that were already visited.
    for (std::size_t k = aliveUnits_.size(); k-- > 0;) {
        Alive& alive = aliveUnits_[k];
        const auto handle = alive.Handle.lock();
        // The handle must be tested first, because the raw pointer may dangle once the component
        // is gone.
        if (!handle || handle->IsDestroyed() || !alive.Unit->IsSpawned() ||
            alive.Unit->Generation() != alive.Generation) {
            // Returned early by its user (and perhaps spawned again for someone else).
            aliveUnits_.erase(aliveUnits_.begin() + static_cast<std::ptrdiff_t>(k));
            continue;
        }
        // The unit is taken out of the entry here because the erase below invalidates `alive`.
        VFXUnit& unit = *alive.Unit;
        if (unit.ShouldBeDespawned() || !unit.AnyAliveParticles()) {
            aliveUnits_.erase(aliveUnits_.begin() + static_cast<std::ptrdiff_t>(k));
            unit.Dispose();
            continue;
        }
        if (auto* target = unit.FollowTarget()) {
            unit.SetRotation(target->Rotation());
            unit.SetPosition(target->Position());
        }
    }
}

void VFXController::Dispose() {
    if (disposed_) {
        return;
    }
    disposed_ = true;
    if (loopManager_) {
        loopManager_->Unsubscribe(*this);
    }
    // The list is moved out first, so nothing that happens during a unit's disposal can change the
    // sequence being walked.
    auto units = std::move(aliveUnits_);
    aliveUnits_.clear();
    for (auto& alive : units) {
        const auto handle = alive.Handle.lock();
        // A different generation means the unit now belongs to a later spawn and must be left
        // alone. One that is merely despawned needs no test, as its own Dispose ignores it.
        if (handle && !handle->IsDestroyed() && alive.Unit->Generation() == alive.Generation) {
            alive.Unit->Dispose();
        }
    }
}

}  // namespace Quorvel::VisualEffects
