#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "engine/Pooling/IPoolable.h"
#include "engine/Scene/Component.h"

namespace Quorvel::ColorPalette {
class ColorPalettePreset;
}
namespace Quorvel::Engine::Localization {
class LocalizationManager;
}
namespace Quorvel::Engine::UI {
class Label;
}

namespace Quorvel::UiImplementation::Credits {

enum class CreditsEntryType { Function = 0, Name = 1, Title = 2, Spacer = 3 };
const char* CreditsEntryTypeName(CreditsEntryType type);

struct CreditsEntry {
    std::string TranslationId;
    CreditsEntryType EntryType = CreditsEntryType::Name;
};

struct CreditsTextFormat {
    CreditsEntryType EntryType = CreditsEntryType::Name;
    float FontSize = 20.0f;
    std::string ColorId;
    // Height of a line of this type in the scroll content.
    float YSize = 40.0f;
    // Wheel angle, in degrees, between a line of this type and the line before it.
    float AdditionalAngle = 5.0f;
};

// The authored credits: entries in order and one format per entry type.
struct CreditsContentRepository {
    std::vector<CreditsEntry> CreditsEntries;
    std::vector<CreditsTextFormat> TextFormats;
    // {"entries": [{"term": key, "type": "Name"}, ...], "formats": [{"type", "fontSize", "color",
    // "ySize", "angle"}, ...]}; a broken document or entry is logged and left out.
    static CreditsContentRepository FromJson(const nlohmann::json& values);
};

class CreditsContentProxy {
public:
    explicit CreditsContentProxy(CreditsContentRepository repository);
    const std::vector<CreditsEntry>& CreditsEntries() const { return repository_.CreditsEntries; }
    // Logs an error and gives nullptr for a type without a format.
    const CreditsTextFormat* GetTextFormat(CreditsEntryType type) const;

private:
    CreditsContentRepository repository_;
    std::map<CreditsEntryType, CreditsTextFormat> textFormatsLookup_;
};

// One pooled line of the credits.
class CreditsText final : public Engine::Component, public Engine::Pooling::IPoolable {
public:
    CreditsText(Engine::UI::Label& text, std::shared_ptr<const CreditsContentProxy> proxy,
                std::shared_ptr<const ColorPalette::ColorPalettePreset> palette,
                std::shared_ptr<Engine::Localization::LocalizationManager> localization)
        : text_(&text),
          proxy_(std::move(proxy)),
          palette_(std::move(palette)),
          localization_(std::move(localization)) {}

    void Setup(const CreditsEntry& entry);
    // The line's rotation on the wheel, degrees about the forward axis.
    float LocalAngle() const { return localAngle_; }
    void SetLocalAngle(float angle) { localAngle_ = angle; }
    const std::string& TranslationId() const { return translationId_; }

    void OnSpawned() override {}
    void OnDespawned() override {}

private:
    Engine::UI::Label* text_;
    std::shared_ptr<const CreditsContentProxy> proxy_;
    std::shared_ptr<const ColorPalette::ColorPalettePreset> palette_;
    std::shared_ptr<Engine::Localization::LocalizationManager> localization_;
    std::string translationId_;
    float localAngle_ = 0.0f;
};

}  // namespace Quorvel::UiImplementation::Credits
