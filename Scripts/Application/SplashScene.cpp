#include "Application/SplashScene.h"

#include "SceneSystem/Scenes.h"
#include "logging/QuorLog.h"

namespace Quorvel::Application {

void SplashScene::Start() {
    auto scenes = _scenes.lock();
    if (!scenes) {
        return;
    }
    const std::string bootstrap(SceneSystem::Scenes::BOOTSTRAP);
    _loading = scenes->LoadSceneAsync(bootstrap, true)->OnCompleted([this, bootstrap](Engine::EngineAsyncOperation& op) {
        if (op.Failed()) {
            _failed = true;
            Utilities::Logging::QuorLog::Error("Failed to load scene " + bootstrap + ": " + op.Error());
        }
    });
}

}  // namespace Quorvel::Application
