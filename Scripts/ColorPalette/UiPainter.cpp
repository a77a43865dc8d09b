/*
 * Turns an authored id into stored paint values, then applies them to a component on the same
 * object. Painting reads only the stored mode, colour and block, so palette values show only if
 * Construct ran before RecolorUi.
 */
#include "ColorPalette/UiPainter.h"

#include "engine/Scene/GameObject.h"
#include "engine/UI/Graphic.h"
#include "engine/UI/Selectable.h"
#include "logging/QuorLog.h"

namespace Quorvel::ColorPalette {

using Utilities::Logging::QuorLog;

void UiPainter::Construct(const ColorPalettePreset& colorPalette) {
    // Each lookup is tested first, because a failed get logs an error and returns magenta. An id
    // that names both a colour and a block is treated as a colour.
    if (colorPalette.HasColorWithId(colorId_)) {
        mode_ = UiPainterMode::Graphic;
        color_ = colorPalette.GetColor(colorId_);
    } else if (colorPalette.HasGroupWithId(colorId_)) {
        mode_ = UiPainterMode::Selectable;
        colorBlock_ = colorPalette.GetColorBlock(colorId_);
    }
}

void UiPainter::RecolorUi() {
    auto& object = GetGameObject();
    if (mode_ == UiPainterMode::Selectable) {
        if (auto* selectable = object.GetComponent<Engine::UI::Selectable>()) {
            selectable->SetColors(colorBlock_);
        } else {
            QuorLog::Error("Ui painter on object " + object.Name() +
                           " is in button mode but no button was found.");
        }
    } else if (mode_ == UiPainterMode::Graphic) {
        if (auto* graphic = object.GetComponent<Engine::UI::Graphic>()) {
            graphic->SetColor(color_);
        } else {
            QuorLog::Error("Ui painter on object " + object.Name() +
                           " is in graphic mode but no graphic was found.");
        }
    }
}

}  // namespace Quorvel::ColorPalette
