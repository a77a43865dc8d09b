#pragma once

#include <memory>

namespace Quorvel::Engine::UI {

// The input module the UI reads the pointer through; the game derives its own.
class BaseInputModule {
public:
    virtual ~BaseInputModule() = default;
};

// The UI's pointer input: which input module is current (none until one is set).
// Main thread only.
class EventSystem {
public:
    BaseInputModule* CurrentInputModule() const { return module_.get(); }
    void SetCurrentInputModule(std::shared_ptr<BaseInputModule> module) { module_ = std::move(module); }

private:
    std::shared_ptr<BaseInputModule> module_;
};

}  // namespace Quorvel::Engine::UI
