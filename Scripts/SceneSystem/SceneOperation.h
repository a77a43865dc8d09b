#pragma once

#include <memory>
#include <string>

#include "engine/Scene/EngineAsyncOperation.h"
#include "reactive/ReplayStream.h"

namespace Quorvel::SceneSystem {

// One scene request as it goes: the scene's name and the engine's operation (the shared
// placeholder until the engine has started it).
struct SceneOperation {
    std::string SceneName;
    std::shared_ptr<Engine::EngineAsyncOperation> Operation;
};

// The stream of a request: the latest SceneOperation, then completion or the failure.
using SceneOperationStream = Quor::Reactive::ReplayStream<SceneOperation>;

}  // namespace Quorvel::SceneSystem
