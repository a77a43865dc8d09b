#include "Superpowers/SuperpowersInfo.h"

#include <set>
#include <stdexcept>

#include <nlohmann/json.hpp>

#include "logging/QuorLog.h"

namespace Quorvel::Superpowers {

namespace {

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

std::shared_ptr<const SuperpowerData> ReadEntry(const nlohmann::json& entry,
                                                const SuperpowersInfo::CountryGraphIds& graphIds) {
    auto name = entry.at("name").get<std::string>();
    if (name.empty()) {
        throw std::invalid_argument("the name is empty");
    }
    std::vector<int> countries;
    for (const auto& code : entry.at("initialCountries").get<std::vector<std::string>>()) {
        const auto graphId = graphIds.find(code);
        if (graphId == graphIds.end()) {
            throw std::invalid_argument("the globe has no country with the ISO code \"" + code + "\"");
        }
        countries.push_back(graphId->second);
    }
    if (countries.empty()) {
        throw std::invalid_argument("there is no capital");
    }
    return std::make_shared<SuperpowerData>(entry.at("id").get<int>(), std::move(name), std::move(countries),
                                            ReadColor(entry.at("color")), ReadColor(entry.at("nightColor")));
}

}  // namespace

std::shared_ptr<SuperpowersInfo> SuperpowersInfo::FromAuthoredValues(const nlohmann::json& authoredValues,
                                                                     const CountryGraphIds& countries) {
    using Utilities::Logging::QuorLog;
    std::vector<std::shared_ptr<const ISuperpowerData>> superpowers;
    const auto list = authoredValues.is_object() ? authoredValues.find("superpowers") : authoredValues.end();
    if (!authoredValues.is_object() || list == authoredValues.end() || !list->is_array()) {
        QuorLog::Error("The superpower catalogue has no \"superpowers\" list");
        return std::make_shared<SuperpowersInfo>(std::move(superpowers));
    }
    std::set<int> ids;
    for (std::size_t index = 0; index < list->size(); ++index) {
        try {
            auto entry = ReadEntry((*list)[index], countries);
            if (!ids.insert(entry->SuperpowerId()).second) {
                throw std::invalid_argument("the id " + std::to_string(entry->SuperpowerId()) + " is taken");
            }
            superpowers.push_back(std::move(entry));
        } catch (const std::exception& e) {
            QuorLog::Error("Superpower catalogue entry " + std::to_string(index) + " left out: " + e.what());
        }
    }
    return std::make_shared<SuperpowersInfo>(std::move(superpowers));
}

std::shared_ptr<const ISuperpowerData> SuperpowersInfo::GetById(int superpowerId) const {
    for (const auto& superpower : _superpowers) {
        if (superpower->SuperpowerId() == superpowerId) {
            return superpower;
        }
    }
    return nullptr;
}

}  // namespace Quorvel::Superpowers
