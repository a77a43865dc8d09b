/*
 * Applies the same combining rules in two directions: Apply takes one step down from a parent's
 * result, while Combined walks up from an object to the root. Both pass over disabled groups.
 * Stored alphas stay within 0..1, so their products do too.
 */
#include "engine/UI/CanvasGroup.h"

#include <cmath>

#include "engine/Scene/GameObject.h"
#include "logging/QuorLog.h"

namespace Quorvel::Engine::UI {

void CanvasGroup::SetAlpha(float alpha) {
    // NaN fails both comparisons of the clamp below and would be stored, so it is turned away
    // first.
    if (std::isnan(alpha)) {
        Utilities::Logging::QuorLog::Error("A canvas group's alpha is not a number; it stays " +
                                           std::to_string(alpha_));
        return;
    }
    alpha_ = alpha < 0.0f ? 0.0f : (alpha > 1.0f ? 1.0f : alpha);
}

CanvasGroup::Effect CanvasGroup::Apply(const Effect& parent) const {
    if (!Enabled()) {
        return parent;
    }
    // A default Effect allows everything, which cuts off the groups above.
    const Effect above = ignoreParentGroups_ ? Effect{} : parent;
    return Effect{above.Alpha * alpha_, above.Interactable && interactable_,
                  above.BlocksRaycasts && blocksRaycasts_};
}

CanvasGroup::Effect CanvasGroup::Combined(const GameObject& object) {
    // Groups nearest the object first: the first that ignores its parents ends the walk.
    Effect effect;
    for (const GameObject* o = &object; o; o = o->Parent()) {
        const auto* group = o->GetComponent<CanvasGroup>();
        if (!group || !group->Enabled()) {
            continue;
        }
        // Two nested groups at 0.5 give 0.25.
        effect.Alpha *= group->alpha_;
        effect.Interactable = effect.Interactable && group->interactable_;
        effect.BlocksRaycasts = effect.BlocksRaycasts && group->blocksRaycasts_;
        // Tested after this group's own values are taken in, so only the groups above it are left
        // out.
        if (group->ignoreParentGroups_) {
            break;
        }
    }
    return effect;
}

}  // namespace Quorvel::Engine::UI
