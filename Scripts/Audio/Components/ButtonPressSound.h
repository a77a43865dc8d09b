#pragma once

#include <memory>

#include "Audio/SFX/ISFXFactory.h"
#include "engine/Scene/Component.h"
#include "reactive/Subscription.h"

namespace Quorvel::Engine {
class GameObject;
}

namespace Quorvel::Audio {

// On a button: every click plays the clip as an interface sound (the unit goes back by itself).
class ButtonPressSound final : public Engine::Component {
public:
    ButtonPressSound(std::shared_ptr<AudioClip> clip, std::shared_ptr<ISFXFactory> sfx)
        : clip_(std::move(clip)), sfx_(std::move(sfx)) {}

    // Puts one on every button under `root` (inactive ones too) that has none yet; how many.
    static int AttachToButtons(Engine::GameObject& root, const std::shared_ptr<AudioClip>& clip,
                               const std::shared_ptr<ISFXFactory>& sfx);

    // From now until the subscription ends, puts one on every button added under `root` of its
    // loaded scene (list rows made after start-up). A button must be under `root` when it is added.
    static Quor::Reactive::Subscription AttachToLaterButtons(Engine::GameObject& root,
                                                             std::shared_ptr<AudioClip> clip,
                                                             std::shared_ptr<ISFXFactory> sfx);

    void OnPointerClick();

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    std::shared_ptr<AudioClip> clip_;
    std::shared_ptr<ISFXFactory> sfx_;
    Quor::Reactive::Subscription clicked_;
};

}  // namespace Quorvel::Audio
