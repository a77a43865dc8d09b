/*
 * Interface through which a scene's loading and unloading are announced, the scene being
 * identified by name.
 */
#pragma once

#include <string>

namespace Quorvel::SceneSystem {

class ISceneEventsReceiver {
public:
    virtual ~ISceneEventsReceiver() = default;
    virtual void OnSceneLoaded(const std::string& name) = 0;
    virtual void OnSceneUnloaded(const std::string& name) = 0;
};

}  // namespace Quorvel::SceneSystem
