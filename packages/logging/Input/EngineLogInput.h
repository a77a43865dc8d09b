#pragma once

#include <cstdint>

#include "logging/Input/ILogInput.h"
#include "reactive/IDisposable.h"

namespace Quorvel::Utilities::Logging::Input {

// The engine's own messages (including unhandled failures) as log entries.
// Registers for the engine console's thread-safe log callback while it lives.
class EngineLogInput final : public ILogInput, public Quor::Reactive::IDisposable {
public:
    EngineLogInput();
    EngineLogInput(const EngineLogInput&) = delete;
    EngineLogInput& operator=(const EngineLogInput&) = delete;
    ~EngineLogInput() override { Dispose(); }

    void Dispose() override;

private:
    std::uint64_t registration_ = 0;
};

}  // namespace Quorvel::Utilities::Logging::Input
