/*
 * Turns authored JSON into the superpower catalogue and answers lookups in it. The Read helpers
 * throw on a value that does not fit, and FromAuthoredValues catches around each item, so a bad
 * one costs only itself and is logged with its index. The caller gets a catalogue even when the
 * input has the wrong shape; it is then empty or holds only research paths.
 */
#include "Superpowers/SuperpowersInfo.h"

#include <algorithm>
#include <set>
#include <stdexcept>

#include <nlohmann/json.hpp>

#include "logging/QuorLog.h"

namespace Quorvel::Superpowers {

namespace {

using Quorvel::Utilities::Logging::QuorLog;

// Checks only the shape itself; a component that is a string makes get throw, which rejects the
// whole entry in the same way.
glm::vec4 ReadColor(const nlohmann::json& value) {
    if (!value.is_array() || value.size() != 4) {
        throw std::invalid_argument("a colour is four numbers");
    }
    glm::vec4 color;
    for (int i = 0; i < 4; ++i) {
        color[i] = value.at(static_cast<std::size_t>(i)).get<float>();
    }
    return color;
}

// The name has to match exactly, including upper and lower case.
Research::ResearchType ReadResearchType(const nlohmann::json& value) {
    const auto name = value.get<std::string>();
    for (const auto& entry : Research::ResearchTypeNames) {
        if (entry.name == name) {
            return entry.value;
        }
    }
    throw std::invalid_argument("there is no research path \"" + name + "\"");
}

// A missing key means 0, but a key that is present with a string or null throws. A country with
// only "cruise": 2 therefore gets the counts 2, 0 and 0.
int ReadCount(const nlohmann::json& entry, const char* key) {
    return entry.contains(key) ? entry.at(key).get<int>() : 0;
}

std::shared_ptr<const SuperpowerData> ReadEntry(const nlohmann::json& entry,
                                                const SuperpowersInfo::CountryGraphIds& graphIds) {
    auto data = std::make_shared<SuperpowerData>(entry.at("id").get<int>());
    auto name = entry.at("name").get<std::string>();
    if (name.empty()) {
        throw std::invalid_argument("the name is empty");
    }
    data->SetName(std::move(name));
    // Unlike at, value falls back to the empty string when the key is missing, which makes icon
    // and difficulty optional. A value of another type still throws.
    data->SetIcon(entry.value("icon", std::string()));
    data->SetDifficulty(entry.value("difficulty", std::string()));
    data->SetColor(ReadColor(entry.at("color")));
    data->SetNightColor(ReadColor(entry.at("nightColor")));
    for (const auto& country : entry.at("initialCountries")) {
        const auto code = country.at("country").get<std::string>();
        const auto graphId = graphIds.find(code);
        if (graphId == graphIds.end()) {
            throw std::invalid_argument("the globe has no country with the ISO code \"" + code + "\"");
        }
        data->AddCountry({graphId->second, ReadCount(country, "cruise"), ReadCount(country, "irbm"),
                          ReadCount(country, "icbm")});
    }
    // The first country listed is the capital, so an empty list leaves the superpower without one.
    if (data->InitialCountries().empty()) {
        throw std::invalid_argument("there is no capital");
    }
    if (entry.contains("initialResearch")) {
        for (const auto& research : entry.at("initialResearch")) {
            data->SetInitialResearchLevel(ReadResearchType(research.at("research")),
                                          research.at("level").get<int>());
        }
    }
    return data;
}

}  // namespace

std::shared_ptr<SuperpowersInfo> SuperpowersInfo::FromAuthoredValues(const nlohmann::json& authoredValues,
                                                                     const CountryGraphIds& countries) {
    std::vector<std::shared_ptr<const ISuperpowerData>> superpowers;
    std::vector<Research::ResearchType> paths;
    const bool isObject = authoredValues.is_object();
    // isObject is tested before the iterator is used, so input that is an array or a bare number
    // falls through to the error below.
    if (const auto list = isObject ? authoredValues.find("researchPaths") : authoredValues.end();
        isObject && list != authoredValues.end()) {
        // A "researchPaths" that is not an array gives no paths, and the superpowers are still
        // read.
        for (std::size_t index = 0; list->is_array() && index < list->size(); ++index) {
            try {
                paths.push_back(ReadResearchType((*list)[index]));
            } catch (const std::exception& e) {
                QuorLog::Error("Research path " + std::to_string(index) + " left out: " + e.what());
            }
        }
    }
    const auto list = isObject ? authoredValues.find("superpowers") : authoredValues.end();
    if (!isObject || list == authoredValues.end() || !list->is_array()) {
        QuorLog::Error("The superpower catalogue has no \"superpowers\" list");
        return std::make_shared<SuperpowersInfo>(std::move(superpowers), std::move(paths));
    }
    std::set<int> ids;
    for (std::size_t index = 0; index < list->size(); ++index) {
        try {
            auto entry = ReadEntry((*list)[index], countries);
            // The first entry with an id wins: with the ids 3, 5, 3 the entry at index 2 is left
            // out. An id is recorded only after ReadEntry succeeds, so a rejected entry does not
            // reserve its own.
            if (!ids.insert(entry->SuperpowerId()).second) {
                throw std::invalid_argument("the id " + std::to_string(entry->SuperpowerId()) + " is taken");
            }
            superpowers.push_back(std::move(entry));
        } catch (const std::exception& e) {
            QuorLog::Error("Superpower catalogue entry " + std::to_string(index) + " left out: " + e.what());
        }
    }
    return std::make_shared<SuperpowersInfo>(std::move(superpowers), std::move(paths));
}

// Skips null entries, which the constructor and AddSuperpower accept. Returns null for an unknown
// id, and the earliest entry if AddSuperpower has appended a repeated one.
std::shared_ptr<const ISuperpowerData> SuperpowersInfo::GetById(int superpowerId) const {
    for (const auto& superpower : superpowers_) {
        if (superpower && superpower->SuperpowerId() == superpowerId) {
            return superpower;
        }
    }
    return nullptr;
}

void SuperpowersInfo::RemoveSuperpower(const std::shared_ptr<const ISuperpowerData>& superpower) {
    // Shared pointers compare by address, so a different object with the same id stays. An absent
    // entry changes nothing.
    const auto found = std::find(superpowers_.begin(), superpowers_.end(), superpower);
    if (found != superpowers_.end()) {
        superpowers_.erase(found);
    }
}

}  // namespace Quorvel::Superpowers
