#pragma once

#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "VisualEffects/VFX/VFXUnit.h"
#include "engine/Assets/ObjectTemplate.h"
#include "time/Update/ILoopManager.h"

namespace Quorvel::VisualEffects {

// One authored effect: the id callers pass, the template of its unit (whose root carries a
// VFXUnit) and how many instances its pool makes up front.
struct VFXEntry {
    std::string Id;
    std::shared_ptr<const Engine::ObjectTemplate> Effect;
    int InitialCount = 1;
};

// One pool per authored effect, its instances under `parent`.
class VFXRepository {
public:
    VFXRepository(std::vector<VFXEntry> entries, std::weak_ptr<Engine::GameObject> parent,
                  std::shared_ptr<Quor::QuorTime::Update::ILoopManager> loopManager);

    const std::vector<VFXEntry>& Entries() const { return entries_; }
    // A unit spawned from the pool of `id`; null when no entry has that id.
    VFXUnit* Create(const std::string& id);
    bool Has(const std::string& id) const { return pools_.count(id) != 0; }
    // The pool of `id`, or null.
    const VFXUnit::Pool* PoolOf(const std::string& id) const;

private:
    std::vector<VFXEntry> entries_;
    std::unordered_map<std::string, std::unique_ptr<VFXUnit::Pool>> pools_;
};

}  // namespace Quorvel::VisualEffects
