/*
 * Takes weapon views from the pools, binds each to a model id and path, and remembers which view
 * shows which model. The record holds weak pointers and pooled views get reused, so ViewOf checks
 * an entry before trusting it.
 */
#include "Rockets/View/Weapons/RocketsViewRepository.h"

#include <stdexcept>

#include <glm/common.hpp>

#include "engine/Scene/GameObject.h"

namespace Quorvel::Rockets::View {

RocketView& RocketsViewRepository::Create(int id, const WeaponTypeLevel& typeLevel,
                                          const Easings::Easing& trajectory) {
    auto& item = views_->Create(typeLevel);
    auto* view = item.GetGameObject().GetComponent<RocketView>();
    if (!view) {
        // Hands the item back before throwing, so a bad template does not keep it out of its pool.
        item.Dispose();
        throw std::logic_error("A weapon view template has no rocket view on its root");
    }
    view->SetModelId(id);
    view->SetTrajectory(trajectory);
    shown_[id] = view->weak_from_this();
    return *view;
}

RocketView* RocketsViewRepository::ViewOf(int modelId) const {
    auto it = shown_.find(modelId);
    if (it == shown_.end()) {
        return nullptr;
    }
    auto view = std::static_pointer_cast<RocketView>(it->second.lock());
    // A reused view can be listed under two ids. If the view of model 7 is given to model 9, both
    // entries lead to it, but its id is now 9, so asking for 7 yields null.
    return view && view->ModelId() == modelId && !view->IsWaitingForZombies() ? view.get() : nullptr;
}

// Erases only while the entry still leads to the given view, so a late call for an old view leaves
// its successor under the same id alone.
void RocketsViewRepository::Forget(int modelId, const RocketView* view) {
    auto it = shown_.find(modelId);
    if (it != shown_.end() && it->second.lock().get() == view) {
        shown_.erase(it);
    }
}

const std::shared_ptr<Engine::Material>& RocketsViewRepository::TintFor(const glm::vec4& color) {
    auto& material = tints_[{color.r, color.g, color.b, color.a}];
    if (!material) {
        // A lighter shade of the owner's colour, so a rocket stands out over its own land.
        material = std::make_shared<Engine::Material>("Weapon", "Unit");
        // Moves each channel 45% of the way to white and keeps alpha: 0.2 becomes 0.2 * 0.55 +
        // 0.45 = 0.56.
        material->SetColor(glm::vec4(glm::mix(glm::vec3(color), glm::vec3(1.0f), 0.45f), color.a));
    }
    return material;
}

}  // namespace Quorvel::Rockets::View
