#pragma once

#include "async-loading/AsyncOperation.h"
#include "async-loading/Result.h"

namespace Quorvel::SceneSystem {

// The application's scene transitions. Each gives a task that completes with Ok once the
// transition is over, or with an Error carrying the SceneOperationException that stopped it.
class IAppSceneManager {
public:
    using Task = AsyncLoading::AsyncOperation<AsyncLoading::Result>;

    virtual ~IAppSceneManager() = default;
    virtual Task InitializeMenu() = 0;
    virtual Task SwitchGameToMainMenu() = 0;
    virtual Task SwitchGameToCrossPromo() = 0;
    virtual Task SwitchMainMenuToGame() = 0;
    virtual Task SwitchCrossPromoToMainMenu() = 0;
    virtual Task RestartGame() = 0;
};

}  // namespace Quorvel::SceneSystem
