/*
 * Builds a pool for each usable effect entry and spawns units from it by id. The constructor gives
 * every pool a builder that instantiates the template, finds or adds the unit and injects its
 * particle systems, sub-effects and loop manager.
 */
#include "VisualEffects/VFX/VFXRepository.h"

#include "VisualEffects/VFX/SubEffects.h"
#include "logging/QuorLog.h"

namespace Quorvel::VisualEffects {

using Utilities::Logging::QuorLog;

VFXRepository::VFXRepository(std::vector<VFXEntry> entries, std::weak_ptr<Engine::GameObject> parent,
                             std::shared_ptr<Quor::QuorTime::Update::ILoopManager> loopManager)
    : entries_(std::move(entries)) {
    for (const auto& entry : entries_) {
        // An entry without a template does not claim its id, so a later entry with the same id can
        // still get the pool.
        if (!entry.Effect || pools_.count(entry.Id)) {
            QuorLog::Error("The visual effect " + entry.Id +
                           " is authored twice or has no template; the first is used");
            continue;
        }
        auto effect = entry.Effect;
        auto builder = [effect, loopManager](Engine::GameObject& under) -> VFXUnit& {
            auto object = effect->Instantiate(under);
            auto* unit = object->GetComponent<VFXUnit>();
            if (!unit) {
                // A unit added here has no despawn time, so it finishes only when none of its
                // particle systems is alive.
                unit = &object->AddComponent<VFXUnit>();
            }
            std::vector<Engine::ParticleSystem*> particles;
            object->GetComponentsInChildren<Engine::ParticleSystem>(particles, true);
            std::vector<IParticleSubEffect*> subEffects;
            // Inactive children have to be collected too: a SubVFXToggler may hold its own object
            // inactive and can only switch it on if the unit updates it.
            object->GetComponentsInChildren<IParticleSubEffect>(subEffects, true);
            unit->Init(std::move(particles), std::move(subEffects), loopManager);
            return *unit;
        };
        pools_.emplace(entry.Id,
                       std::make_unique<VFXUnit::Pool>(parent, std::move(builder), entry.InitialCount));
    }
}

VFXUnit* VFXRepository::Create(const std::string& id) {
    auto it = pools_.find(id);
    return it == pools_.end() ? nullptr : it->second->Spawn();
}

const VFXUnit::Pool* VFXRepository::PoolOf(const std::string& id) const {
    auto it = pools_.find(id);
    return it == pools_.end() ? nullptr : it->second.get();
}

}  // namespace Quorvel::VisualEffects
