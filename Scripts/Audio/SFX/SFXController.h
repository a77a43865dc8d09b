#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "Audio/SFX/ISFXFactory.h"
#include "Audio/SFX/SFXUnitPool.h"
#include "reactive/IDisposable.h"
#include "time/Update/ILoopManager.h"

namespace Quorvel::Audio {

// Hands out units of its pool and takes them back, on every game-time frame, once they no
// longer play (stopped, finished or paused); a unit following an object moves with it. A unit
// its caller disposed went back at once and is only dropped from the list, never returned a
// second time, even when the pool has given it to someone else meanwhile.
class SFXController : public ISFXFactory,
                      public Quor::QuorTime::Update::IUpdateable,
                      public Quor::Reactive::IDisposable,
                      public std::enable_shared_from_this<SFXController> {
public:
    SFXController(std::shared_ptr<Quor::QuorTime::Update::ILoopManager> loop,
                  std::unique_ptr<SFXUnitPool> pool);
    ~SFXController() override;

    std::shared_ptr<ISFX> GetSFX(std::shared_ptr<AudioClip> clip, bool loop) override;
    std::shared_ptr<ISFX> GetSFX(std::shared_ptr<AudioClip> clip, const glm::vec3& position,
                                 bool loop) override;
    std::shared_ptr<ISFX> GetSFX(std::shared_ptr<AudioClip> clip,
                                 const std::shared_ptr<Engine::GameObject>& followTarget, bool loop) override;

    void OnUpdate(float deltaTime) override;
    void Dispose() override;

    // Returns the unit if the handle's generation is still out.
    void Return(const std::shared_ptr<SFXUnit>& unit, std::uint64_t generation);
    std::size_t RunningCount() const { return running_.size(); }
    // The clips of the units out and playing now, in the order they were handed out.
    std::vector<std::string> PlayingClips() const;
    const SFXUnitPool& Pool() const { return *pool_; }

private:
    struct Running {
        std::shared_ptr<SFXUnit> Unit;
        std::uint64_t Generation;
        std::weak_ptr<Engine::GameObject> Follow;
        bool Following;
    };

    std::shared_ptr<ISFX> Spawn(std::shared_ptr<AudioClip> clip, bool loop, Running*& entry);

    std::shared_ptr<Quor::QuorTime::Update::ILoopManager> loop_;
    std::unique_ptr<SFXUnitPool> pool_;
    std::vector<Running> running_;
    bool disposed_ = false;
};

// The interface's sounds: buttons, the radial menu, the banners; lives for the whole run.
class UiSFXController final : public SFXController {
public:
    using SFXController::SFXController;
};

// The match's sounds: rockets, contaminated countries; lives as long as the game scene.
class WorldSFXController final : public SFXController {
public:
    using SFXController::SFXController;
};

}  // namespace Quorvel::Audio
