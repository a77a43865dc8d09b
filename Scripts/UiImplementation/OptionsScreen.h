#pragma once

#include <memory>
#include <string>

#include <nlohmann/json_fwd.hpp>

#include "ColorPalette/ColorPalettePreset.h"
#include "Options/OptionsWindow.h"
#include "UiImplementation/ScreenOperations.h"

namespace Quorvel::UiImplementation {

// The options window as its template's buttons reach it: each operation by name.
class OptionsScreen final : public Options::OptionsWindow, public IScreenOperations {
public:
    using Options::OptionsWindow::OptionsWindow;

    bool Invoke(const std::string& operation, const nlohmann::json& argument) override;

    // The window on `root` from its template's values (the control sets and the confirmation
    // panel by node name; format in the header of Options.json's readers below). Throws
    // std::runtime_error naming what is missing or of the wrong kind.
    static OptionsScreen& Build(Engine::GameObject& root, const nlohmann::json& values,
                                const ColorPalette::ColorPalettePreset* palette,
                                Options::OptionsWindowServices services);
};

}  // namespace Quorvel::UiImplementation
