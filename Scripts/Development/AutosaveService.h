#pragma once

#include <functional>
#include <memory>
#include <string>

#include "reactive/IDisposable.h"
#include "time/Update/IUpdateable.h"

namespace Quor::QuorTime::Update {
class ILoopManager;
}

namespace Quorvel::Development {

// Writes the whole match into the log once a minute of game time, for reproducing a report.
class AutosaveService final : public Quor::QuorTime::Update::IUpdateable, public Quor::Reactive::IDisposable {
public:
    static constexpr float AUTOSAVE_INTERVAL = 60.0f;
    // The match as Base64 text (the serializer's, without its log).
    using GameState = std::function<std::string()>;

    AutosaveService(std::shared_ptr<Quor::QuorTime::Update::ILoopManager> loop, GameState state);
    ~AutosaveService() override { Dispose(); }
    AutosaveService(const AutosaveService&) = delete;
    AutosaveService& operator=(const AutosaveService&) = delete;

    void OnUpdate(float deltaTime) override;
    void Dispose() override;

private:
    std::shared_ptr<Quor::QuorTime::Update::ILoopManager> loop_;
    GameState state_;
    float sinceDump_ = 0.0f;
    float sinceStart_ = 0.0f;
};

}  // namespace Quorvel::Development
