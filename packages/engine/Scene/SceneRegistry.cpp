/*
 * Maps scene names to builder functions and runs the matching builder on a scene, handing it that
 * scene's authored JSON. Register has to come first; Build then looks up the name the scene
 * carries, loads its document through AuthoredValues and calls the builder. The document is read
 * from disk again on each call, and a bad one costs the authored values but not the build.
 */
#include "engine/Scene/SceneRegistry.h"

#include <fmt/format.h>
#include <exception>
#include <stdexcept>
#include <string_view>

#include "engine/Scene/Scene.h"
#include "engine/Storage/FileSystem.h"
#include "logging/Platform/EngineConsole.h"

namespace Quorvel::Engine {

using Utilities::Logging::Platform::EngineConsole;
using Utilities::Logging::Platform::EngineLogType;

void SceneRegistry::Register(const std::string& name, Builder builder) {
    if (name.empty() || !builder) {
        throw std::invalid_argument("A scene needs a name and a builder");
    }
    // emplace leaves an existing entry untouched and returns false, so a duplicate name throws and
    // the first builder stays in place.
    if (!builders_.emplace(name, std::move(builder)).second) {
        throw std::invalid_argument("The scene " + name + " is already registered");
    }
}

bool SceneRegistry::Contains(const std::string& name) const {
    return builders_.contains(name);
}

nlohmann::json SceneRegistry::AuthoredValues(const std::string& name) const {
    auto values = nlohmann::json::object();
    if (!folder_) {
        return values;
    }
    const auto path = *folder_ / (name + ".json");
    try {
        if (!FileSystem::Exists(path)) {
            return values;
        }
        const auto bytes = FileSystem::ReadWholeFile(path);
        auto document = nlohmann::json::parse(bytes.begin(), bytes.end());
        // Valid JSON such as [1, 2] is refused too; the throw lands in the catch below and is
        // reported like a parse error.
        if (!document.is_object()) {
            throw std::runtime_error("the document is not a JSON object");
        }
        return document;
    } catch (const std::exception& e) {
        EngineConsole::Write(fmt::format("The authored values of scene {} ({}) cannot be used: {}", name,
                                         path.string(), e.what()),
                             EngineLogType::Error);
        return values;
    }
}

void SceneRegistry::Build(Scene& scene) const {
    auto it = builders_.find(scene.Name());
    if (it == builders_.end()) {
        throw std::out_of_range("Scene " + scene.Name() + " is not registered");
    }
    it->second(scene, AuthoredValues(scene.Name()));
}

}  // namespace Quorvel::Engine
