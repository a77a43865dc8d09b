/*
 * Lets receivers register for the announcements of one scene; a registration is the pair of scene
 * name and receiver, so watching two scenes takes two calls, and so does leaving them.
 */
#pragma once

#include <memory>
#include <string>

#include "SceneSystem/ISceneEventsReceiver.h"

namespace Quorvel::SceneSystem {

class ISceneLoadingFacade {
public:
    virtual ~ISceneLoadingFacade() = default;
    virtual void SubscribeToSceneEvents(const std::string& sceneName,
                                        std::shared_ptr<ISceneEventsReceiver> receiver) = 0;
    virtual void UnsubscribeFromSceneEvents(const std::string& sceneName,
                                            const std::shared_ptr<ISceneEventsReceiver>& receiver) = 0;
};

}  // namespace Quorvel::SceneSystem
