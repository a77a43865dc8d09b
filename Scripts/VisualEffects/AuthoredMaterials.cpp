/*
 * Turns a JSON object of authored materials into engine materials keyed by name. Each entry is
 * checked for a shader first, then its queue, keywords, colours and floats are applied in turn,
 * and the finished material goes into the returned map. Bad input never stops the load: an entry
 * without a shader is dropped, while a bad property costs only that property its authored value.
 */
#include "VisualEffects/AuthoredMaterials.h"

#include <algorithm>

#include <nlohmann/json.hpp>

#include "engine/Render/ShaderProperty.h"
#include "logging/QuorLog.h"

namespace Quorvel::VisualEffects {

using Utilities::Logging::QuorLog;

std::map<std::string, std::shared_ptr<Engine::Material>> LoadAuthoredMaterials(
    const nlohmann::json& values, const ColorPalette::ColorPalettePreset& palette) {
    std::map<std::string, std::shared_ptr<Engine::Material>> materials;
    if (!values.is_object()) {
        return materials;
    }
    for (const auto& [name, m] : values.items()) {
        // The order matters: a const JSON value may be indexed only by a key it holds, so contains
        // comes before the lookup.
        if (!m.is_object() || !m.contains("shader") || !m["shader"].is_string()) {
            QuorLog::Error("Material " + name + " names no shader; what uses it is not drawn");
            continue;
        }
        auto material = std::make_shared<Engine::Material>(name, m["shader"].get<std::string>());
        if (m.contains("queue") && m["queue"].is_number_integer()) {
            material->SetRenderQueue(m["queue"].get<int>());
        }
        // Stands in for a missing section, so the loops below simply run zero times. Being static,
        // it outlives the reference that member returns.
        static const nlohmann::json none = nlohmann::json::object();
        const nlohmann::json& entry = m;  // clang 14 cannot capture a structured binding
        auto member = [&entry](const char* key) -> const nlohmann::json& {
            auto it = entry.find(key);
            return it != entry.end() ? *it : none;
        };
        for (const auto& k : member("keywords")) {
            if (k.is_string()) {
                material->EnableKeyword(k.get<std::string>());
            }
        }
        for (const auto& [property, c] : member("colors").items()) {
            glm::vec4 color = ColorPalette::ColorPalettePreset::Fallback;
            if (c.is_string()) {
                color = palette.GetColor(c.get<std::string>());
            } else if (c.is_array() && c.size() == 4 &&
                       std::all_of(c.begin(), c.end(), [](const auto& v) { return v.is_number(); })) {
                color = glm::vec4(c[0].get<float>(), c[1].get<float>(), c[2].get<float>(), c[3].get<float>());
            } else {
                // The fallback colour is still set below, so a bad colour leaves the property
                // defined; a bad float is not set at all.
                QuorLog::Error("Material " + name + ": colour " + property +
                               " is neither a palette id nor four numbers");
            }
            material->SetVector(Engine::ShaderProperty::ToId(property), color);
        }
        for (const auto& [property, f] : member("floats").items()) {
            if (f.is_number()) {
                material->SetFloat(Engine::ShaderProperty::ToId(property), f.get<float>());
            } else {
                QuorLog::Error("Material " + name + ": " + property + " is not a number");
            }
        }
        materials.emplace(name, std::move(material));
    }
    return materials;
}

}  // namespace Quorvel::VisualEffects
