/*
 * Loads the bootstrap scene asynchronously when the component starts, and logs and remembers a
 * failure.
 */
#include "Application/SplashScene.h"

#include "SceneSystem/Scenes.h"
#include "logging/QuorLog.h"

namespace Quorvel::Application {

void SplashScene::Start() {
    auto scenes = scenes_.lock();
    if (!scenes) {
        return;
    }
    const std::string bootstrap(SceneSystem::Scenes::BOOTSTRAP);
    // The callback writes to this component through `this`, so the subscription is kept in
    // loading_, a member, and not left as a temporary.
    loading_ = scenes->LoadSceneAsync(bootstrap, true)
                   ->OnCompleted([this, bootstrap](Engine::EngineAsyncOperation& op) {
                       if (op.Failed()) {
                           failed_ = true;
                           Utilities::Logging::QuorLog::Error("Failed to load scene " + bootstrap + ": " +
                                                              op.Error());
                       }
                   });
}

}  // namespace Quorvel::Application
