/*
 * Reads treaty colours as palette ids, resolves them once and lends them to pacts by treaty id.
 * Load fills a TreatyColors, the provider's constructor turns it into a stack of colours, and
 * GetColor and ReturnColor then move colours between that stack and the map of loans. A pact that
 * ends has to pass through ReturnColor, or its colour stays out of the pool.
 */
#include "UiImplementation/Widgets/TreatyColorProvider.h"

#include <fstream>

#include <nlohmann/json.hpp>

#include "Diplomacy/ITreaty.h"
#include "logging/QuorLog.h"

namespace Quorvel::UiImplementation {

using Utilities::Logging::QuorLog;

TreatyColors TreatyColors::Load(const std::filesystem::path& file) {
    TreatyColors colors;
    // With an error code, a failing file query gives false here instead of throwing.
    std::error_code failure;
    if (!std::filesystem::is_regular_file(file, failure)) {
        QuorLog::Error("The treaty colours " + file.string() + " are not a file; pacts get no pool colours");
        return colors;
    }
    std::ifstream in(file);
    // The last argument turns parse exceptions off; broken text gives a discarded value, tested
    // next.
    const auto values = nlohmann::json::parse(in, nullptr, false);
    if (values.is_discarded() || !values.is_object()) {
        QuorLog::Error("The treaty colours " + file.string() +
                       " are not a JSON object; pacts get no pool colours");
        return colors;
    }
    // A missing or non-string key leaves the struct's default in place.
    const auto text = [&values](const char* key, std::string& into) {
        if (values.contains(key) && values[key].is_string()) {
            into = values[key].get<std::string>();
        }
    };
    text("playerColor", colors.PlayerColor);
    text("noTreatyColor", colors.NoTreatyColor);
    text("deadColor", colors.DeadColor);
    if (values.contains("colors") && values["colors"].is_array()) {
        for (const auto& entry : values["colors"]) {
            if (entry.is_string()) {
                colors.Colors.push_back(entry.get<std::string>());
            } else {
                QuorLog::Error("The treaty colours " + file.string() +
                               " list a colour that is not a palette id");
            }
        }
    }
    return colors;
}

TreatyColorProvider::TreatyColorProvider(const TreatyColors& colors,
                                         const ColorPalette::ColorPalettePreset* palette) {
    const auto resolve = [palette](const std::string& id) {
        return palette ? palette->GetColor(id) : ColorPalette::ColorPalettePreset::Fallback;
    };
    player_ = resolve(colors.PlayerColor);
    pool_.reserve(colors.Colors.size());
    for (const auto& id : colors.Colors) {
        pool_.push_back(resolve(id));
    }
    noTreaty_ = resolve(colors.NoTreatyColor);
    dead_ = resolve(colors.DeadColor);
}

glm::vec4 TreatyColorProvider::GetColor(const Diplomacy::ITreaty& treaty, bool isPlayer) {
    if (isPlayer) {
        return player_;
    }
    // Looked up before the pool, so a pact keeps one colour over repeated calls.
    if (const auto lent = used_.find(treaty.Id()); lent != used_.end()) {
        return lent->second;
    }
    if (pool_.empty()) {
        // The insert fails for a pact already warned about, which keeps repeated calls from
        // flooding the log. Such a pact still gets a colour on a later call, once another pact has
        // returned one.
        if (!unlent_.insert(treaty.Id()).second) {
            return noTreaty_;
        }
        QuorLog::Warning("No treaty colour is left for pact " + std::to_string(treaty.Id()) +
                         "; it shows the no-pact colour");
        return noTreaty_;
    }
    const glm::vec4 color = pool_.back();
    pool_.pop_back();
    used_.emplace(treaty.Id(), color);
    return color;
}

void TreatyColorProvider::ReturnColor(const Diplomacy::ITreaty& treaty) {
    // Forgotten even without a loan, so the same id can be warned about again.
    unlent_.erase(treaty.Id());
    if (const auto lent = used_.find(treaty.Id()); lent != used_.end()) {
        pool_.push_back(lent->second);
        used_.erase(lent);
    }
}

}  // namespace Quorvel::UiImplementation
