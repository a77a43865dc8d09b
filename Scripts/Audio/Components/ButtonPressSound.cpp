/*
 * Gives buttons a click sound: AttachToButtons adds the component, Awake subscribes it to its
 * button, and a click plays a unit from the factory when both clip and factory are set.
 */
#include "Audio/Components/ButtonPressSound.h"

#include <vector>

#include "engine/Scene/GameObject.h"
#include "engine/UI/Button.h"

namespace Quorvel::Audio {

int ButtonPressSound::AttachToButtons(Engine::GameObject& root, const std::shared_ptr<AudioClip>& clip,
                                      const std::shared_ptr<ISFXFactory>& sfx) {
    std::vector<Engine::UI::Button*> buttons;
    root.GetComponentsInChildren<Engine::UI::Button>(buttons, true);
    int attached = 0;
    for (auto* button : buttons) {
        auto& object = button->GetGameObject();
        // Skips buttons already served, so a click is not subscribed twice.
        if (!object.GetComponent<ButtonPressSound>()) {
            object.AddComponent<ButtonPressSound>(clip, sfx);
            ++attached;
        }
    }
    return attached;
}

void ButtonPressSound::Awake() {
    // Without a Button on the same object nothing is subscribed.
    if (auto* button = GetGameObject().GetComponent<Engine::UI::Button>()) {
        clicked_ = button->Clicked().Subscribe([this] { OnPointerClick(); });
    }
}

void ButtonPressSound::OnDestroy() {
    // The handler captures this, so it must not outlive the component.
    clicked_.Dispose();
}

void ButtonPressSound::OnPointerClick() {
    if (sfx_ && clip_) {
        sfx_->GetSFX(clip_, false)->Play();
    }
}

}  // namespace Quorvel::Audio
