/*
 * Turns the authored icon list into a lookup from research to icon. Load reads the whole file and
 * passes its text to FromJson, which collects the usable pairs and hands them to the constructor.
 * Bad input is logged and skipped at each stage, so the caller gets a mapping that may be empty.
 */
#include "Research/Data/ResearchIconsMapping.h"

#include <fstream>
#include <sstream>

#include <nlohmann/json.hpp>

#include "logging/QuorLog.h"

namespace Quorvel::Research::Data {

ResearchIconsMapping::ResearchIconsMapping(const std::vector<ResearchIconPair>& pairs) {
    for (const auto& pair : pairs) {
        // emplace leaves an existing entry alone: for the pairs (A, x) and (A, y), A keeps x and
        // the second pair is only logged.
        if (!icons_.emplace(pair.Research, pair.Icon).second) {
            Utilities::Logging::QuorLog::Error("Research " + pair.Research +
                                               " is mapped to more than one icon; the first is kept");
        }
    }
}

ResearchIconsMapping ResearchIconsMapping::FromJson(std::string_view text) {
    std::vector<ResearchIconPair> pairs;
    // With exceptions turned off, malformed text gives a discarded value, which is not an object
    // and so ends in the error branch below.
    const auto document = nlohmann::json::parse(text, nullptr, false);
    const auto* icons = document.is_object() && document.contains("icons") ? &document.at("icons") : nullptr;
    if (!icons || !icons->is_array()) {
        Utilities::Logging::QuorLog::Error("The research icons are not a list of research and icon pairs");
        return ResearchIconsMapping(pairs);
    }
    for (const auto& entry : *icons) {
        // The presence checks come first because at() throws on a missing key. An entry whose icon
        // is a number, say, is dropped while its neighbours are kept.
        if (!entry.is_object() || !entry.contains("research") || !entry.contains("icon") ||
            !entry.at("research").is_string() || !entry.at("icon").is_string()) {
            Utilities::Logging::QuorLog::Error(
                "A research icon entry without a research and an icon is skipped");
            continue;
        }
        pairs.push_back({entry.at("research").get<std::string>(), entry.at("icon").get<std::string>()});
    }
    return ResearchIconsMapping(pairs);
}

ResearchIconsMapping ResearchIconsMapping::Load(const std::filesystem::path& file) {
    std::ifstream in(file);
    if (!in) {
        Utilities::Logging::QuorLog::Error("The research icons cannot be read from " + file.string());
        return ResearchIconsMapping({});
    }
    std::stringstream text;
    text << in.rdbuf();
    return FromJson(text.str());
}

std::optional<std::string> ResearchIconsMapping::IconFor(std::string_view research) const {
    const auto found = icons_.find(research);
    if (found == icons_.end()) {
        return std::nullopt;
    }
    return found->second;
}

}  // namespace Quorvel::Research::Data
