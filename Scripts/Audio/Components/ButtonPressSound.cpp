/*
 * Gives buttons a click sound: one pass covers those already under a root, a subscription to the
 * scene's added components covers later ones. Both skip an object that already has this component,
 * so using one after the other doubles no sound. Each component then listens to its own button
 * from Awake until OnDestroy.
 */
#include "Audio/Components/ButtonPressSound.h"

#include <vector>

#include "engine/Scene/GameObject.h"
#include "engine/Scene/Scene.h"
#include "engine/UI/Button.h"

namespace Quorvel::Audio {

int ButtonPressSound::AttachToButtons(Engine::GameObject& root, const std::shared_ptr<AudioClip>& clip,
                                      const std::shared_ptr<ISFXFactory>& sfx) {
    std::vector<Engine::UI::Button*> buttons;
    root.GetComponentsInChildren<Engine::UI::Button>(buttons, true);
    int attached = 0;
    for (auto* button : buttons) {
        auto& object = button->GetGameObject();
        // With five buttons of which two already carry the component, three are added and 3 is
        // returned.
        if (!object.GetComponent<ButtonPressSound>()) {
            object.AddComponent<ButtonPressSound>(clip, sfx);
            ++attached;
        }
    }
    return attached;
}

Quor::Reactive::Subscription ButtonPressSound::AttachToLaterButtons(Engine::GameObject& root,
                                                                    std::shared_ptr<AudioClip> clip,
                                                                    std::shared_ptr<ISFXFactory> sfx) {
    auto* scene = root.GetScene();
    if (!scene) {
        return {};
    }
    // Held weakly so the subscription doesn't keep the root alive; once the root is gone the
    // handler does nothing.
    std::weak_ptr<Engine::GameObject> under = root.shared_from_this();
    return scene->ComponentAdded().Subscribe(
        [under, clip = std::move(clip), sfx = std::move(sfx)](Engine::Component& component) {
            auto* button = dynamic_cast<Engine::UI::Button*>(&component);
            const auto top = under.lock();
            if (!button || !top) {
                return;
            }
            auto& object = button->GetGameObject();
            // The walk starts at the button's own object, so a button on the root itself counts
            // too. A button outside the root runs out of parents and stays silent.
            for (const auto* at = &object; at; at = at->Parent()) {
                if (at == top.get()) {
                    if (!object.GetComponent<ButtonPressSound>()) {
                        object.AddComponent<ButtonPressSound>(clip, sfx);
                    }
                    return;
                }
            }
        });
}

void ButtonPressSound::Awake() {
    if (auto* button = GetGameObject().GetComponent<Engine::UI::Button>()) {
        // The handler captures a bare `this`, so it must not outlive the component; OnDestroy ends
        // it.
        clicked_ = button->Clicked().Subscribe([this] { OnPointerClick(); });
    }
}

void ButtonPressSound::OnDestroy() {
    clicked_.Dispose();
}

void ButtonPressSound::OnPointerClick() {
    if (sfx_ && clip_) {
        sfx_->GetSFX(clip_, false)->Play();
    }
}

}  // namespace Quorvel::Audio
