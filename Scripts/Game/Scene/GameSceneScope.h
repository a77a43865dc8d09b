#pragma once

#include <filesystem>
#include <functional>
#include <memory>

#include "Game/Scene/GameSceneInstaller.h"
#include "Globe/WorldAsset.h"
#include "di/Container.h"
#include "engine/Scene/Component.h"
#include "engine/Scene/SceneManager.h"
#include "engine/Scene/SceneRegistry.h"

namespace Quorvel::Game {

// The game scene's container: made below the application scope when the scene loads (its
// start sets the match up) and ended, with every match service and model, when it goes.
class GameSceneScope final : public Engine::Component {
public:
    // The globe of the match; null when it could not be read (the scene then stays empty). The
    // match's content (cast settings, camera) is read from `assetsPath`.
    GameSceneScope(std::weak_ptr<Engine::SceneManager> scenes, std::shared_ptr<const Globe::WorldAsset> world,
                   std::filesystem::path assetsPath)
        : scenes_(std::move(scenes)), world_(std::move(world)), assetsPath_(std::move(assetsPath)) {}

    // Null before the scene loads, when it could not be built and after it is gone.
    const std::shared_ptr<Quor::DI::Container>& Container() const { return container_; }

    // The builder of "GameScene" over the globe in `assetsPath`/Globe, read once, at the first match.
    static Engine::SceneRegistry::Builder Builder(std::weak_ptr<Engine::SceneManager> scenes,
                                                  std::filesystem::path assetsPath);

    // The match's globe: the one the environment scene shows when it shows `world`'s tiles (with
    // its tile and city views), else `world`'s own, shown nowhere.
    static MatchGlobe GlobeOfTheMatch(const Engine::SceneManager& scenes, const Globe::WorldAsset& world);

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    std::weak_ptr<Engine::SceneManager> scenes_;
    std::shared_ptr<const Globe::WorldAsset> world_;
    std::filesystem::path assetsPath_;
    std::shared_ptr<Quor::DI::Container> container_;
};

}  // namespace Quorvel::Game
