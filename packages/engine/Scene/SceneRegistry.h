#pragma once

#include <filesystem>
#include <functional>
#include <map>
#include <optional>
#include <string>

#include <nlohmann/json.hpp>

namespace Quorvel::Engine {

class Scene;

// The scenes the application can load: each is built by a function from its authored
// values, the JSON document "<name>.json" of the authored-values folder (an empty object
// when there is none). Builders create the scene's objects and components.
class SceneRegistry {
public:
    using Builder = std::function<void(Scene& scene, const nlohmann::json& authoredValues)>;

    // Throws std::invalid_argument for an empty name, a null builder or a name already taken.
    void Register(const std::string& name, Builder builder);
    bool Contains(const std::string& name) const;

    void SetAuthoredValuesFolder(std::filesystem::path folder) { folder_ = std::move(folder); }
    // The scene's authored values. A document that cannot be read or parsed is reported to
    // the engine console and gives the empty object, so the builder falls back to defaults.
    nlohmann::json AuthoredValues(const std::string& name) const;

    // Runs the scene's builder; throws std::out_of_range when none is registered.
    void Build(Scene& scene) const;

private:
    std::map<std::string, Builder> builders_;
    std::optional<std::filesystem::path> folder_;
};

}  // namespace Quorvel::Engine
