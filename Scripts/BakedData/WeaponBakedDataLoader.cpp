/*
 * Turns a folder of JSON files into baked weapon assets. Load reads the files and hands each text
 * to Parse, which checks the shape step by step and throws at the first thing wrong; Load catches
 * that, logs it with the file name and goes on.
 */
#include "BakedData/WeaponBakedDataLoader.h"

#include <nlohmann/json.hpp>

#include <stdexcept>
#include <string>

#include "Data/DataAssetsLoader.h"
#include "logging/QuorLog.h"

namespace Quorvel::BakedData {

namespace {

using Json = nlohmann::json;

// Checks the length before reading an element, so a list of four given for a point is refused
// instead of being cut to three. The key passed as what opens the error text.
template <std::size_t N>
std::array<float, N> Numbers(const Json& value, const char* what) {
    if (!value.is_array() || value.size() != N) {
        throw std::invalid_argument(std::string(what) + " must be a list of " + std::to_string(N) +
                                    " numbers");
    }
    std::array<float, N> out{};
    for (std::size_t i = 0; i < N; ++i) {
        if (!value[i].is_number()) {
            throw std::invalid_argument(std::string(what) + " must hold numbers only");
        }
        out[i] = value[i].get<float>();
    }
    return out;
}

}  // namespace

WeaponBakedData WeaponBakedDataLoader::Parse(std::string_view text) {
    // With exceptions turned off, broken JSON comes back as a discarded value and gets the same
    // error as a non-object.
    Json document = Json::parse(text, nullptr, false);
    if (document.is_discarded() || !document.is_object()) {
        throw std::invalid_argument("not a JSON object");
    }
    auto weaponName = document.find("weapon");
    if (weaponName == document.end() || !weaponName->is_string()) {
        throw std::invalid_argument("\"weapon\" must be a weapon type name");
    }
    auto weapon = Quor::QuorUtilities::DataUtilities::EnumUtils::TryParse<Rockets::WeaponType>(
        weaponName->get<std::string>());
    if (!weapon) {
        throw std::invalid_argument("unknown weapon type " + weaponName->get<std::string>());
    }
    auto points = document.find("spawnPoints");
    if (points == document.end() || !points->is_array()) {
        throw std::invalid_argument("\"spawnPoints\" must be a list");
    }
    std::vector<SpawnPoint> spawnPoints;
    spawnPoints.reserve(points->size());
    for (const auto& entry : *points) {
        // The contains tests must come first, because reading a missing key from a const JSON
        // object is undefined.
        if (!entry.is_object() || !entry.contains("point") || !entry.contains("orientation") ||
            !entry.contains("scale") || !entry["scale"].is_number()) {
            throw std::invalid_argument("a spawn point needs \"point\", \"orientation\" and \"scale\"");
        }
        auto p = Numbers<3>(entry["point"], "\"point\"");
        auto q = Numbers<4>(entry["orientation"], "\"orientation\"");
        // The file stores x, y, z, w but the glm constructor takes w first, so [0, 0, 0, 1]
        // becomes w = 1, no rotation.
        spawnPoints.emplace_back(glm::vec3(p[0], p[1], p[2]), glm::quat(q[3], q[0], q[1], q[2]),
                                 entry["scale"].get<float>());
    }
    return WeaponBakedData(*weapon, WeaponData(std::move(spawnPoints)));
}

std::vector<WeaponBakedData> WeaponBakedDataLoader::Load(const std::filesystem::path& folder) {
    std::vector<WeaponBakedData> assets;
    for (const auto& file : Data::DataAssetsLoader::LoadFiles(folder, ".json", MaxAssetBytes)) {
        // The try sits inside the loop so that one bad file costs only itself.
        try {
            assets.push_back(Parse(file.Text));
        } catch (const std::exception& failure) {
            Utilities::Logging::QuorLog::Error("Failed to read the baked weapon data " + file.Name + ": " +
                                               failure.what());
        }
    }
    return assets;
}

}  // namespace Quorvel::BakedData
