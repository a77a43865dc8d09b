#pragma once

#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>

#include "SceneSystem/ISceneLoader.h"
#include "reactive/Liveness.h"

namespace Quorvel::Engine {
class EngineAsyncOperation;
class SceneManager;
}  // namespace Quorvel::Engine

namespace Quorvel::SceneSystem {

// Single scene loads and unloads on the engine, refusing conflicting ones: a scene that
// is loaded or being loaded cannot be loaded again ("Scene <name> is already loaded"),
// and one that is not loaded or already being unloaded cannot be unloaded ("Failed to
// unload scene: <name>"). Both are logged as errors and fail the returned stream with a
// SceneOperationException. A load waits for a pending unload of the same scene and an
// unload for a pending load. A request the engine cannot carry out fails the stream too.
// Main thread only.
class SceneLoader final : public ISceneLoader {
public:
    explicit SceneLoader(std::shared_ptr<Engine::SceneManager> engineScenes);
    SceneLoader(const SceneLoader&) = delete;
    SceneLoader& operator=(const SceneLoader&) = delete;

    std::shared_ptr<SceneOperationStream> LoadScene(const std::string& sceneName,
                                                    bool activateOnLoad) override;
    std::shared_ptr<SceneOperationStream> UnloadScene(const std::string& sceneName) override;

    bool IsLoaded(const std::string& sceneName) const { return loadedScenes_.contains(sceneName); }

private:
    using Pending = std::map<std::string, std::shared_ptr<SceneOperationStream>>;

    static std::shared_ptr<SceneOperationStream> Refuse(std::shared_ptr<SceneOperationStream> stream,
                                                        const std::string& message);
    // Runs `start` now, or once the pending request of the same scene in `other` ends.
    void AfterPending(const Pending& other, const std::string& sceneName, std::function<void()> start);
    void StartLoad(const std::string& sceneName, bool activateOnLoad,
                   const std::shared_ptr<SceneOperationStream>& stream);
    void StartUnload(const std::string& sceneName, const std::shared_ptr<SceneOperationStream>& stream);
    // Follows the engine operation into the stream; `loads` marks the scene loaded on success.
    void Follow(const std::shared_ptr<Engine::EngineAsyncOperation>& operation, const std::string& sceneName,
                const std::shared_ptr<SceneOperationStream>& stream, Pending& pending,
                std::string failurePrefix, bool loads);
    void Forget(Pending& pending, const std::string& sceneName,
                const std::shared_ptr<SceneOperationStream>& stream);

    std::shared_ptr<Engine::SceneManager> engineScenes_;
    std::set<std::string> loadedScenes_;
    Pending loadingOperations_;
    Pending unloadingOperations_;
    // Requests still running when the loader goes no longer touch it.
    Quor::Reactive::LivenessToken alive_;
};

}  // namespace Quorvel::SceneSystem
