/*
 * Turns load and unload requests into engine operations and reports each through its own stream. A
 * request is checked against loadedScenes_ and the pending maps; once accepted it enters its map,
 * waits in AfterPending for an opposite request of the same scene, and then starts the engine
 * operation. Follow ends the stream with completion or an error and drops the map entry. A name
 * enters loadedScenes_ only when its load succeeds, so an unload asked for while the load is still
 * running is refused.
 */
#include "SceneSystem/SceneLoader.h"

#include <exception>
#include <stdexcept>

#include "SceneSystem/SceneOperationException.h"
#include "engine-utilities/AsyncOperationExtension.h"
#include "engine/Scene/SceneManager.h"
#include "logging/QuorLog.h"

namespace Quorvel::SceneSystem {

using Utilities::AsyncOperationExtension;
using Utilities::Logging::QuorLog;

namespace {

// The placeholder goes in first, so a stream has a scene name and an operation to show even while
// its request waits or after it was refused.
std::shared_ptr<SceneOperationStream> NewStream(const std::string& sceneName) {
    auto stream = SceneOperationStream::Create();
    stream->OnNext(SceneOperation{sceneName, AsyncOperationExtension::Empty()});
    return stream;
}

}  // namespace

SceneLoader::SceneLoader(std::shared_ptr<Engine::SceneManager> engineScenes)
    : engineScenes_(std::move(engineScenes)) {
    if (!engineScenes_) {
        throw std::invalid_argument("SceneLoader needs the engine's scene manager");
    }
}

std::shared_ptr<SceneOperationStream> SceneLoader::LoadScene(const std::string& sceneName,
                                                             bool activateOnLoad) {
    auto stream = NewStream(sceneName);
    if (loadedScenes_.contains(sceneName) || loadingOperations_.contains(sceneName)) {
        return Refuse(std::move(stream), "Scene " + sceneName + " is already loaded");
    }
    // The entry must exist before AfterPending, which may start the load within this call: it
    // blocks a second load of the name, and Forget has to find it when the operation ends.
    loadingOperations_[sceneName] = stream;
    AfterPending(unloadingOperations_, sceneName,
                 [this, sceneName, activateOnLoad, stream] { StartLoad(sceneName, activateOnLoad, stream); });
    return stream;
}

std::shared_ptr<SceneOperationStream> SceneLoader::UnloadScene(const std::string& sceneName) {
    auto stream = NewStream(sceneName);
    if (!loadedScenes_.contains(sceneName) || unloadingOperations_.contains(sceneName)) {
        return Refuse(std::move(stream), "Failed to unload scene: " + sceneName);
    }
    // The name goes when the unload is requested, not when it ends: a second unload is refused
    // from here on, while a new load is accepted and queued behind this one.
    loadedScenes_.erase(sceneName);
    unloadingOperations_[sceneName] = stream;
    AfterPending(loadingOperations_, sceneName,
                 [this, sceneName, stream] { StartUnload(sceneName, stream); });
    return stream;
}

// Does not throw: the caller learns of the refusal from the stream. A refused stream enters no
// pending map, so the entry of the request it conflicted with stays untouched.
std::shared_ptr<SceneOperationStream> SceneLoader::Refuse(std::shared_ptr<SceneOperationStream> stream,
                                                          const std::string& message) {
    QuorLog::Error(message);
    stream->OnError(std::make_exception_ptr(SceneOperationException(message)));
    return stream;
}

void SceneLoader::AfterPending(const Pending& other, const std::string& sceneName,
                               std::function<void()> start) {
    auto it = other.find(sceneName);
    if (it == other.end()) {
        // With nothing pending, the engine operation starts inside the caller's LoadScene or
        // UnloadScene.
        start();
        return;
    }
    // The pending request ends one way or the other; either way this one may go.
    auto alive = alive_.Watch();
    // The start callbacks hold the loader as a plain pointer, so liveness is checked before they
    // run.
    auto go = [alive, start] {
        if (alive.Alive()) {
            start();
        }
    };
    it->second->Subscribe({nullptr, [go](std::exception_ptr) { go(); }, go}).Release();
}

void SceneLoader::StartLoad(const std::string& sceneName, bool activateOnLoad,
                            const std::shared_ptr<SceneOperationStream>& stream) {
    Follow(engineScenes_->LoadSceneAsync(sceneName, activateOnLoad), sceneName, stream, loadingOperations_,
           "Scene " + sceneName + " failed to load: ", true);
}

void SceneLoader::StartUnload(const std::string& sceneName,
                              const std::shared_ptr<SceneOperationStream>& stream) {
    Follow(engineScenes_->UnloadSceneAsync(sceneName), sceneName, stream, unloadingOperations_,
           "Failed to unload scene: " + sceneName + ": ", false);
}

void SceneLoader::Follow(const std::shared_ptr<Engine::EngineAsyncOperation>& operation,
                         const std::string& sceneName, const std::shared_ptr<SceneOperationStream>& stream,
                         Pending& pending, std::string failurePrefix, bool loads) {
    // Replaces the placeholder with the engine's operation.
    stream->OnNext(SceneOperation{sceneName, operation});
    auto alive = alive_.Watch();
    // The operation keeps this handler until it completes and the stream holds the
    // operation, so the handler holds both weakly; the pending list keeps the stream.
    std::weak_ptr<Engine::EngineAsyncOperation> weak = operation;
    std::weak_ptr<SceneOperationStream> weakStream = stream;
    AsyncOperationExtension::GetAwaiter(operation).OnCompleted(
        [this, alive, sceneName, weakStream, weak, &pending, failurePrefix = std::move(failurePrefix),
         loads] {
            auto done = weak.lock();
            auto stream = weakStream.lock();
            // This check has to come before any use of the loader or of the pending map, which is
            // a member captured by reference.
            if (!alive.Alive() || !done || !stream) {
                return;
            }
            if (done->Failed()) {
                // Forgotten before the error goes out, so a subscriber that retries a failed load
                // from its error handler is not refused as already loading.
                Forget(pending, sceneName, stream);
                const std::string message = failurePrefix + done->Error();
                QuorLog::Error(message);
                stream->OnError(std::make_exception_ptr(SceneOperationException(message)));
                return;
            }
            if (loads) {
                // Recorded before completion is signalled, so a subscriber reacting to it sees
                // IsLoaded as true and may unload the scene.
                loadedScenes_.insert(sceneName);
            }
            stream->OnCompleted();
            Forget(pending, sceneName, stream);
        });
}

void SceneLoader::Forget(Pending& pending, const std::string& sceneName,
                         const std::shared_ptr<SceneOperationStream>& stream) {
    // Only this request's entry: a newer request of the same scene may have taken the name.
    auto it = pending.find(sceneName);
    if (it != pending.end() && it->second == stream) {
        pending.erase(it);
    }
}

}  // namespace Quorvel::SceneSystem
