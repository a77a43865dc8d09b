/*
 * Loads the authored credits from JSON and applies them to pooled text lines. FromJson keeps the
 * valid entries and formats, the proxy indexes the formats by entry type, and CreditsText::Setup
 * looks up the format of its entry to set text, colour, font size and height. Faulty entries and
 * missing formats are logged, and the remaining credits still show.
 */
#include "UiImplementation/Windows/Credits/CreditsContent.h"

#include <cmath>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "ColorPalette/ColorPalettePreset.h"
#include "engine/Localization/LocalizationManager.h"
#include "engine/Scene/GameObject.h"
#include "engine/UI/Label.h"
#include "engine/UI/RectTransform.h"
#include "logging/QuorLog.h"

namespace Quorvel::UiImplementation::Credits {

using Utilities::Logging::QuorLog;

namespace {

// Indexed by the value of CreditsEntryType, in both directions. A new type needs its name at the
// matching position here and a higher bound in both ParseType and CreditsEntryTypeName.
constexpr const char* TYPE_NAMES[] = {"Function", "Name", "Title", "Spacer"};

// Names must match exactly, case included; on failure `type` is left untouched.
bool ParseType(const nlohmann::json& value, CreditsEntryType& type) {
    if (!value.is_string()) {
        return false;
    }
    for (int i = 0; i < 4; ++i) {
        if (value.get<std::string>() == TYPE_NAMES[i]) {
            type = static_cast<CreditsEntryType>(i);
            return true;
        }
    }
    return false;
}

// Callers pass the field's own default as the fallback, so a missing, non-numeric or infinite
// value leaves the format as the struct defines it.
float FiniteNumber(const nlohmann::json& values, const char* key, float fallback) {
    if (!values.contains(key) || !values[key].is_number()) {
        return fallback;
    }
    const float value = values[key].get<float>();
    return std::isfinite(value) ? value : fallback;
}

}  // namespace

const char* CreditsEntryTypeName(CreditsEntryType type) {
    const auto index = static_cast<int>(type);
    // The range check keeps a value cast from outside the enum from reading past the table.
    return index >= 0 && index < 4 ? TYPE_NAMES[index] : "Unknown";
}

CreditsContentRepository CreditsContentRepository::FromJson(const nlohmann::json& values) {
    CreditsContentRepository repository;
    if (!values.is_object()) {
        QuorLog::Error("The credits content is not a JSON object; the credits are empty");
        return repository;
    }
    if (values.contains("entries") && values["entries"].is_array()) {
        for (const auto& entry : values["entries"]) {
            CreditsEntry made;
            // The order matters: value() throws on anything but an object, and reading a key of a
            // const object requires that the key exists. A missing type becomes a JSON null, which
            // ParseType rejects.
            if (!entry.is_object() || !entry.contains("term") || !entry["term"].is_string() ||
                !ParseType(entry.value("type", nlohmann::json()), made.EntryType)) {
                QuorLog::Error("A credits entry is not {\"term\", \"type\"}; left out");
                continue;
            }
            made.TranslationId = entry["term"].get<std::string>();
            repository.CreditsEntries.push_back(std::move(made));
        }
    }
    // A missing or non-array list is passed over without a log, as for the entries; the lines then
    // find no format in GetTextFormat.
    if (values.contains("formats") && values["formats"].is_array()) {
        for (const auto& format : values["formats"]) {
            CreditsTextFormat made;
            if (!format.is_object() || !ParseType(format.value("type", nlohmann::json()), made.EntryType)) {
                QuorLog::Error("A credits format names no entry type; left out");
                continue;
            }
            made.FontSize = FiniteNumber(format, "fontSize", made.FontSize);
            made.ColorId = format.value("color", std::string());
            made.YSize = FiniteNumber(format, "ySize", made.YSize);
            made.AdditionalAngle = FiniteNumber(format, "angle", made.AdditionalAngle);
            repository.TextFormats.push_back(std::move(made));
        }
    }
    return repository;
}

CreditsContentProxy::CreditsContentProxy(CreditsContentRepository repository)
    : repository_(std::move(repository)) {
    // Reads the member, because the parameter has already been moved from. emplace does not
    // overwrite, which is what makes the first of two formats win.
    for (const auto& format : repository_.TextFormats) {
        if (!textFormatsLookup_.emplace(format.EntryType, format).second) {
            QuorLog::Error(fmt::format("Two credits formats for the entry type {}; the first is used",
                                       CreditsEntryTypeName(format.EntryType)));
        }
    }
}

const CreditsTextFormat* CreditsContentProxy::GetTextFormat(CreditsEntryType type) const {
    const auto found = textFormatsLookup_.find(type);
    if (found == textFormatsLookup_.end()) {
        QuorLog::Error(fmt::format("Entry of type: {} not found in credits content repository.",
                                   CreditsEntryTypeName(type)));
        return nullptr;
    }
    // Points into the proxy's own map, which is filled only in the constructor, so it stays valid
    // as long as the proxy lives.
    return &found->second;
}

// Can run again on a reused line: the text is replaced in every case, but without a format the
// colour, font size and height stay as they were.
void CreditsText::Setup(const CreditsEntry& entry) {
    translationId_ = entry.TranslationId;
    const auto* format = proxy_ ? proxy_->GetTextFormat(entry.EntryType) : nullptr;
    // Without a format the line stays empty (it still takes its place on the wheel).
    text_->SetText(format && localization_ && !entry.TranslationId.empty()
                       ? localization_->GetTranslation(entry.TranslationId)
                       : std::string());
    if (!format) {
        return;
    }
    if (palette_) {
        text_->SetColor(palette_->GetColor(format->ColorId));
    }
    text_->SetFontSize(format->FontSize);
    if (auto* rect = GetGameObject().GetComponent<Engine::UI::RectTransform>()) {
        // Only the height comes from the format; the width is kept. An entry with an empty term
        // still gets this height, so it works as a gap.
        rect->SetSize({rect->Size().x, format->YSize});
    }
}

}  // namespace Quorvel::UiImplementation::Credits
