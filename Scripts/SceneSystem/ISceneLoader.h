/*
 * Interface for loading and unloading scenes by name; both calls return at once with a stream
 * through which the request's outcome is learned, including a refusal.
 */
#pragma once

#include <memory>
#include <string>

#include "SceneSystem/SceneOperation.h"

namespace Quorvel::SceneSystem {

class ISceneLoader {
public:
    virtual ~ISceneLoader() = default;
    virtual std::shared_ptr<SceneOperationStream> LoadScene(const std::string& sceneName,
                                                            bool activateOnLoad) = 0;
    virtual std::shared_ptr<SceneOperationStream> UnloadScene(const std::string& sceneName) = 0;
};

}  // namespace Quorvel::SceneSystem
