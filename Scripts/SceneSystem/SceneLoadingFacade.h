#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "SceneSystem/ISceneEventsReceiver.h"
#include "SceneSystem/ISceneLoadingFacade.h"

namespace Quorvel::SceneSystem {

// Passes scene announcements on to the receivers registered for that scene name.
// Receivers are held weakly: one that is gone is skipped and forgotten.
class SceneLoadingFacade final : public ISceneLoadingFacade, public ISceneEventsReceiver {
public:
    // Adding a receiver twice keeps one entry.
    void SubscribeToSceneEvents(const std::string& sceneName,
                                std::shared_ptr<ISceneEventsReceiver> receiver) override;
    void UnsubscribeFromSceneEvents(const std::string& sceneName,
                                    const std::shared_ptr<ISceneEventsReceiver>& receiver) override;

    void OnSceneLoaded(const std::string& name) override;
    void OnSceneUnloaded(const std::string& name) override;

private:
    std::vector<std::shared_ptr<ISceneEventsReceiver>> Receivers(const std::string& name);

    std::map<std::string, std::vector<std::weak_ptr<ISceneEventsReceiver>>> subscribers_;
};

}  // namespace Quorvel::SceneSystem
