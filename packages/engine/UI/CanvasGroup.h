#pragma once

#include "engine/Scene/Component.h"

namespace Quorvel::Engine {
class GameObject;
}

namespace Quorvel::Engine::UI {

// Settings for a whole UI subtree (a screen fades, a screen is made inert): alpha multiplies
// the colour of everything drawn below it; Interactable false makes every control below it
// disabled; BlocksRaycasts false lets the pointer pass through the subtree to what lies
// beneath. Groups above combine (alphas multiply, flags must all allow) unless a group
// ignores its parent groups. Switched off (component disabled), a group counts as absent.
// Screen controllers and transitions set it; the UI frame and the controls read it.
class CanvasGroup final : public Component {
public:
    float Alpha() const { return alpha_; }
    // Clamped to 0..1; a value that is not a number is logged and ignored.
    void SetAlpha(float alpha);
    bool Interactable() const { return interactable_; }
    void SetInteractable(bool interactable) { interactable_ = interactable; }
    bool BlocksRaycasts() const { return blocksRaycasts_; }
    void SetBlocksRaycasts(bool blocks) { blocksRaycasts_ = blocks; }
    bool IgnoreParentGroups() const { return ignoreParentGroups_; }
    void SetIgnoreParentGroups(bool ignore) { ignoreParentGroups_ = ignore; }

    // What the groups on an object and its parents allow.
    struct Effect {
        float Alpha = 1.0f;
        bool Interactable = true;
        bool BlocksRaycasts = true;
    };
    static Effect Combined(const GameObject& object);
    // This group applied below `parent` (what the groups above allow).
    Effect Apply(const Effect& parent) const;

private:
    float alpha_ = 1.0f;
    bool interactable_ = true;
    bool blocksRaycasts_ = true;
    bool ignoreParentGroups_ = false;
};

}  // namespace Quorvel::Engine::UI
