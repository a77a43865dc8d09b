#include "ColorPalette/UiPainter.h"

#include "engine/Scene/GameObject.h"
#include "engine/UI/Graphic.h"
#include "logging/QuorLog.h"

namespace Quorvel::ColorPalette {

using Utilities::Logging::QuorLog;

void UiPainter::Construct(const ColorPalettePreset& colorPalette) {
    if (colorPalette.HasColorWithId(_colorId)) {
        _mode = UiPainterMode::Graphic;
        _color = colorPalette.GetColor(_colorId);
    } else if (colorPalette.HasGroupWithId(_colorId)) {
        _mode = UiPainterMode::Selectable;
        _colorBlock = colorPalette.GetColorBlock(_colorId);
    }
}

void UiPainter::RecolorUi() {
    auto& object = GetGameObject();
    if (_mode == UiPainterMode::Selectable) {
        if (auto* selectable = object.GetComponent<Engine::UI::Selectable>()) {
            selectable->SetColors(_colorBlock);
        } else {
            QuorLog::Error("Ui painter on object " + object.Name() + " is in button mode but no button was found.");
        }
    } else if (_mode == UiPainterMode::Graphic) {
        if (auto* graphic = object.GetComponent<Engine::UI::Graphic>()) {
            graphic->SetColor(_color);
        } else {
            QuorLog::Error("Ui painter on object " + object.Name() + " is in graphic mode but no graphic was found.");
        }
    }
}

}  // namespace Quorvel::ColorPalette
