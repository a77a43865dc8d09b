#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/Frame/FrameLoop.h"
#include "engine/Scene/EngineAsyncOperation.h"
#include "engine/Scene/Scene.h"
#include "engine/Scene/SceneRegistry.h"
#include "reactive/Event.h"
#include "reactive/Subscription.h"

namespace Quorvel::Engine {

class GameObject;

// Loads and unloads scenes next to each other (additively) over frames. A request made
// in a frame (or between frames) is carried out at the start of a later frame, in request
// order; its operation then completes (or fails, with the reason in its Error text).
// One scene per name: loading a name that is loaded fails, as does unloading one that is
// not. Start hooks run at the start of each frame, after the scene work.
// The first loaded scene is the active one; objects created without a scene go there.
// Main thread only.
class SceneManager {
public:
    SceneManager(std::shared_ptr<FrameLoop> frames, std::shared_ptr<const SceneRegistry> registry);
    SceneManager(const SceneManager&) = delete;
    SceneManager& operator=(const SceneManager&) = delete;
    // Unloads every scene that is still loaded (see UnloadAll).
    ~SceneManager();

    // Builds and loads the first scene of the run at once; throws std::runtime_error when
    // it cannot (unknown, already loaded, or its builder failed).
    std::shared_ptr<Scene> LoadFirstScene(const std::string& name);
    // Additive load; with activateOnLoad false the scene is built but waits at progress
    // 0.9 until the operation's SetAllowSceneActivation(true).
    std::shared_ptr<EngineAsyncOperation> LoadSceneAsync(const std::string& name, bool activateOnLoad = true);
    // Destroys every object of the scene (their hooks run) and removes it.
    std::shared_ptr<EngineAsyncOperation> UnloadSceneAsync(const std::string& name);
    // At quit: unloads every loaded scene, the latest loaded first, at once.
    void UnloadAll();

    // The loaded scene of this name, or nullptr.
    std::shared_ptr<Scene> GetSceneByName(const std::string& name) const;
    bool IsLoaded(const std::string& name) const { return GetSceneByName(name) != nullptr; }
    // Loaded scenes in load order.
    const std::vector<std::shared_ptr<Scene>>& LoadedScenes() const { return loaded_; }
    std::shared_ptr<Scene> ActiveScene() const { return active_; }
    // False (and nothing changes) for a scene that is not loaded.
    bool SetActiveScene(const std::shared_ptr<Scene>& scene);
    // A new root object in the active scene; throws std::logic_error when none is loaded.
    std::shared_ptr<GameObject> CreateObject(std::string name);

    // Raised after a scene's objects have run their creation hooks.
    Quor::Reactive::Event<Scene&> SceneLoaded;
    // Raised after a scene's objects have been destroyed.
    Quor::Reactive::Event<Scene&> SceneUnloaded;
    // Raised with the new active scene (nullptr when none is left).
    Quor::Reactive::Event<Scene*> ActiveSceneChanged;

private:
    enum class Kind { Load, Unload };
    struct Request {
        Kind kind;
        std::string name;
        std::shared_ptr<EngineAsyncOperation> operation;
        std::uint64_t frame;
        std::shared_ptr<Scene> built;
    };

    void OnFrame();
    // True when the request is finished and leaves the queue.
    bool Process(Request& request);
    bool ProcessLoad(Request& request);
    void ProcessUnload(Request& request);
    std::shared_ptr<Scene> Build(const std::string& name, std::string& error);
    void Activate(const std::shared_ptr<Scene>& scene);
    void Remove(const std::shared_ptr<Scene>& scene);
    void Fail(Request& request, std::string error);

    std::shared_ptr<FrameLoop> frames_;
    std::shared_ptr<const SceneRegistry> registry_;
    std::vector<std::shared_ptr<Scene>> loaded_;
    std::vector<std::shared_ptr<Scene>> walking_;  // the scenes a frame walks (kept, not reallocated)
    std::shared_ptr<Scene> active_;
    std::vector<Request> requests_;
    int nextHandle_ = 0;
    Quor::Reactive::Subscription frameCallback_;
};

}  // namespace Quorvel::Engine
