/*
 * Keeps a list of receivers for each scene name and forwards an announcement only to the list of
 * the scene it names, in order of subscription. Expired entries are dropped whenever a list is
 * subscribed to, unsubscribed from or announced to, so no separate cleanup runs.
 */
#include "SceneSystem/SceneLoadingFacade.h"

#include <algorithm>

namespace Quorvel::SceneSystem {

namespace {

// Compares by identity. An expired entry matches nothing, so a new receiver created at a dead
// one's address is still added.
bool Same(const std::weak_ptr<ISceneEventsReceiver>& entry, const ISceneEventsReceiver* receiver) {
    auto live = entry.lock();
    return live && live.get() == receiver;
}

}  // namespace

void SceneLoadingFacade::SubscribeToSceneEvents(const std::string& sceneName,
                                                std::shared_ptr<ISceneEventsReceiver> receiver) {
    if (!receiver) {
        return;
    }
    auto& receivers = subscribers_[sceneName];
    std::erase_if(receivers, [](const std::weak_ptr<ISceneEventsReceiver>& e) { return e.expired(); });
    if (std::none_of(receivers.begin(), receivers.end(),
                     [&](const auto& e) { return Same(e, receiver.get()); })) {
        receivers.push_back(receiver);
    }
}

void SceneLoadingFacade::UnsubscribeFromSceneEvents(const std::string& sceneName,
                                                    const std::shared_ptr<ISceneEventsReceiver>& receiver) {
    // Looks the name up with find, so an unknown scene gains no empty list; a null receiver
    // removes only expired entries.
    auto it = subscribers_.find(sceneName);
    if (it != subscribers_.end()) {
        std::erase_if(it->second, [&](const auto& e) { return e.expired() || Same(e, receiver.get()); });
    }
}

// Returns a copy holding strong references, so receivers stay alive during the announcement and
// may change subscriptions from their callback. If the first of two unsubscribes the second, the
// second still gets this announcement.
std::vector<std::shared_ptr<ISceneEventsReceiver>> SceneLoadingFacade::Receivers(const std::string& name) {
    std::vector<std::shared_ptr<ISceneEventsReceiver>> live;
    auto it = subscribers_.find(name);
    if (it == subscribers_.end()) {
        return live;
    }
    std::erase_if(it->second, [](const std::weak_ptr<ISceneEventsReceiver>& e) { return e.expired(); });
    for (const auto& entry : it->second) {
        live.push_back(entry.lock());
    }
    return live;
}

void SceneLoadingFacade::OnSceneLoaded(const std::string& name) {
    for (const auto& receiver : Receivers(name)) {
        receiver->OnSceneLoaded(name);
    }
}

void SceneLoadingFacade::OnSceneUnloaded(const std::string& name) {
    for (const auto& receiver : Receivers(name)) {
        receiver->OnSceneUnloaded(name);
    }
}

}  // namespace Quorvel::SceneSystem
