#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "VisualEffects/VFX/IVFXFactory.h"
#include "VisualEffects/VFX/VFXRepository.h"
#include "reactive/IDisposable.h"
#include "time/Update/ILoopManager.h"
#include "time/Update/IUpdateable.h"

namespace Quorvel::VisualEffects {

// The match's visual effect factory: hands out units from the repository and, every real-time
// frame (also while paused), returns the finished ones to their pools and moves the others onto
// their follow targets. A unit its user disposed early (and perhaps handed to someone else since)
// is dropped from the list by its generation, never returned twice.
class VFXController final : public IVFXFactory,
                            public Quor::QuorTime::Update::IUpdateable,
                            public Quor::Reactive::IDisposable {
public:
    // The inert unit for unknown ids lives under `parent`, inactive.
    VFXController(std::shared_ptr<VFXRepository> factory,
                  std::shared_ptr<Quor::QuorTime::Update::ILoopManager> loopManager,
                  std::weak_ptr<Engine::GameObject> parent);
    ~VFXController() override;

    VFXUnit& Create(const std::string& id) override;
    void OnUpdate(float deltaTime) override;
    void Dispose() override;

    std::size_t AliveCount() const { return aliveUnits_.size(); }

private:
    struct Alive {
        VFXUnit* Unit;
        std::weak_ptr<Engine::Component> Handle;
        std::uint64_t Generation;
    };

    std::shared_ptr<VFXRepository> factory_;
    std::shared_ptr<Quor::QuorTime::Update::ILoopManager> loopManager_;
    std::vector<Alive> aliveUnits_;
    std::shared_ptr<Engine::GameObject> nullObject_;
    VFXUnit* nullUnit_ = nullptr;
    bool disposed_ = false;
};

}  // namespace Quorvel::VisualEffects
