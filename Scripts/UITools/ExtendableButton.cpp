/*
 * Feeds a button's visual state to subscribers and uses that to recolour a graphic below the
 * button. On Awake the graphic's component finds the button among its parents and subscribes; each
 * state then selects one colour of its block.
 */
#include "UITools/ExtendableButton.h"

#include "engine/Scene/GameObject.h"
#include "engine/UI/Graphic.h"
#include "logging/QuorLog.h"

namespace Quorvel::UITools {

using Engine::UI::SelectionState;

Quor::Reactive::Subscription ExtendableButton::SubscribeStateChanged(
    std::function<void(SelectionState)> handler) {
    // Must run before the next line, which moves the handler away and would leave it empty.
    handler(CurrentState());
    return StateChanged().Subscribe(std::move(handler));
}

void ButtonGraphic::Awake() {
    auto& object = GetGameObject();
    auto* button = object.GetComponentInParent<ExtendableButton>(true);
    auto* graphic = object.GetComponent<Engine::UI::Graphic>();
    if (!button) {
        Utilities::Logging::QuorLog::Error("No ExtendableButton component in parent of " + object.Name() +
                                           "!");
        // Returning here leaves subscription_ empty, as there is no button to follow.
        Destroy();
        return;
    }
    // The handler holds the graphic weakly, so it neither keeps it alive nor touches it once gone.
    // Without a graphic the pointer is empty and every state is ignored.
    subscription_ = button->SubscribeStateChanged(
        [this, graphic = graphic ? graphic->weak_from_this()
                                 : std::weak_ptr<Engine::Component>()](SelectionState state) {
            auto live = graphic.lock();
            if (!live) {
                return;
            }
            // Opaque black remains only for a state outside the five cases.
            glm::vec4 color(0.0f, 0.0f, 0.0f, 1.0f);
            switch (state) {
                case SelectionState::Normal:
                    color = colorBlock_.NormalColor;
                    break;
                case SelectionState::Highlighted:
                    color = colorBlock_.HighlightedColor;
                    break;
                case SelectionState::Pressed:
                    color = colorBlock_.PressedColor;
                    break;
                case SelectionState::Selected:
                    color = colorBlock_.SelectedColor;
                    break;
                case SelectionState::Disabled:
                    color = colorBlock_.DisabledColor;
                    break;
            }
            // The cast is valid because the weak pointer was taken from a Graphic.
            static_cast<Engine::UI::Graphic&>(*live).SetColor(color);
        });
}

}  // namespace Quorvel::UITools
