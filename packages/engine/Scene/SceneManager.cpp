/*
 * Queues load and unload requests and carries them out in the frame callback. OnFrame hands each
 * request from an earlier frame to Process, and a load that waits for activation goes back into
 * the queue with its built scene. A scene joins loaded_ only in Activate, just before its hooks
 * run, and leaves it in Remove, after its objects are destroyed. Both also keep active_ pointing
 * to a loaded scene, or to none when the list is empty.
 */
#include "engine/Scene/SceneManager.h"

#include <algorithm>
#include <exception>
#include <stdexcept>

#include "engine/Scene/GameObject.h"
#include "logging/Platform/EngineConsole.h"

namespace Quorvel::Engine {

using Utilities::Logging::Platform::EngineConsole;
using Utilities::Logging::Platform::EngineLogType;

namespace {

// Listeners and awaiters are outside code: a failure is reported and the scene work goes on.
template <class F>
void Guarded(F&& call) {
    try {
        call();
    } catch (...) {
        EngineConsole::LogException(std::current_exception());
    }
}

}  // namespace

SceneManager::SceneManager(std::shared_ptr<FrameLoop> frames, std::shared_ptr<const SceneRegistry> registry)
    : frames_(std::move(frames)), registry_(std::move(registry)) {
    if (!frames_ || !registry_) {
        throw std::invalid_argument("SceneManager needs a frame loop and a scene registry");
    }
    // The callback captures this, so the subscription must not outlive the manager.
    frameCallback_ = frames_->Add(FramePhase::Update, [this](float) { OnFrame(); });
}

SceneManager::~SceneManager() {
    // Ends the frame callback before the teardown starts. The unload is guarded because an
    // exception must not leave a destructor.
    frameCallback_.Dispose();
    Guarded([this] { UnloadAll(); });
}

// Bypasses the queue: the hooks and the SceneLoaded listeners have run by the time this returns.
std::shared_ptr<Scene> SceneManager::LoadFirstScene(const std::string& name) {
    std::string error;
    auto scene = Build(name, error);
    if (!scene) {
        throw std::runtime_error(error);
    }
    Activate(scene);
    return scene;
}

std::shared_ptr<EngineAsyncOperation> SceneManager::LoadSceneAsync(const std::string& name,
                                                                   bool activateOnLoad) {
    auto operation = std::make_shared<EngineAsyncOperation>();
    operation->SetAllowSceneActivation(activateOnLoad);
    // The name is not checked here; an unknown or already loaded one shows up later as a failed
    // operation. The frame number keeps the request from running in the frame that made it.
    requests_.push_back(Request{Kind::Load, name, operation, frames_->FrameCount(), nullptr});
    return operation;
}

std::shared_ptr<EngineAsyncOperation> SceneManager::UnloadSceneAsync(const std::string& name) {
    auto operation = std::make_shared<EngineAsyncOperation>();
    requests_.push_back(Request{Kind::Unload, name, operation, frames_->FrameCount(), nullptr});
    return operation;
}

void SceneManager::UnloadAll() {
    // Looks at the list afresh each round, since hooks and listeners may change it. The local copy
    // keeps the scene alive until Remove has told the listeners.
    while (!loaded_.empty()) {
        auto scene = loaded_.back();
        scene->Unload();
        Remove(scene);
    }
}

std::shared_ptr<Scene> SceneManager::GetSceneByName(const std::string& name) const {
    for (const auto& scene : loaded_) {
        if (scene->Name() == name) {
            return scene;
        }
    }
    return nullptr;
}

bool SceneManager::SetActiveScene(const std::shared_ptr<Scene>& scene) {
    if (!scene || std::find(loaded_.begin(), loaded_.end(), scene) == loaded_.end()) {
        return false;
    }
    if (active_ != scene) {
        // Stored before the raise, so listeners that ask for ActiveScene get the new one. Choosing
        // the scene that is already active succeeds without an event.
        active_ = scene;
        Guarded([&] { ActiveSceneChanged.Raise(scene.get()); });
    }
    return true;
}

std::shared_ptr<GameObject> SceneManager::CreateObject(std::string name) {
    if (!active_) {
        throw std::logic_error("No scene is loaded to hold " + name);
    }
    return active_->CreateObject(std::move(name));
}

void SceneManager::OnFrame() {
    const auto frame = frames_->FrameCount();
    // Requests made during this frame (by hooks or awaiters) wait for the next one.
    for (std::size_t i = 0; i < requests_.size();) {
        // A request made in frame 7 is passed over while the count is 7 and runs when it is 8.
        if (requests_[i].frame >= frame) {
            ++i;
            continue;
        }
        bool finished = true;
        // The request is moved out: processing may queue new ones and grow the list.
        Request request = std::move(requests_[i]);
        requests_.erase(requests_.begin() + static_cast<std::ptrdiff_t>(i));
        try {
            finished = Process(request);
        } catch (...) {
            EngineConsole::LogException(std::current_exception());
        }
        if (!finished) {
            // Goes back to its old place, and new requests were added behind it, so the order
            // holds. With A waiting and B next, A returns to 0 and i becomes 1; had A finished, B
            // would have moved to 0 and i stayed. A waiting load therefore does not hold up later
            // requests.
            requests_.insert(requests_.begin() + static_cast<std::ptrdiff_t>(i), std::move(request));
            ++i;
        }
    }
    // The scenes loaded now: a start hook may load or unload scenes. The list is kept for the
    // next frame, so a steady frame allocates nothing.
    walking_.assign(loaded_.begin(), loaded_.end());
    // Includes scenes activated by the loop above, so their Start hooks run in the same frame as
    // their Awake.
    for (const auto& scene : walking_) {
        if (scene->IsLoaded()) {
            scene->RunPendingStarts();
        }
    }
    // Drops the references, so unloaded scenes are not kept alive until the next frame.
    walking_.clear();
}

bool SceneManager::Process(Request& request) {
    if (request.kind == Kind::Load) {
        return ProcessLoad(request);
    }
    ProcessUnload(request);
    return true;
}

bool SceneManager::ProcessLoad(Request& request) {
    // The scene is built once and kept in the request; later frames only look at the activation
    // flag.
    if (!request.built) {
        std::string error;
        request.built = Build(request.name, error);
        if (!request.built) {
            Fail(request, error);
            return true;
        }
        request.operation->SetProgress(0.9f);
    }
    if (!request.operation->AllowSceneActivation()) {
        return false;
    }
    // Another load of the name may have finished while this one waited for activation.
    if (IsLoaded(request.name)) {
        // This scene was never activated, so its objects go without having run any hooks.
        request.built->Unload();
        Fail(request, "Scene " + request.name + " cannot be loaded: it is already loaded");
        return true;
    }
    auto scene = std::move(request.built);
    Activate(scene);
    // Completed after the activation, so handlers find the scene loaded and its creation hooks
    // done.
    request.operation->Complete();
    return true;
}

void SceneManager::ProcessUnload(Request& request) {
    // Looked up now and not when the request was made, so a load queued earlier can finish first
    // and then be unloaded.
    auto scene = GetSceneByName(request.name);
    if (!scene) {
        Fail(request, "Scene " + request.name + " cannot be unloaded: it is not loaded");
        return;
    }
    // The scene stays in loaded_ while its objects are destroyed, so their hooks can still find it
    // by name.
    scene->Unload();
    Remove(scene);
    request.operation->Complete();
}

std::shared_ptr<Scene> SceneManager::Build(const std::string& name, std::string& error) {
    if (!registry_->Contains(name)) {
        error = "Scene " + name + " cannot be loaded: it is not registered";
        return nullptr;
    }
    if (IsLoaded(name)) {
        error = "Scene " + name + " cannot be loaded: it is already loaded";
        return nullptr;
    }
    // The first handle is 1, and a build that fails uses one up as well.
    auto scene = Scene::Create(name, ++nextHandle_);
    try {
        registry_->Build(*scene);
    } catch (const std::exception& e) {
        error = "Scene " + name + " failed to build: " + e.what();
    } catch (...) {
        error = "Scene " + name + " failed to build";
    }
    // Relies on the caller passing an empty string. Both handlers put text in front, so an
    // exception with an empty message still counts as a failure.
    if (!error.empty()) {
        // Destroys what the builder had made before it failed and releases the injector.
        scene->Unload();
        return nullptr;
    }
    return scene;
}

void SceneManager::Activate(const std::shared_ptr<Scene>& scene) {
    // Listed, and made active when there is no other, before the hooks run: an Awake that calls
    // CreateObject or looks the scene up by name needs both.
    loaded_.push_back(scene);
    if (!active_) {
        active_ = scene;
        Guarded([&] { ActiveSceneChanged.Raise(scene.get()); });
    }
    scene->Activate();
    Guarded([&] { SceneLoaded.Raise(*scene); });
}

// Callers pass their own shared_ptr, not an element of loaded_, because the scene is used after
// the erase.
void SceneManager::Remove(const std::shared_ptr<Scene>& scene) {
    std::erase(loaded_, scene);
    if (active_ == scene) {
        // The longest loaded scene takes over: with A, B and C loaded and A active, removing A
        // makes B active. Listeners hear of this change before SceneUnloaded.
        active_ = loaded_.empty() ? nullptr : loaded_.front();
        Guarded([&] { ActiveSceneChanged.Raise(active_.get()); });
    }
    Guarded([&] { SceneUnloaded.Raise(*scene); });
}

void SceneManager::Fail(Request& request, std::string error) {
    // Written before the text is moved into the operation, where a text that is not empty marks
    // the failure.
    EngineConsole::Write(error, EngineLogType::Error);
    request.operation->Complete(std::move(error));
}

}  // namespace Quorvel::Engine
